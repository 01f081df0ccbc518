#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Assets.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

std::string Le(uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
}

// A PCM WAV whose data chunk claims dataBytes and holds presentBytes of them.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t dataBytes, uint32_t presentBytes) {
    uint16_t blockAlign = static_cast<uint16_t>(channels * 2);
    std::string fmt =
        Le(1, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * blockAlign, 4) + Le(blockAlign, 2) + Le(16, 2);
    std::string list = "LIST" + Le(3, 4) + "abc" + std::string(1, '\0');
    std::string body = "WAVE" + list + "fmt " + Le(16, 4) + fmt + "data" + Le(dataBytes, 4) +
                       std::string(presentBytes, '\0');
    return "RIFF" + Le(body.size(), 4) + body;
}

std::string OggPage(uint64_t granule, uint32_t serial, uint32_t sequence, const std::string& packet) {
    std::string header = "OggS" + std::string(1, '\0') + std::string(1, sequence == 0 ? '\x02' : '\0') +
                         Le(granule, 8) + Le(serial, 4) + Le(sequence, 4) + Le(0, 4);
    std::string lacing;
    size_t left = packet.size();
    while (left >= 255) {
        lacing += '\xff';
        left -= 255;
    }
    lacing += static_cast<char>(left);
    return header + static_cast<char>(lacing.size()) + lacing + packet;
}

std::string VorbisId(uint32_t rate, uint8_t channels) {
    return "\x01vorbis" + Le(0, 4) + static_cast<char>(channels) + Le(rate, 4) + Le(0, 4) + Le(128000, 4) +
           Le(0, 4) + "\xb8\x01";
}

std::string Ogg(uint32_t rate, uint64_t samples) {
    const uint32_t serial = 0x1234;
    return OggPage(0, serial, 0, VorbisId(rate, 2)) + OggPage(0, serial, 1, std::string(300, 'x')) +
           OggPage(samples / 2, serial, 2, std::string(1000, 'y')) +
           OggPage(samples, serial, 3, std::string(40, 'z')) +
           OggPage(UINT64_MAX, serial, 4, std::string(10, 'w')) +
           OggPage(999999, 0x9999, 0, std::string(10, 'v'));
}

}  // namespace

TEST(AudioClip, LengthFromTheFileHeaders) {
    struct Case {
        const char* file;
        std::string bytes;
        float length;
        int frequency;
        int channels;
    };
    const Case cases[] = {
        {"mono.wav", Wav(44100, 1, 44100, 44100), 0.5f, 44100, 1},
        {"stereo.wav", Wav(22050, 2, 88200 * 3, 88200 * 3), 3, 22050, 2},
        {"cut.wav", Wav(8000, 1, 160000, 8000), 0.5f, 8000, 1},
        {"music.ogg", Ogg(48000, 48000 * 7 / 2), 3.5f, 48000, 2},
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
        {"text.wav", "hello", "not a WAV file"},
        {"nodata.wav", noData, "without sample data"},
        {"text.ogg", "hello there, not an ogg", "not an Ogg file"},
        {"opus.ogg", OggPage(0, 1, 0, "OpusHead" + std::string(30, '\0')), "not an Ogg Vorbis stream"},
        {"unfinished.ogg", OggPage(UINT64_MAX, 1, 0, VorbisId(44100, 1)) + OggPage(UINT64_MAX, 1, 1, "x"),
         "without an end position"},
    };
    TestEngine::Files files;
    for (const Case& c : cases)
        files.push_back({std::string("sounds/") + c.file, c.bytes});
    TestEngine e(files);
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(e->GetAssets().Load(std::string("sounds/") + c.file, error), nullptr) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
}
