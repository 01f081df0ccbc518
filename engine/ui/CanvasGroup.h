#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

/// Fades and locks a part of a UI tree: applies to its object and everything below while enabled.
class CanvasGroup final : public Behaviour {
  public:
    /// 0..1, multiplies the alpha of every graphic below.
    float alpha = 1;
    /// False makes every control below non-interactable.
    bool interactable = true;
    /// False lets the pointer pass through every graphic below.
    bool blocksRaycasts = true;

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    /// The combined effect of the enabled groups on an object and its ancestors.
    static Effect On(const SceneObject& object);
    /// Adds this group's effect, enabled or not.
    void AddTo(Effect& effect) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
