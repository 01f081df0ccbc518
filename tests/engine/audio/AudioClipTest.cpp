#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Assets.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Made as the content tools make sounds:
//   sox -n -r 8000 -b 16 -c 1 tone.wav synth 0.25 sine 440
//   sox -n -r 22050 -b 16 -c 2 noise.wav synth 1.5 pinknoise gain -n -6 && oggenc -Q -q 0 noise.wav -o
//   noise.ogg
// noise.ogg has two audio pages; the second begins at byte 7905.
std::string Sound(const char* name) {
    std::ifstream in(std::string("tests/engine/audio/sounds/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Le(uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
}

// A PCM WAV whose data chunk claims dataBytes and holds presentBytes of them.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t dataBytes, uint32_t presentBytes) {
    uint16_t blockAlign = static_cast<uint16_t>(channels * 2);
    std::string fmt = Le(1, 2) + Le(channels, 2) + Le(rate, 4) + Le(uint64_t{rate} * blockAlign, 4) +
                      Le(blockAlign, 2) + Le(16, 2);
    std::string list = "LIST" + Le(3, 4) + "abc" + std::string(1, '\0');
    std::string body = "WAVE" + list + "fmt " + Le(16, 4) + fmt + "data" + Le(dataBytes, 4) +
                       std::string(presentBytes, '\0');
    return "RIFF" + Le(body.size(), 4) + body;
}

}  // namespace

TEST(AudioClip, LengthRateAndChannelsOfTheFile) {
    struct Case {
        const char* file;
        std::string bytes;
        float length;
        int frequency;
        int channels;
    };
    const Case cases[] = {
        {"tone.wav", Sound("tone.wav"), 0.25f, 8000, 1},
        {"noise.ogg", Sound("noise.ogg"), 1.5f, 22050, 2},
        {"stereo.wav", Wav(22050, 2, 88200 * 3, 88200 * 3), 3, 22050, 2},
        // A data chunk cut short by the end of the file counts as far as it goes.
        {"cut.wav", Wav(8000, 1, 160000, 8000), 0.5f, 8000, 1},
        // An Ogg file cut short plays as far as its last whole page: the first audio page ends at 18944
        // samples.
        {"cut.ogg", Sound("noise.ogg").substr(0, 9000), 18944.0f / 22050, 22050, 2},
    };
    TestEngine::Files files;
    for (const Case& c : cases)
        files.push_back({std::string("sounds/") + c.file, c.bytes});
    TestEngine e(files);
    for (const Case& c : cases) {
        auto clip = e->GetAssets().Load<AudioClip>(std::string("sounds/") + c.file);
        ASSERT_NE(clip, nullptr) << c.file;
        EXPECT_NEAR(clip->length, c.length, 1e-6f) << c.file;
        EXPECT_EQ(clip->frequency, c.frequency) << c.file;
        EXPECT_EQ(clip->channels, c.channels) << c.file;
    }
}

TEST(AudioClip, DamagedFilesAreRefusedWithAReason) {
    struct Case {
        const char* file;
        std::string bytes;
        const char* reason;
    };
    std::string noData = Wav(44100, 1, 0, 0);
    noData.resize(noData.size() - 8);
    const Case cases[] = {
        {"text.wav", "hello", "sounds/text.wav: not a WAV file"},
        {"ogg.wav", Sound("noise.ogg"), "sounds/ogg.wav: not a WAV file"},
        {"nodata.wav", noData, "sounds/nodata.wav: damaged WAV file"},
        {"text.ogg", "hello there, not an ogg", "sounds/text.ogg: not an Ogg file"},
        {"wav.ogg", Sound("tone.wav"), "sounds/wav.ogg: not an Ogg file"},
        {"headers.ogg", Sound("noise.ogg").substr(0, 2000), "sounds/headers.ogg: not an Ogg Vorbis stream"},
    };
    TestEngine::Files files;
    for (const Case& c : cases)
        files.push_back({std::string("sounds/") + c.file, c.bytes});
    TestEngine e(files);
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(e->GetAssets().Load(std::string("sounds/") + c.file, error), nullptr) << c.file;
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << c.file << ": " << error;
    }
}
