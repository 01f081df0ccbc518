#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Fwd.h"
#include "engine/scene/Component.h"

/// Sizes the camera so that the view always holds the designed area, whatever the screen's shape: a taller
/// screen sees more above and below, a wider one more at the sides. Acts when loaded, before the components
/// after it on the camera read the view.
class ViewFitter : public engine::Behaviour {
  public:
    engine::Ref<engine::Camera> camera;
    /// World units the view holds at least across and from top to bottom.
    float minWidth = 5.625f;
    float minHeight = 10;

    void OnLoad() override;
};
