/*
 * Converts single fields between JSON and C++ types, choosing the branch at compile time from the
 * field's type. Lists recurse into their elements, and a struct without a codec of its own goes
 * through its registered TypeInfo to ReadRecord or WriteRecord. Errors travel as text, empty
 * meaning success, with list positions added on the way out. An object reference may point to an
 * object that does not exist yet, so Read leaves a fixup with the LoadContext; the field must
 * therefore stay at its address until the fixups have run.
 */
#pragma once

#include <cmath>
#include <limits>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Asset;
struct TypeInfo;

/// What reading a field may need from the file being loaded.
class LoadContext {
  public:
    virtual ~LoadContext() = default;
    /// Runs once every object of the file exists; returns an error text, empty on success.
    virtual void Defer(std::function<std::string()> fixup) = 0;
    /// An object by its path in the file ("Canvas/Panel"; in a template, relative to its root, "." for it).
    virtual SceneObject* FindObject(std::string_view path) = 0;
    virtual std::shared_ptr<Asset> LoadAsset(std::string_view path, std::string& error) = 0;
};

/// The path of an object as scene files write it.
std::string PathOf(const SceneObject& object);
SceneObject* GetSceneObject(Object* object);
// Null for an unregistered type, which Read reports as an error and Write turns into a JSON null.
const TypeInfo* FindRegisteredType(std::type_index id);
// self is untyped, so it must point to an object of the very C++ type that the TypeInfo describes.
std::string ReadRecord(const TypeInfo& type, void* self, const nlohmann::json& data, LoadContext& ctx);
nlohmann::json WriteRecord(const TypeInfo& type, const void* self);
std::string AssetPath(const Asset* asset);
bool AssetIs(const Asset& asset, std::type_index id);
/// The double that prints as the float's shortest decimal form (0.1f as 0.1, not 0.100000001).
double ShortestDouble(float f);

/// Names for an enumeration's values in scene files; values are also accepted as numbers.
void RegisterEnumNames(std::type_index id, std::vector<std::pair<std::string, int>> names);
// Null when no names are registered; the enumeration is then read and written as numbers only.
const std::vector<std::pair<std::string, int>>* EnumNames(std::type_index id);

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

/// Reads and writes one field type of scene data. Specialise it for types of other folders.
template <class T>
struct FieldCodec {
    static std::string Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
        // bool is tested before the integral branch, which would otherwise take it, as bool is an
        // integral type too.
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean())
                return "expected true or false";
            out = j.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            if (j.is_number_integer()) {
                out = static_cast<T>(j.get<int>());
            } else if (j.is_string()) {
                const auto* names = EnumNames(typeid(T));
                if (!names)
                    return "expected a number";
                for (auto& [name, value] : *names)
                    if (name == j.get<std::string>()) {
                        out = static_cast<T>(value);
                        return {};
                    }
                return "unknown value \"" + j.get<std::string>() + "\"";
            } else {
                return "expected a number or a name";
            }
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer())
                return "expected a whole number";
            // The JSON parser keeps non-negative whole numbers as unsigned and negative ones as
            // signed, so each is compared in its own kind: for uint8_t, 300 exceeds 255 and -1 is
            // below 0. An unsigned T skips the last test, because the maximum of uint64_t cast to
            // int64_t would be -1.
            bool fits = j.is_number_unsigned()
                            ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                            : j.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                  (std::is_unsigned_v<T> ||
                                   j.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<T>::max()));
            if (!fits)
                return "a whole number out of range";
            out = j.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number())
                return "expected a number";
            // Compared as double, before the narrowing: 1e39 is beyond a float's maximum of about
            // 3.4e38 and is refused instead of being converted.
            if (std::fabs(j.get<double>()) > static_cast<double>(std::numeric_limits<T>::max()))
                return "a number out of range";
            out = j.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string())
                return "expected a text";
            out = j.get<std::string>();
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array())
                return "expected a list";
            out.clear();
            // Sized once before the elements are read: a Ref element hands its address to a fixup,
            // and growing the list step by step could move it.
            out.resize(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                std::string err = FieldCodec<typename T::value_type>::Read(j[i], out[i], ctx);
                if (!err.empty())
                    return "[" + std::to_string(i) + "]: " + err;
            }
        } else if constexpr (IsRef<T>::value) {
            return ReadRef(j, out, ctx);
        } else if constexpr (IsSharedPtr<T>::value) {
            using A = typename T::element_type;
            if (j.is_null()) {
                out.reset();
                return {};
            }
            if (!j.is_string())
                return "expected an asset path";
            std::string err;
            auto asset = ctx.LoadAsset(j.get<std::string>(), err);
            if (!asset)
                return err;
            // The context returns the base type; an asset of another class is an error here, and
            // the field keeps its old value.
            auto typed = std::dynamic_pointer_cast<A>(asset);
            if (!typed)
                return "asset \"" + j.get<std::string>() + "\" is not of the field's type";
            out = std::move(typed);
        } else {
            // Types not handled above end here, so a missing registration shows up when the field
            // is read, not when it is compiled.
            const TypeInfo* type = FindRegisteredType(typeid(T));
            if (!type)
                return "field type cannot be read from scene data";
            return ReadRecord(*type, &out, j, ctx);
        }
        return {};
    }

    static nlohmann::json Write(const T& v) {
        if constexpr (std::is_enum_v<T>) {
            // With two names for one value the first registered is written; a value without a name
            // is written as its number, which Read accepts too.
            if (const auto* names = EnumNames(typeid(T)))
                for (auto& [name, value] : *names)
                    if (value == static_cast<int>(v))
                        return name;
            return static_cast<int>(v);
        } else if constexpr (std::is_floating_point_v<T>) {
            // Ahead of the arithmetic branch, which would also match but would write the float's
            // full double expansion.
            return ShortestDouble(static_cast<float>(v));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return v;
        } else if constexpr (IsVector<T>::value) {
            nlohmann::json a = nlohmann::json::array();
            for (const auto& e : v)
                a.push_back(FieldCodec<typename T::value_type>::Write(e));
            return a;
        } else if constexpr (IsRef<T>::value) {
            Object* target = v.Get();
            SceneObject* o = target ? GetSceneObject(target) : nullptr;
            return o ? nlohmann::json(PathOf(*o)) : nlohmann::json();
        } else if constexpr (IsSharedPtr<T>::value) {
            return v ? nlohmann::json(AssetPath(v.get())) : nlohmann::json();
        } else {
            const TypeInfo* type = FindRegisteredType(typeid(T));
            return type ? WriteRecord(*type, &v) : nlohmann::json();
        }
    }

  private:
    // Null empties the reference at once; a path is only noted, and a missing object or component
    // is reported by the fixup, not by Read.
    template <class U>
    static std::string ReadRef(const nlohmann::json& j, Ref<U>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out.Reset();
            return {};
        }
        if (!j.is_string())
            return "expected an object path";
        std::string path = j.get<std::string>();
        Ref<U>* field = &out;
        // The path is captured by value, but field and ctx by address, so both must outlive the
        // fixup.
        ctx.Defer([path, field, &ctx]() -> std::string {
            SceneObject* o = ctx.FindObject(path);
            if (!o)
                return "no object at \"" + path + "\"";
            if constexpr (std::is_same_v<U, SceneObject>) {
                *field = Ref<U>(o);
            } else {
                U* c = FindComponent<U>(o);
                if (!c)
                    return "object \"" + path + "\" has no component of the field's type";
                *field = Ref<U>(c);
            }
            return {};
        });
        return {};
    }
    template <class U>
    static U* FindComponent(SceneObject* o);
};

/// Plain structs of floats, written as a list of numbers; the first Required ones must be there.
template <class T, size_t Required>
struct FloatListCodec {
    // Holds only for a T made of floats alone, as the bytes are copied straight to and from an
    // array.
    static constexpr size_t kCount = sizeof(T) / sizeof(float);
    static std::string Read(const nlohmann::json& j, T& out, LoadContext&) {
        if (!j.is_array() || j.size() < Required || j.size() > kCount)
            return "expected " + std::to_string(Required) + " numbers";
        float values[kCount];
        // Starts from the present value, so numbers left out keep it: with four floats and
        // Required 3, a list of three leaves the fourth unchanged.
        std::memcpy(values, &out, sizeof(T));
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number())
                return "expected numbers";
            values[i] = j[i].get<float>();
        }
        // Written back only after the whole list was read, so a bad entry leaves out unchanged.
        std::memcpy(&out, values, sizeof(T));
        return {};
    }
    static nlohmann::json Write(const T& v) {
        float values[kCount];
        std::memcpy(values, &v, sizeof(T));
        nlohmann::json list = nlohmann::json::array();
        for (float f : values)
            list.push_back(ShortestDouble(f));
        return list;
    }
};
// Without a specialisation these would fall to the record branch of the general codec.
template <>
struct FieldCodec<Vec2> : FloatListCodec<Vec2, 2> {};
template <>
struct FieldCodec<Vec3> : FloatListCodec<Vec3, 3> {};
template <>
struct FieldCodec<Rect> : FloatListCodec<Rect, 4> {};

/// Colours are written "#rrggbb" or "#rrggbbaa", or as three or four numbers 0..1.
template <>
struct FieldCodec<Color> {
    static std::string Read(const nlohmann::json& j, Color& out, LoadContext&);
    static nlohmann::json Write(const Color& v);
};

/// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quat> {
    static std::string Read(const nlohmann::json& j, Quat& out, LoadContext& ctx);
    static nlohmann::json Write(const Quat& v);
};

bool ParseHexColor(std::string_view text, Color& out);
std::string HexColor(Color c, bool withAlpha);

}  // namespace engine

#include "engine/scene/SceneObject.h"

// Defined after SceneObject.h is included, as the call to GetComponent needs the complete class.
template <class T>
template <class U>
U* engine::FieldCodec<T>::FindComponent(SceneObject* o) {
    return o->GetComponent<U>();
}
