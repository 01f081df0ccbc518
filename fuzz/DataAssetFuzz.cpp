// The reader of data assets (values, lists, events, catalogues, gallery entries): any file gives an asset or
// a one-line error.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/Assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("velbrin-fuzz-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::ofstream(root / "asset.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A fresh set each time: assets are loaded once and kept.
    engine::Assets assets(root);
    std::string error;
    assets.Load("asset.json", error);
    return 0;
}
