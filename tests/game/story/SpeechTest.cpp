/*
 * Checks that the game's languages have a voice and that speaking a text yields a real sound file.
 * Each case asks for the voice by language name, writes a file into a temporary folder, then looks
 * at its first bytes and its size.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/story/Speech.h"
#include "support/TestEngine.h"

namespace {

// Reads the whole file in binary mode and returns its first four bytes, with the full length in
// size. A file that can't be opened gives an empty string and size 0.
std::string Head(const std::filesystem::path& file, size_t& size) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size = bytes.size();
    return bytes.substr(0, 4);
}

}  // namespace

TEST(Speech, EachLanguageOfTheGameHasAVoiceThatSpeaksItsText) {
    testing_support::TempContent folder;
    struct Case {
        const char* language;
        const char* text;
    } cases[] = {{"english", "Last day of school in Velbrin."},
                 {"spanish", "Último día de clase en Velbrin."},
                 {"portuguese", "Último dia de aula em Velbrin."},
                 {"thai", "วันสุดท้ายของโรงเรียนที่เวลบริน"},
                 // Text that looks like one of espeak-ng's options is still only text.
                 {"english", "--version"}};
    for (const Case& c : cases) {
        std::string voice = Speech::VoiceFor(c.language);
        ASSERT_FALSE(voice.empty()) << c.language;
        std::filesystem::path wav = folder.Root() / (std::string(c.language) + ".wav");
        ASSERT_TRUE(Speech::ToFile(voice, c.text, wav)) << c.language;
        size_t size = 0;
        EXPECT_EQ(Head(wav, size), "RIFF") << c.text;
        // A WAV file with a header but no samples also begins with RIFF, so the size is what shows
        // that sound was written.
        EXPECT_GT(size, 8000u) << "some speech, not an empty file: " << c.text;
    }
    // An unknown language gives an empty voice name, which callers can test for.
    EXPECT_EQ(Speech::VoiceFor("klingon"), "");
}
