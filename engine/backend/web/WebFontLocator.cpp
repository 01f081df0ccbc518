#include <system_error>

#include "engine/backend/sdl/FontLocator.h"

namespace engine {

// A browser has no fonts to offer a program: the game's data carries each face as /fonts/FAMILY[-STYLE].ttf,
// the family's name without spaces ("Waree-BoldOblique.ttf").
std::filesystem::path FontLocator::Find(const std::string& family, bool bold, bool italic,
                                        std::string& error) {
    std::string name;
    for (char c : family)
        if (c != ' ')
            name += c;
    const char* style = bold && italic ? "-BoldOblique" : bold ? "-Bold" : italic ? "-Oblique" : "";
    std::filesystem::path file = "/fonts/" + name + style + ".ttf";
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec))
        return file;
    error = "font " + family + " is not in the game's data (" + file.string() + ")";
    return {};
}

}  // namespace engine
