#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Value.h"

namespace engine {

/// A handler that a scene file binds: a method called by name on the first component of a type on an object.
struct EventBinding {
    Ref<SceneObject> target;
    std::string type;
    std::string method;
    Value argument;
};

/// Calls one binding; false (with a log line) when its target, component or method is missing.
bool InvokeBinding(const EventBinding& binding);

/// An event set in scenes (a button's click, a listener's response): the bindings from the scene file run
/// first, then the handlers added at run time. RemoveAllListeners drops only the run-time handlers.
template <class... A>
class SceneEvent {
  public:
    using Handler = typename Event<A...>::Handler;

    std::vector<EventBinding> bindings;

    void AddListener(Handler h) { runtime_.Add(std::move(h)); }
    void RemoveListener(const Handler& h) { runtime_.Remove(h); }
    void RemoveAllListeners() { runtime_.Clear(); }
    size_t RuntimeCount() const { return runtime_.Count(); }

    void Invoke(A... a) const {
        if (!bindings.empty()) {
            // A binding may change the list, so the raise works on the list as it was.
            std::vector<EventBinding> running = bindings;
            for (const EventBinding& b : running)
                InvokeBinding(b);
        }
        runtime_.Raise(a...);
    }

  private:
    Event<A...> runtime_;
};

}  // namespace engine
