#pragma once

#include <filesystem>

/// The game's content folder as found from the executable: in the source tree it was built from, or in
/// share/velbrin/content under an installed prefix; "content" (of the working folder) when neither exists.
std::filesystem::path FindContent();
