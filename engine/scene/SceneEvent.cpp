/*
 * Turns the handler lists of scene files into EventBinding records, calls them by name through the
 * type registry and writes them back as JSON. Type and method names are checked while reading, but
 * an argument can name an object that is not built yet, so that part is finished by a fixup which
 * the load context runs later. Such a fixup writes through a pointer into the binding vector,
 * whose elements must therefore stay in place until it has run.
 */
#include "engine/scene/SceneEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Asks only the first component that is an instance of the named type: if the method cannot be
// invoked on it, the loop ends and later components of that type are not tried. A failure is
// logged and returned as false, so SceneEvent::Invoke goes on with the next binding.
bool InvokeBinding(const EventBinding& b) {
    SceneObject* target = b.target.Get();
    if (!target) {
        Log::Warning("Event binding " + b.type + "." + b.method + " has no target");
        return false;
    }
    const TypeInfo* type = TypeRegistry::Get().Find(b.type);
    if (type && type->kind == TypeKind::Component) {
        for (auto& c : target->Components()) {
            if (!type->isInstance(c.get()))
                continue;
            if (InvokeMethod(*c, *type, b.method, b.argument))
                return true;
            break;
        }
    }
    Log::Warning("Event binding " + b.type + "." + b.method + " not found on " + target->name);
    return false;
}

namespace {

// Integers are tested before numbers in general because is_number also holds for them: 3 is stored
// as an int, 3.0 as a float.
std::string ReadArgument(const nlohmann::json& j, Value& out, LoadContext& ctx) {
    if (j.is_null())
        out = std::monostate{};
    else if (j.is_boolean())
        out = j.get<bool>();
    else if (j.is_number_integer())
        out = j.get<int>();
    else if (j.is_number())
        out = j.get<float>();
    else if (j.is_string())
        out = j.get<std::string>();
    else if (j.is_object() && j.contains("object") && j["object"].is_string()) {
        std::string path = j["object"].get<std::string>();
        // The bindings' storage is reserved up front, so out stays in place until the objects exist.
        Value* target = &out;
        // The path is captured by value so the fixup does not depend on the JSON; ctx is captured
        // by reference and must outlive the fixup.
        ctx.Defer([path, target, &ctx]() -> std::string {
            SceneObject* o = ctx.FindObject(path);
            if (!o)
                return "no object at \"" + path + "\"";
            *target = Ref<SceneObject>(o);
            return {};
        });
    } else {
        return "argument must be a bool, number, text or {\"object\": path}";
    }
    return {};
}

}  // namespace

std::string ReadBindings(const nlohmann::json& j, std::vector<EventBinding>& out, LoadContext& ctx) {
    if (!j.is_array())
        return "expected a list of bindings";
    out.clear();
    // One reservation for the whole list keeps emplace_back from reallocating, which would leave
    // the addresses held by fixups dangling.
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& b = j[i];
        std::string where = "[" + std::to_string(i) + "]: ";
        if (!b.is_object() || !b.contains("target") || !b.contains("type") || !b.contains("method"))
            return where + "a binding needs \"target\", \"type\" and \"method\"";
        out.emplace_back();
        EventBinding& binding = out.back();
        std::string err = FieldCodec<Ref<SceneObject>>::Read(b["target"], binding.target, ctx);
        if (err.empty())
            err = FieldCodec<std::string>::Read(b["type"], binding.type, ctx);
        if (err.empty())
            err = FieldCodec<std::string>::Read(b["method"], binding.method, ctx);
        if (!err.empty())
            return where + err;
        const TypeInfo* type = TypeRegistry::Get().Find(binding.type);
        if (!type)
            return where + "unknown component type \"" + binding.type + "\"";
        if (!type->FindMethod(binding.method))
            return where + binding.type + " has no method \"" + binding.method + "\"";
        if (b.contains("argument")) {
            err = ReadArgument(b["argument"], binding.argument, ctx);
            // A bad argument in the third binding is reported as "[2]: argument: " and then the
            // reason.
            if (!err.empty())
                return err.insert(0, where + "argument: ");
        }
    }
    return {};
}

nlohmann::json WriteBindings(const std::vector<EventBinding>& bindings) {
    nlohmann::json a = nlohmann::json::array();
    for (auto& b : bindings) {
        nlohmann::json j{{"target", FieldCodec<Ref<SceneObject>>::Write(b.target)},
                         {"type", b.type},
                         {"method", b.method}};
        // Index 0 is what a default-constructed variant holds, so a binding read without an
        // argument is written without the key again.
        if (b.argument.index() != 0) {
            if (auto* r = std::get_if<Ref<SceneObject>>(&b.argument))
                j["argument"] = {{"object", FieldCodec<Ref<SceneObject>>::Write(*r)}};
            else if (auto* s = std::get_if<std::string>(&b.argument))
                j["argument"] = *s;
            else if (auto* i = std::get_if<int>(&b.argument))
                j["argument"] = *i;
            else if (auto* f = std::get_if<float>(&b.argument))
                j["argument"] = *f;
            else if (auto* bo = std::get_if<bool>(&b.argument))
                j["argument"] = *bo;
        }
        a.push_back(std::move(j));
    }
    return a;
}

}  // namespace engine
