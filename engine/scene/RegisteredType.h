#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace engine {

template <class M>
concept BehavioursOwnCall = std::is_same_v<M, void (Behaviour::*)()>;

// A per-frame call that T or a class between T and Behaviour declares names that class, or is out of reach
// where it is private or protected; Behaviour's own is public.
template <class T>
constexpr bool kUpdates = !requires {
    requires BehavioursOwnCall<decltype(&T::OnUpdate)>;
};
template <class T>
constexpr bool kLateUpdates = !requires {
    requires BehavioursOwnCall<decltype(&T::OnLateUpdate)>;
};
template <class T>
constexpr bool kFixedUpdates = !requires {
    requires BehavioursOwnCall<decltype(&T::OnFixedUpdate)>;
};

/// Adds the "enabled" field of behaviours; asBehaviour turns the registered type's address into its
/// Behaviour.
void AddEnabledField(TypeInfo& info, Behaviour* (*asBehaviour)(void*));

/// Registers T under name with what every type of its kind has: its factory, casts and, for behaviours,
/// the enabled field.
template <class T>
TypeInfo& NewType(std::string name) {
    TypeInfo& info = TypeRegistry::Get().Add(std::move(name), typeid(T));
    if constexpr (std::is_base_of_v<Component, T>) {
        info.kind = TypeKind::Component;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        info.kind = TypeKind::Asset;
        if constexpr (!std::is_abstract_v<T>)
            info.createAsset = [] { return std::make_shared<T>(); };
    } else {
        info.kind = TypeKind::Record;
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        info.fromObject = [](Object* o) -> void* { return static_cast<T*>(o); };
        info.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    }
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        AddEnabledField(info, [](void* self) -> Behaviour* { return static_cast<T*>(self); });
        info.updates = kUpdates<T>;
        info.lateUpdates = kLateUpdates<T>;
        info.fixedUpdates = kFixedUpdates<T>;
    }
    return info;
}

/// The registered type of T; registers T under its C++ name when nothing has registered it yet.
template <class T>
const TypeInfo& RegisteredType() {
    static const TypeInfo* info = [] {
        const TypeInfo* found = TypeRegistry::Get().Find(std::type_index(typeid(T)));
        return found ? found : &NewType<T>(typeid(T).name());
    }();
    return *info;
}

}  // namespace engine
