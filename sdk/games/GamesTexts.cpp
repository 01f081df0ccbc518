/*
 * Keeps the service's wording as constant tables, one per language, and picks one by the device's
 * language or by a language name. Both lookups return references to these tables rather than
 * copies, and both fall back to English. The count line is the one text with marks in it, and they
 * are filled in on a copy so the shared table stays as it is.
 */
#include "sdk/games/GamesTexts.h"

namespace games {
namespace {

const GamesTexts kEnglish{
    .language = "english",
    .achievements = "Achievements",
    .unlockedCount = "{0} of {1} unlocked",
    .locked = "Locked",
    .unlocked = "Unlocked",
    .hiddenTitle = "Secret achievement",
    .hiddenDescription = "Keep playing to discover it.",
    .toast = "Achievement unlocked: ",
    .signInNeeded = "Sign in to game services to see your achievements.",
    .signIn = "Sign in",
};

const GamesTexts kSpanish{
    .language = "spanish",
    .achievements = "Logros",
    .unlockedCount = "{0} de {1} desbloqueados",
    .locked = "Bloqueado",
    .unlocked = "Desbloqueado",
    .hiddenTitle = "Logro secreto",
    .hiddenDescription = "Sigue jugando para descubrirlo.",
    .toast = "Logro desbloqueado: ",
    .signInNeeded = "Inicia sesión en los servicios de juegos para ver tus logros.",
    .signIn = "Iniciar sesión",
};

const GamesTexts kPortuguese{
    .language = "portuguese",
    .achievements = "Conquistas",
    .unlockedCount = "{0} de {1} desbloqueadas",
    .locked = "Bloqueada",
    .unlocked = "Desbloqueada",
    .hiddenTitle = "Conquista secreta",
    .hiddenDescription = "Continue jogando para descobri-la.",
    .toast = "Conquista desbloqueada: ",
    .signInNeeded = "Entre nos serviços de jogos para ver suas conquistas.",
    .signIn = "Entrar",
};

const GamesTexts kThai{
    .language = "thai",
    .achievements = "ความสำเร็จ",
    .unlockedCount = "ปลดล็อกแล้ว {0} จาก {1}",
    .locked = "ล็อกอยู่",
    .unlocked = "ปลดล็อกแล้ว",
    .hiddenTitle = "ความสำเร็จลับ",
    .hiddenDescription = "เล่นต่อไปเพื่อค้นหาความสำเร็จนี้",
    .toast = "ปลดล็อกความสำเร็จ: ",
    .signInNeeded = "ลงชื่อเข้าใช้บริการเกมเพื่อดูความสำเร็จของคุณ",
    .signIn = "ลงชื่อเข้าใช้",
};

// Replaces the first occurrence and leaves the text alone when the mark is missing, so a
// translation may put the marks in either order.
void Replace(std::string& text, const std::string& mark, const std::string& value) {
    size_t at = text.find(mark);
    if (at != std::string::npos)
        text.replace(at, mark.size(), value);
}

}  // namespace

const GamesTexts& GamesTexts::For(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Spanish:
            return kSpanish;
        case engine::SystemLanguage::Portuguese:
            return kPortuguese;
        case engine::SystemLanguage::Thai:
            return kThai;
        default:
            return kEnglish;
    }
}

const GamesTexts& GamesTexts::Named(std::string_view language) {
    // English is not in the list because the fallback returns it, for "english" as for an unknown
    // or empty name. The match is exact: "Thai" gives English.
    for (const GamesTexts* texts : {&kSpanish, &kPortuguese, &kThai})
        if (texts->language == language)
            return *texts;
    return kEnglish;
}

std::string GamesTexts::UnlockedCount(size_t unlockedNow, size_t total) const {
    std::string text = unlockedCount;
    // With 3 and 12, "{0} de {1} desbloqueados" becomes "3 de 12 desbloqueados".
    Replace(text, "{0}", std::to_string(unlockedNow));
    Replace(text, "{1}", std::to_string(total));
    return text;
}

}  // namespace games
