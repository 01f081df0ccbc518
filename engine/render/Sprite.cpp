#include "engine/render/Sprite.h"

#include <fstream>

#include "engine/scene/Assets.h"

namespace engine {
namespace {

uint32_t BigEndian(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The size is read from the PNG header; pixels are decoded by the drawing backend.
std::shared_ptr<Asset> LoadPng(const std::filesystem::path& file, const std::string& path, std::string& error) {
    unsigned char header[24];
    std::ifstream in(file, std::ios::binary);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
        !std::equal(kSignature, kSignature + 8, header) || std::string(header + 12, header + 16) != "IHDR") {
        error = path + ": not a PNG picture";
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->width = static_cast<int>(BigEndian(header + 16));
    sprite->height = static_cast<int>(BigEndian(header + 20));
    return sprite;
}

const AssetLoaderRegistration pngLoader(".png", LoadPng);

}  // namespace
}  // namespace engine
