#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Value.h"

namespace engine {

class Object;
class Component;
class Behaviour;
class Asset;

struct FieldInfo {
    std::string name;
    /// Reads the field from scene data; returns an error text, empty on success.
    std::function<std::string(void* self, const nlohmann::json& data, LoadContext& ctx)> read;
    std::function<nlohmann::json(const void* self)> write;
};

struct MethodInfo {
    std::string name;
    /// Argument kind: the index of the variant alternative in Value, 0 for none.
    size_t argument = 0;
    std::function<Value(void* self, const Value& argument)> invoke;
};

enum class TypeKind { Component, Asset, Record };

/// What the engine knows of one registered type.
struct TypeInfo {
    std::string name;
    TypeKind kind = TypeKind::Component;
    std::type_index id = typeid(void);
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::shared_ptr<Asset>()> createAsset;
    /// The address of the registered type within an object of it.
    void* (*fromObject)(Object*) = nullptr;
    bool (*isInstance)(const Object*) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Lower values load, enable and start earlier than higher ones among the same batch.
    int executionOrder = 0;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
};

class TypeRegistry {
  public:
    static TypeRegistry& Get();
    TypeInfo& Add(std::string name, std::type_index id);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index id) const;
    std::vector<const TypeInfo*> All() const;

  private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
};

/// Converts a Value to a method's parameter type; false when the kinds do not fit.
template <class P>
bool FromValue(const Value& v, P& out);
template <class R>
Value ToValue(R&& r);

template <class T>
class Reflect {
  public:
    explicit Reflect(std::string name) : info_(TypeRegistry::Get().Add(std::move(name), typeid(T))) {
        if constexpr (std::is_base_of_v<Component, T>) {
            info_.kind = TypeKind::Component;
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                info_.createComponent = [] { return std::unique_ptr<Component>(new T()); };
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            info_.kind = TypeKind::Asset;
            if constexpr (!std::is_abstract_v<T>)
                info_.createAsset = [] { return std::make_shared<T>(); };
        } else {
            info_.kind = TypeKind::Record;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            info_.fromObject = [](Object* o) -> void* { return static_cast<T*>(o); };
            info_.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
        }
        if constexpr (std::is_base_of_v<Behaviour, T>)
            Field("enabled", &T::enabled);
    }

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
    template <class P>
    static size_t ValueIndex();
    TypeInfo& info_;
};

/// The registered type of T; registers T under its C++ name when nothing has registered it yet.
template <class T>
const TypeInfo& RegisteredType() {
    static const TypeInfo* info = [] {
        const TypeInfo* found = TypeRegistry::Get().Find(std::type_index(typeid(T)));
        return found ? found : &Reflect<T>(typeid(T).name()).Info();
    }();
    return *info;
}

/// Calls a registered method by name. Returns false when the method is not there or the argument kind is
/// wrong; a method without a parameter ignores the argument.
bool InvokeMethod(Object& target, const TypeInfo& type, std::string_view method, const Value& argument,
                  Value* result = nullptr);

}  // namespace engine

#include "engine/core/ReflectionValues.h"
