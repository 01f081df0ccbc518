/*
 * Finds the content folder by climbing from the executable's own folder and looking for a
 * build.json.
 */
#include "app/ContentLocation.h"

namespace {

constexpr int kLevelsUp = 4;

bool IsContent(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "build.json", ec);
}

}  // namespace

std::filesystem::path FindContent() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "content";
    // bin/velbrin under a prefix, or build/app/velbrin in the tree.
    std::filesystem::path dir = exe.parent_path();
    // For /usr/bin/velbrin the first round looks under /usr/bin, the second finds
    // /usr/share/velbrin/content. At most four folders are tried, the executable's own included.
    for (int i = 0; i < kLevelsUp && !dir.empty(); ++i, dir = dir.parent_path()) {
        for (const char* candidate : {"share/velbrin/content", "content"})
            if (IsContent(dir / candidate))
                return dir / candidate;
        if (dir == dir.parent_path())
            break;
    }
    return "content";
}
