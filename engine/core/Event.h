#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

/// Ordered handler list. Adding appends (duplicates too); removing drops the most recently added equal
/// handler; a raise runs over the list as it was when the raise began.
template <class... A>
class Event {
  public:
    using Handler = Delegate<void(A...)>;

    void Add(Handler h) { Writable().push_back(std::move(h)); }

    void Remove(const Handler& h) {
        if (!handlers_)
            return;
        auto it = std::find(handlers_->rbegin(), handlers_->rend(), h);
        if (it == handlers_->rend())
            return;
        auto index = std::distance(it, handlers_->rend()) - 1;
        auto& list = Writable();
        list.erase(list.begin() + index);
    }

    void Clear() {
        if (handlers_)
            Writable().clear();
    }

    void Raise(A... a) const {
        if (!handlers_ || handlers_->empty())
            return;
        // Holding the list marks it as in use, so handlers that change the event work on a copy.
        std::shared_ptr<std::vector<Handler>> running = handlers_;
        for (const Handler& h : *running)
            h(a...);
    }

    size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    bool Empty() const { return Count() == 0; }
    const Handler& At(size_t i) const { return (*handlers_)[i]; }

  private:
    std::vector<Handler>& Writable() {
        if (!handlers_) {
            handlers_ = std::make_shared<std::vector<Handler>>();
        } else if (handlers_.use_count() > 1) {
            handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
        }
        return *handlers_;
    }

    std::shared_ptr<std::vector<Handler>> handlers_;
};

}  // namespace engine
