#include "game/puzzle/core/GameEventListener.h"

#include "engine/scene/Reflection.h"

namespace {

const auto registered = engine::Reflect<GameEventListener>("GameEventListener")
                            .Field("Event", &GameEventListener::Event)
                            .Field("Response", &GameEventListener::Response);

}  // namespace

// Made afresh on each call: it equals the earlier one, which is how disabling finds what enabling added.
NativeEvent<>::Handler GameEventListener::ResponseHandler() {
    return NativeEvent<>::Handler::Bind<&engine::SceneEvent<>::Invoke>(&Response);
}

void GameEventListener::OnEnable() {
    if (Event)
        Event->AddListener(ResponseHandler());
}

void GameEventListener::OnDisable() {
    if (Event)
        Event->RemoveListener(ResponseHandler());
}
