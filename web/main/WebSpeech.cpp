// Self-voicing in a browser: the page's own speech synthesis speaks, as no program can be started there.
#include <emscripten.h>

#include "engine/core/Log.h"
#include "game/story/Speech.h"

// Speaks the text in the language, cutting off what was still being said; false where the browser has no
// speech synthesis.
// clang-format off
EM_JS(int, velbrin_page_speak, (const char* language, const char* text), {
    if (typeof speechSynthesis === 'undefined' || typeof SpeechSynthesisUtterance === 'undefined')
        return 0;
    var utterance = new SpeechSynthesisUtterance(UTF8ToString(text));
    utterance.lang = UTF8ToString(language);
    speechSynthesis.cancel();
    speechSynthesis.speak(utterance);
    return 1;
});
// clang-format on

// The browser's voices go by language tags.
std::string Speech::VoiceFor(const std::string& language) {
    if (language == "english")
        return "en";
    if (language == "spanish")
        return "es";
    // The game's Portuguese is Brazil's.
    if (language == "portuguese")
        return "pt-BR";
    if (language == "thai")
        return "th";
    return "";
}

bool Speech::SayAloud(const std::string& voice, const std::string& text) {
    if (velbrin_page_speak(voice.c_str(), text.c_str()))
        return true;
    engine::Log::Info("Self-voicing: this browser has no speech synthesis");
    return false;
}

bool Speech::ToFile(const std::string&, const std::string&, const std::filesystem::path& wav) {
    engine::Log::Info("Self-voicing: a browser speaks but writes no file, so " + wav.filename().string() +
                      " is not written");
    return false;
}
