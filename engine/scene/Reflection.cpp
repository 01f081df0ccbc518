/*
 * Moves whole records between JSON and memory through the fields listed in a TypeInfo, and holds
 * the codecs and text forms of colours, rotations and call values. Readers report failure as a
 * non-empty string; ReadRecord puts the key in front, so nested records produce a path to the bad
 * value. Enum names live in one map that RegisterEnumNames fills and EnumNames searches, so a
 * lookup finds nothing until its type has been registered.
 */
#include "engine/scene/Reflection.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// self is the registered type's address, which can differ from that of its Behaviour part under
// multiple inheritance, so both lambdas go through asBehaviour.
void AddEnabledField(TypeInfo& info, Behaviour* (*asBehaviour)(void*)) {
    info.fields.push_back({"enabled",
                           [asBehaviour](void* self, const nlohmann::json& data, LoadContext& ctx) {
                               return FieldCodec<bool>::Read(data, asBehaviour(self)->enabled, ctx);
                           },
                           [asBehaviour](const void* self) {
                               return FieldCodec<bool>::Write(asBehaviour(const_cast<void*>(self))->enabled);
                           }});
}

std::string ToString(const Value& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const {
            char buf[32];
            // %g keeps six significant digits: 0.5 gives "0.5", but 1234567 gives "1.23457e+06".
            std::snprintf(buf, sizeof buf, "%g", f);
            return buf;
        }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const Ref<SceneObject>& r) const { return r ? r->name : "null"; }
    };
    return std::visit(Visitor{}, v);
}

// Walks up from the object and puts each parent's name in front, giving the "Root/Child" form that
// Scene::FindPath takes.
std::string PathOf(const SceneObject& object) {
    std::string path = object.name;
    for (const SceneObject* p = object.Parent(); p; p = p->Parent())
        path = p->name + "/" + path;
    return path;
}

// A component yields its owner; null and objects of other kinds give null.
SceneObject* GetSceneObject(Object* object) {
    if (auto* o = dynamic_cast<SceneObject*>(object))
        return o;
    if (auto* c = dynamic_cast<Component*>(object))
        return &c->Owner();
    return nullptr;
}

const TypeInfo* FindRegisteredType(std::type_index id) {
    return TypeRegistry::Get().Find(id);
}

// Only keys present in data are written, so absent fields keep their values. Reading stops at the
// first error, and fields read before it stay changed.
std::string ReadRecord(const TypeInfo& type, void* self, const nlohmann::json& data, LoadContext& ctx) {
    if (!data.is_object())
        return "expected an object of " + type.name;
    for (auto& [key, value] : data.items()) {
        const FieldInfo* field = type.FindField(key);
        if (!field)
            return "unknown field \"" + key + "\" of " + type.name;
        std::string err;
        try {
            // A codec may let a JSON type mismatch throw; that becomes an ordinary error message
            // here, while other exceptions pass through.
            err = field->read(self, value, ctx);
        } catch (const nlohmann::json::exception&) {
            err = "a value of the wrong type";
        }
        if (!err.empty())
            return key + ": " + err;
    }
    return {};
}

// Null values are kept here, unlike in a template's description, so the record lists every field.
nlohmann::json WriteRecord(const TypeInfo& type, const void* self) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& f : type.fields)
        j[f.name] = f.write(self);
    return j;
}

// Widening 0.1f directly would give 0.10000000149011612. Printing the shortest text that reads
// back as the same float, then parsing it as a double, gives 0.1.
double ShortestDouble(float f) {
    char buf[32];
    // to_chars adds no terminator, but strtod needs one.
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    *r.ptr = '\0';
    return std::strtod(buf, nullptr);
}

std::string AssetPath(const Asset* asset) {
    return asset ? asset->path : std::string();
}

// An unregistered type, or one registered without an instance test, matches no asset.
bool AssetIs(const Asset& asset, std::type_index id) {
    const TypeInfo* t = TypeRegistry::Get().Find(id);
    return t && t->isInstance && t->isInstance(&asset);
}

namespace {
// The map is built on first use, so registrations made during static initialisation work in
// whatever order the files are initialised.
std::map<std::type_index, std::vector<std::pair<std::string, int>>>& enumNames() {
    static std::map<std::type_index, std::vector<std::pair<std::string, int>>> names;
    return names;
}
}  // namespace

void RegisterEnumNames(std::type_index id, std::vector<std::pair<std::string, int>> names) {
    enumNames()[id] = std::move(names);
}

// The pointer leads into the shared map: registering other types leaves it valid, while
// registering the same id again replaces the names behind it.
const std::vector<std::pair<std::string, int>>* EnumNames(std::type_index id) {
    auto it = enumNames().find(id);
    return it == enumNames().end() ? nullptr : &it->second;
}

// out is written only on success.
bool ParseHexColor(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#')
        return false;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return false;
    // Six digits leave alpha at 1. For "#FF8000" the second pair gives 8 * 16 + 0 = 128, so green
    // is 128 / 255, about 0.502.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        unsigned v = 0;
        for (char ch : text.substr(i * 2, 2)) {
            int d = (ch >= '0' && ch <= '9')   ? ch - '0'
                    : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                    : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                               : -1;
            if (d < 0)
                return false;
            v = v * 16 + static_cast<unsigned>(d);
        }
        channels[i] = static_cast<float>(v) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string HexColor(Color c, bool withAlpha) {
    auto byte = [](float f) {
        float clamped = f < 0 ? 0 : (f > 1 ? 1 : f);
        // Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, written as
        // 80.
        return static_cast<unsigned>(clamped * 255.0f + 0.5f);
    };
    char buf[16];
    if (withAlpha)
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    else
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

std::string FieldCodec<Color>::Read(const nlohmann::json& j, Color& out, LoadContext&) {
    if (j.is_string())
        return ParseHexColor(j.get<std::string>(), out) ? "" : "expected a colour like \"#RRGGBB\"";
    if (!j.is_array() || j.size() < 3 || j.size() > 4)
        return "expected a colour";
    // Three numbers leave alpha at 1; array values are taken without clamping.
    float f[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number())
            return "expected a colour";
        f[i] = j[i].get<float>();
    }
    out = {f[0], f[1], f[2], f[3]};
    return {};
}

nlohmann::json FieldCodec<Color>::Write(const Color& v) {
    return HexColor(v, true);
}

// Rotations are written in JSON as Euler angles; out stays untouched when they cannot be read.
std::string FieldCodec<Quat>::Read(const nlohmann::json& j, Quat& out, LoadContext& ctx) {
    Vec3 euler;
    std::string err = FieldCodec<Vec3>::Read(j, euler, ctx);
    if (err.empty())
        out = Quat::Euler(euler);
    return err;
}

nlohmann::json FieldCodec<Quat>::Write(const Quat& v) {
    return FieldCodec<Vec3>::Write(v.EulerAngles());
}

}  // namespace engine
