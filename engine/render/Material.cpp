/*
 * Holds a material's named colours and texture settings, makes separate copies of it, and derives
 * a missing name from its path.
 */
#include "engine/render/Material.h"

#include <filesystem>

#include "engine/render/Sprite.h"
#include "engine/scene/NamedMapCodec.h"
#include "engine/scene/Reflection.h"

namespace engine {

void Material::SetColor(std::string_view property, Color value) {
    // The search takes the view as it is; a string is built only for a new property.
    if (auto it = colors.find(property); it != colors.end())
        it->second = value;
    else
        colors.emplace(std::string(property), value);
}

// An absent property gives a default Color, which HasColor tells apart from a stored one.
Color Material::GetColor(std::string_view property) const {
    auto it = colors.find(property);
    return it != colors.end() ? it->second : Color{};
}

bool Material::HasColor(std::string_view property) const {
    return colors.find(property) != colors.end();
}

// Later colour changes on the copy leave this material's map alone. Cloning a clone adds the
// suffix again.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>();
    copy->path = path;
    copy->name = name + " (Instance)";
    copy->texture = texture;
    copy->mainTextureOffset = mainTextureOffset;
    copy->mainTextureScale = mainTextureScale;
    copy->colors = colors;
    return copy;
}

void Material::OnLoaded() {
    if (!name.empty())
        return;
    // "art/hair.mat.json" is named "hair".
    std::filesystem::path stem = std::filesystem::path(path).filename();
    // Each stem() removes one extension: "hair.mat.json" becomes "hair.mat", then "hair".
    while (stem.has_extension())
        stem = stem.stem();
    name = stem.string();
}

namespace {
const auto materialType = Reflect<Material>("Material")
                              .Field("name", &Material::name)
                              .Field("texture", &Material::texture)
                              .Field("mainTextureOffset", &Material::mainTextureOffset)
                              .Field("mainTextureScale", &Material::mainTextureScale)
                              .Field("colors", &Material::colors);
}  // namespace

}  // namespace engine
