/*
 * Turns a live object and its subtree into the JSON description held by a template. TemplateOf
 * works out the root's path and Describe walks the subtree with it, writing components through
 * their reflected fields. Relocate then rewrites path strings in the written values, so that they
 * lead into the copy instead of the original.
 */
#include "engine/scene/ObjectCopy.h"

#include <string>

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// An object path inside the original's subtree becomes a path relative to the copy's root.
void Relocate(nlohmann::json& value, const std::string& rootPath) {
    if (value.is_array()) {
        for (auto& v : value)
            Relocate(v, rootPath);
        return;
    }
    if (!value.is_string())
        return;
    const std::string& s = value.get_ref<const std::string&>();
    // With the root "Level/Door", "Level/Door" becomes "." and "Level/Door/Handle" becomes
    // "Handle"; "Level/Doorway" stays, since no slash follows the prefix.
    if (s == rootPath)
        value = ".";
    else if (s.size() > rootPath.size() && s.compare(0, rootPath.size(), rootPath) == 0 &&
             s[rootPath.size()] == '/')
        value = s.substr(rootPath.size() + 1);
}

nlohmann::json Describe(const SceneObject& o, const std::string& rootPath) {
    const Transform& t = o.GetTransform();
    nlohmann::json j{{"name", o.name}, {"active", o.ActiveSelf()}};
    j["position"] = FieldCodec<Vec3>::Write(t.localPosition);
    j["rotation"] = FieldCodec<Quat>::Write(t.localRotation);
    j["scale"] = FieldCodec<Vec3>::Write(t.localScale);
    nlohmann::json components = nlohmann::json::array();
    for (auto& c : o.Components()) {
        nlohmann::json cj{{"type", c->Type().name}};
        // Field writers cast this void pointer straight back to the registered type, so it has to
        // come from fromObject and not from the Component address.
        const void* self = c->Type().fromObject(c.get());
        for (const FieldInfo& f : c->Type().fields) {
            nlohmann::json v = f.write(self);
            Relocate(v, rootPath);
            if (!v.is_null())
                cj[f.name] = std::move(v);
        }
        components.push_back(std::move(cj));
    }
    j["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    // Children get the same rootPath, not their own, so paths found at any depth are relative to
    // the copy's root.
    for (size_t i = 0; i < o.ChildCount(); ++i)
        children.push_back(Describe(*o.Child(i), rootPath));
    j["children"] = std::move(children);
    return j;
}

}  // namespace

std::shared_ptr<Template> TemplateOf(const SceneObject& original) {
    auto t = std::make_shared<Template>();
    t->path = "copy of " + PathOf(original);
    t->object = Describe(original, PathOf(original));
    return t;
}

}  // namespace engine
