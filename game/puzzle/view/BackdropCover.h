#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Fwd.h"
#include "engine/scene/Component.h"
#include "game/puzzle/view/CameraDataHandler.h"

/// Scales a backdrop picture evenly so that it covers the whole view (centred on the world origin) without
/// being stretched; what overflows the view is cut off.
class BackdropCover : public CameraDataHandler {
  public:
    engine::Ref<engine::SpriteRenderer> backdrop;

    void HandleCameraData(const CameraData& data) override;
};
