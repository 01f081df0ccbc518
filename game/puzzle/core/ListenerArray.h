#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fwd.h"

/// The components that implement a listener interface, gathered once. A listener whose object has been
/// destroyed is skipped; a disabled one is still called.
template <class I>
class ListenerArray {
  public:
    /// Every component on root and below it that implements I, in hierarchy order, active objects only.
    void Gather(const engine::SceneObject& root) {
        entries_.clear();
        for (I* listener : root.GetComponentsInChildren<I>())
            entries_.push_back(
                {engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(listener)), listener});
    }

    template <class F>
    void ForEach(F&& call) const {
        for (const Entry& e : entries_)
            if (e.component)
                call(*e.listener);
    }

    size_t Count() const { return entries_.size(); }
    const engine::Component* At(size_t i) const { return entries_[i].component.Get(); }

  private:
    struct Entry {
        engine::Ref<engine::Component> component;
        I* listener;
    };
    std::vector<Entry> entries_;
};

namespace engine {

template <class I>
struct FieldCodec<ListenerArray<I>>;

}  // namespace engine
