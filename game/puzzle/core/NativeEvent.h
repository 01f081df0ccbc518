#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "game/puzzle/core/CallbackCodecsFwd.h"

/// A data asset event. Its handler list is empty whenever the asset is loaded; subscribers unsubscribe when
/// they are disabled or destroyed. NativeEvent<> takes no arguments; the others pass theirs unchanged.
template <class... A>
class NativeEvent : public engine::Asset {
  public:
    using Handler = engine::Delegate<void(A...)>;

    engine::Event<A...> _event;

    void Invoke(A... data) { _event.Raise(data...); }
    void AddListener(Handler handler) { _event.Add(std::move(handler)); }
    void RemoveListener(const Handler& handler) { _event.Remove(handler); }
};
