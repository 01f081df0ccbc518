#include "engine/backend/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The system's font configuration, read once and freed at exit.
FcConfig* Config() {
    static const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    return config.get();
}

// Every name of the matched family, as fontconfig lists them ("Noto Sans Thai,Noto Sans Thai UI").
std::string Families(const FcPattern& match) {
    std::string names;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(&match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        names += (i ? "," : "") + std::string(reinterpret_cast<const char*>(name));
    return names;
}

}  // namespace

std::filesystem::path FontLocator::Find(const std::string& family, bool bold, bool italic,
                                        std::string& error) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (bold)
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    if (italic)
        FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ITALIC);
    FcConfigSubstitute(Config(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(Config(), pattern.get(), &result));
    if (!match) {
        error = "font " + family + " is not installed (fontconfig offers no font at all)";
        return {};
    }
    const std::string found = Families(*match);
    FcChar8* file = nullptr;
    FcPatternGetString(match.get(), FC_FILE, 0, &file);
    // fontconfig answers with its nearest family when the one asked for is missing.
    if (found.find(family) == std::string::npos || !file ||
        !std::filesystem::exists(reinterpret_cast<const char*>(file))) {
        error = "font " + family + " is not installed (fontconfig offers " + found + ")";
        return {};
    }
    return reinterpret_cast<const char*>(file);
}

}  // namespace engine
