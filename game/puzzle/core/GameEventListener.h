#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/puzzle/core/NativeEvent.h"

/// Raises Response whenever Event is raised, while the component is enabled.
class GameEventListener : public engine::Behaviour {
  public:
    /// May be empty: then the listener does nothing.
    std::shared_ptr<NativeEvent<>> Event;
    engine::SceneEvent<> Response;

    void OnEnable() override;
    void OnDisable() override;

  private:
    NativeEvent<>::Handler ResponseHandler();
};
