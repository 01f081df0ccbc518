#pragma once

#include "engine/core/Fwd.h"
#include "engine/scene/Fwd.h"

// The codecs of CallbackCodecs.h, declared for the headers of types with handler lists: a unit that registers
// such a field without CallbackCodecs.h fails to build.
namespace engine {

template <class... A>
struct FieldCodec<Event<A...>>;
template <class S>
struct FieldCodec<Delegate<S>>;

}  // namespace engine
