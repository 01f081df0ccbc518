/*
 * Carries arguments and results between the Value variant and C++ types for methods called by
 * name. Reflect<T>::Method stores the parameter's ValueIndex, InvokeMethod compares it with the
 * argument's index, and the stored call then runs FromValue, the method and ToValue.
 */
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Value.h"

namespace engine {

template <class P>
bool FromValue(const Value& v, P& out) {
    if constexpr (std::is_same_v<P, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) {
            out = *s;
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<P, SceneObject*>) {
        if (auto* r = std::get_if<Ref<SceneObject>>(&v)) {
            out = r->Get();
            return true;
        }
        return false;
    } else if constexpr (std::is_arithmetic_v<P> || std::is_enum_v<P>) {
        // Any numeric alternative fits any numeric or enum parameter: a float 2.7 becomes the int
        // 2, and true becomes 1. When nothing fits, out keeps the value it had.
        if (auto* b = std::get_if<bool>(&v))
            out = static_cast<P>(*b);
        else if (auto* i = std::get_if<int>(&v))
            out = static_cast<P>(*i);
        else if (auto* f = std::get_if<float>(&v))
            out = static_cast<P>(*f);
        else
            return false;
        return true;
    } else {
        static_assert(sizeof(P) == 0, "methods called by name take bool, int, float, string or an object");
    }
}

template <class R>
Value ToValue(R&& r) {
    using D = std::decay_t<R>;
    // bool comes first because is_integral holds for it too and would turn it into an int.
    if constexpr (std::is_same_v<D, bool>)
        return Value(r);
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>)
        return Value(static_cast<int>(r));
    else if constexpr (std::is_floating_point_v<D>)
        return Value(static_cast<float>(r));
    else if constexpr (std::is_convertible_v<D, std::string>)
        return Value(std::string(r));
    else if constexpr (std::is_same_v<D, SceneObject*>)
        return Value(Ref<SceneObject>(r));
    else
        return Value();
}

template <class T>
template <class P>
size_t Reflect<T>::ValueIndex() {
    // These numbers must follow the order of the alternatives in Value, where monostate is 0.
    if constexpr (std::is_same_v<P, bool>)
        return 1;
    else if constexpr (std::is_integral_v<P> || std::is_enum_v<P>)
        return 2;
    else if constexpr (std::is_floating_point_v<P>)
        return 3;
    else if constexpr (std::is_same_v<P, std::string>)
        return 4;
    else
        return 5;
}

}  // namespace engine
