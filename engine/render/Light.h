#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };
enum class LightShadowResolution { Low, Medium, High, VeryHigh };

/// A directional light; the backend draws its shadows under sprites while the quality level allows them.
class Light : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;

    LightShadows shadows = LightShadows::None;
    LightShadowResolution shadowResolution = LightShadowResolution::Low;
    /// 0..8; 1 is normal.
    float intensity = 1;
    Color color;
};

}  // namespace engine
