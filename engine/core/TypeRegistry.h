#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Value.h"

namespace engine {

class Object;
class Component;
class Asset;
class LoadContext;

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
    /// For behaviours, whether the type has each per-frame call of its own: the engine makes only those.
    bool updates = true;
    bool lateUpdates = true;
    bool fixedUpdates = true;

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

/// Calls a registered method by name. Returns false when the method is not there or the argument kind is
/// wrong; a method without a parameter ignores the argument.
bool InvokeMethod(Object& target, const TypeInfo& type, std::string_view method, const Value& argument,
                  Value* result = nullptr);

/// Converts a Value to a method's parameter type; false when the kinds do not fit.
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

/// The index of P's alternative in Value.
template <class P>
constexpr size_t ValueIndex() {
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
