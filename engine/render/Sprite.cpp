/*
 * Turns a PNG file into a sprite and cuts smaller sprites out of an existing one. LoadPng takes
 * the size from the file's first bytes, then lets ReadMeta apply the optional settings beside it.
 * Part reads no file: it works out a rectangle within the sprite it is called on.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

namespace engine {
namespace {

// PNG stores whole numbers with the highest byte first, so the bytes 00 00 02 D0 give 2 * 256 +
// 208 = 720 on any machine.
uint32_t BigEndian(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// On false, out may already hold some of the numbers, so callers pass scratch space.
bool ReadFloats(const nlohmann::json& j, float* out, size_t count) {
    if (!j.is_array() || j.size() != count)
        return false;
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number())
            return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// The optional "NAME.png.meta" beside a picture: pivot, pixels per unit and slicing border. A bad one is
// reported and the picture keeps its defaults, so that it still shows.
void ReadMeta(const std::filesystem::path& file, const std::string& path, Sprite& sprite) {
    std::filesystem::path metaFile = file.string() + ".meta";
    if (!std::filesystem::exists(metaFile))
        return;
    // With exceptions turned off, malformed text yields a discarded value, which the object check
    // below rejects as well.
    nlohmann::json meta = nlohmann::json::parse(std::ifstream(metaFile), nullptr, false);
    if (!meta.is_object()) {
        Log::Info(path + ".meta: not a JSON object");
        return;
    }
    // Work on copies: one bad or unknown key returns early, and the sprite then keeps all its
    // defaults, even where earlier keys were good.
    Vec2 pivot = sprite.pivot;
    SpriteBorder border = sprite.border;
    float pixelsPerUnit = sprite.pixelsPerUnit;
    for (auto& [key, value] : meta.items()) {
        float v[4];
        if (key == "pivot" && ReadFloats(value, v, 2)) {
            pivot = {v[0], v[1]};
        } else if (key == "border" && ReadFloats(value, v, 4)) {
            border = {v[0], v[1], v[2], v[3]};
        } else if (key == "pixelsPerUnit" && value.is_number() && value.get<float>() > 0) {
            pixelsPerUnit = value.get<float>();
        } else {
            std::string message = path + ".meta: bad or unknown \"";
            message += key;
            message += '"';
            Log::Info(message);
            return;
        }
    }
    // Slicing borders lie inside the picture: beyond it, drawing would overflow.
    SpriteBorder inside = {std::clamp(border.left, 0.0f, static_cast<float>(sprite.width)),
                           std::clamp(border.bottom, 0.0f, static_cast<float>(sprite.height)),
                           std::clamp(border.right, 0.0f, static_cast<float>(sprite.width)),
                           std::clamp(border.top, 0.0f, static_cast<float>(sprite.height))};
    if (inside.left != border.left || inside.bottom != border.bottom || inside.right != border.right ||
        inside.top != border.top)
        Log::Info(path + ".meta: \"border\" reaches outside the picture; limited to it");
    sprite.pivot = pivot;
    sprite.border = inside;
    sprite.pixelsPerUnit = pixelsPerUnit;
}

// The size is read from the PNG header; pixels are decoded by the drawing backend.
std::shared_ptr<Asset> LoadPng(const std::filesystem::path& file, const std::string& path,
                               std::string& error) {
    // 8 bytes of signature, 4 of chunk length, 4 of chunk type, then width at 16 and height at 20.
    unsigned char header[24];
    std::ifstream in(file, std::ios::binary);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A file that can't be opened or is shorter than 24 bytes fails here too, with the same error.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
        !std::equal(kSignature, kSignature + 8, header) || std::string(header + 12, header + 16) != "IHDR") {
        error = path + ": not a PNG picture";
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->width = static_cast<int>(BigEndian(header + 16));
    sprite->height = static_cast<int>(BigEndian(header + 20));
    // Needs width and height set first, since the border is limited to them.
    ReadMeta(file, path, *sprite);
    return sprite;
}

const AssetLoaderRegistration pngLoader(".png", LoadPng);

}  // namespace

// The rectangle is cut to this sprite: at width 100, x = 80 and w = 40 give a width of 20, and x =
// 100 gives 0. A negative x moves to 0 without shortening w.
std::shared_ptr<Sprite> Sprite::Part(int x, int y, int w, int h) const {
    auto part = std::make_shared<Sprite>();
    part->LoadedLike(*this);
    part->part = true;
    // Adding this sprite's own offset keeps a part of a part in pixels of the whole image.
    part->partX = partX + std::clamp(x, 0, width);
    part->partY = partY + std::clamp(y, 0, height);
    part->width = std::clamp(w, 0, width - std::clamp(x, 0, width));
    part->height = std::clamp(h, 0, height - std::clamp(y, 0, height));
    part->pixelsPerUnit = pixelsPerUnit;
    return part;
}
}  // namespace engine
