#pragma once

#include <string>

#include "engine/device/SystemLanguage.h"

/// One offered language of the language screen.
struct ButtonLangSelector {
    engine::SystemLanguage lang = engine::SystemLanguage::English;
    /// Shown on the button as it is, without a lookup.
    std::string TitleLang;
};
