#pragma once

#include <filesystem>
#include <string>

/// Speech through espeak-ng's command: the text goes to it on its standard input, never on its command line,
/// so that no text can pass for one of its options.
class Speech {
  public:
    /// espeak-ng's voice for a language of the game ("english", "thai"...); empty where it has none.
    static std::string VoiceFor(const std::string& language);
    /// Speaks in the background, cutting off what it was still saying; false, with a log line, when espeak-ng
    /// cannot be started.
    static bool SayAloud(const std::string& voice, const std::string& text);
    /// Writes the speech to a WAV file and waits for it; false, with a log line, when that fails.
    static bool ToFile(const std::string& voice, const std::string& text, const std::filesystem::path& wav);
};
