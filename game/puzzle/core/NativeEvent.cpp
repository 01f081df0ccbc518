/*
 * Registers the argument-free event under the name "NativeEvent", which makes its handler list and
 * Invoke reachable through reflection.
 */
#include "game/puzzle/core/NativeEvent.h"

#include "engine/scene/Reflection.h"
#include "game/puzzle/core/CallbackCodecs.h"

namespace {

const auto registered = engine::Reflect<NativeEvent<>>("NativeEvent")
                            .Field("_event", &NativeEvent<>::_event)
                            .Method("Invoke", &NativeEvent<>::Invoke);

}  // namespace
