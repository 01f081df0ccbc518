/*
 * Describes a C++ type to the registry through chained calls. Constructing a Reflect registers T
 * at once, and each Field or Method call appends type-erased lambdas to that same TypeInfo. They
 * are later invoked with a void pointer, which must be the address of a T because the lambdas cast
 * it back without a check.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/RegisteredType.h"
#include "engine/scene/SceneCodecs.h"

namespace engine {

class Object;
class Component;
class Behaviour;
class Asset;

template <class T>
class Reflect {
  public:
    explicit Reflect(std::string name) : info_(NewType<T>(std::move(name))) {}

    // C is deduced apart from T so that an inherited member, whose pointer type names the base
    // class, can be registered too.
    template <class M, class C>
    Reflect& Field(std::string name, M C::*member) {
        info_.fields.push_back({std::move(name),
                                [member](void* self, const nlohmann::json& data, LoadContext& ctx) {
                                    return FieldCodec<M>::Read(data, static_cast<T*>(self)->*member, ctx);
                                },
                                [member](const void* self) {
                                    return FieldCodec<M>::Write(static_cast<const T*>(self)->*member);
                                }});
        return *this;
    }

    template <class R, class C>
    Reflect& Method(std::string name, R (C::*method)()) {
        // The 0 takes the place where the one-parameter overload records its argument's
        // ValueIndex; the Value passed to this lambda is ignored.
        info_.methods.push_back({std::move(name), 0, [method](void* self, const Value&) -> Value {
                                     if constexpr (std::is_void_v<R>) {
                                         (static_cast<T*>(self)->*method)();
                                         return {};
                                     } else {
                                         return ToValue((static_cast<T*>(self)->*method)());
                                     }
                                 }});
        return *this;
    }

    template <class R, class C, class P>
    Reflect& Method(std::string name, R (C::*method)(P)) {
        using Param = std::decay_t<P>;
        info_.methods.push_back(
            {std::move(name), ValueIndex<Param>(), [method](void* self, const Value& arg) -> Value {
                 // A parameter such as const std::string& needs a real string to refer to, hence
                 // the decayed type. p lives until the call returns, and Param must be default
                 // constructible.
                 Param p{};
                 FromValue(arg, p);
                 if constexpr (std::is_void_v<R>) {
                     (static_cast<T*>(self)->*method)(p);
                     return {};
                 } else {
                     return ToValue((static_cast<T*>(self)->*method)(p));
                 }
             }});
        return *this;
    }

    Reflect& Order(int executionOrder) {
        info_.executionOrder = executionOrder;
        return *this;
    }

    const TypeInfo& Info() const { return info_; }

  private:
    // Refers to the registered entry, so the Reflect itself can be a temporary.
    TypeInfo& info_;
};

}  // namespace engine
