#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Fwd.h"
#include "engine/scene/Asset.h"

namespace engine {

/// How a renderer paints: a texture with an offset and named colour properties ("_MainColor").
/// Scene files load it as a data asset: {"type": "Material", "texture": "art/hair.png",
/// "colors": {"_MainColor": "#6f6f6f"}, "mainTextureOffset": [0, 0]}.
class Material : public Asset {
  public:
    std::string name;
    std::shared_ptr<Sprite> texture;
    /// In texture widths and heights; the texture repeats.
    Vec2 mainTextureOffset;
    Vec2 mainTextureScale{1, 1};
    std::map<std::string, Color, std::less<>> colors;

    void SetColor(std::string_view property, Color value);
    /// White when the material has no such property.
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;

    /// A separate material with the same values, for one renderer's own use.
    std::shared_ptr<Material> Clone() const;

    void OnLoaded() override;
};

}  // namespace engine
