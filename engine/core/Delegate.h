#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

template <class Signature>
class Delegate;

/// A callable with identity. Bound to an object's member function, it equals every other delegate bound to
/// the same member of the same object; made from a closure, it equals only its own copies. A delegate whose
/// target engine object has been destroyed does nothing when called.
template <class R, class... A>
class Delegate<R(A...)> {
  public:
    Delegate() = default;

    template <auto Method, class T>
    static Delegate Bind(T* target) {
        Delegate d;
        d.target_ = target;
        d.tag_ = &kMethodTag<Method>;
        d.thunk_ = [](void* t, A... a) -> R { return (static_cast<T*>(t)->*Method)(std::forward<A>(a)...); };
        if constexpr (std::is_base_of_v<Object, T>)
            d.liveness_ = static_cast<const Object*>(target)->Id();
        return d;
    }

    template <class F>
    static Delegate Closure(F&& f) {
        using Fn = std::decay_t<F>;
        Delegate d;
        auto held = std::make_shared<Fn>(std::forward<F>(f));
        d.target_ = held.get();
        d.tag_ = held.get();
        d.closure_ = std::move(held);
        d.thunk_ = [](void* t, A... a) -> R { return (*static_cast<Fn*>(t))(std::forward<A>(a)...); };
        return d;
    }

    R operator()(A... a) const {
        if (!thunk_ || (!liveness_.IsNull() && !Object::Lookup(liveness_))) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        return thunk_(target_, std::forward<A>(a)...);
    }

    explicit operator bool() const { return thunk_ != nullptr; }
    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.target_ == b.target_ && a.tag_ == b.tag_;
    }
    /// What equality compares: two delegates are equal exactly when their identities are.
    std::pair<const void*, const void*> Identity() const { return {target_, tag_}; }
    size_t Hash() const { return std::hash<const void*>()(target_) ^ (std::hash<const void*>()(tag_) << 1); }

  private:
    template <auto Method>
    static constexpr char kMethodTag = 0;

    void* target_ = nullptr;
    const void* tag_ = nullptr;
    R (*thunk_)(void*, A...) = nullptr;
    std::shared_ptr<void> closure_;
    ObjectId liveness_;
};

}  // namespace engine
