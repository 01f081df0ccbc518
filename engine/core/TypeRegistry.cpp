/*
 * Keeps the process-wide list of registered types and calls their methods by name. Reflect adds an
 * entry and fills it in afterwards; lookups are linear scans that return the first match, so an
 * earlier registration hides a later one of the same name or id.
 */
#include "engine/core/TypeRegistry.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (auto& f : fields)
        if (f.name == field)
            return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (auto& m : methods)
        if (m.name == method)
            return &m;
    return nullptr;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index id) {
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->id = id;
    // Each entry has its own allocation, so the reference returned here stays valid while the
    // vector grows.
    types_.push_back(std::move(info));
    return *types_.back();
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    for (auto& t : types_)
        if (t->name == name)
            return t.get();
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index id) const {
    for (auto& t : types_)
        if (t->id == id)
            return t.get();
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    for (auto& t : types_)
        all.push_back(t.get());
    return all;
}

bool InvokeMethod(Object& target, const TypeInfo& type, std::string_view method, const Value& argument,
                  Value* result) {
    const MethodInfo* m = type.FindMethod(method);
    if (!m || !type.fromObject)
        return false;
    // Kinds 1 to 3 (bool, int, float) stand in for one another, so an int method accepts a float;
    // an empty Value does not fit a method with a parameter.
    if (m->argument != 0 && m->argument != argument.index()) {
        bool numeric =
            (m->argument >= 1 && m->argument <= 3) && (argument.index() >= 1 && argument.index() <= 3);
        if (!numeric)
            return false;
    }
    // fromObject casts without a check, so target must be an instance of type.
    Value r = m->invoke(type.fromObject(&target), argument);
    if (result)
        *result = std::move(r);
    return true;
}

}  // namespace engine
