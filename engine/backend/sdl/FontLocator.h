#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Finds installed font files through fontconfig, so that no folder of one system is written into the game.
class FontLocator {
  public:
    /// The file of the face of a family ("Waree"); empty with a reason when fontconfig has no such family.
    static std::filesystem::path Find(const std::string& family, bool bold, bool italic, std::string& error);
};

}  // namespace engine
