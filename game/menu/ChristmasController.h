#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

/// In the December scene: puts the hat on the menu character's head.
class ChristmasController : public engine::Behaviour {
  public:
    static constexpr engine::Vec3 kHatPosition{0, 8.34f, 0};
    static constexpr float kHatScale = 0.76135f;

    engine::Ref<engine::SceneObject> Hat;

    void OnStart() override;
};
