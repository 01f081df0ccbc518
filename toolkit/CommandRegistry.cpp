/*
 * Keeps the process-wide list of command types and finds them by name or keyword. Entries are held
 * by pointer, so the references that Add returns stay valid while the list grows.
 */
#include "toolkit/CommandRegistry.h"

#include "engine/core/Assert.h"

namespace toolkit {

const CommandParam* CommandInfo::FindParam(std::string_view param) const {
    for (auto& p : params)
        if (p.name == param)
            return &p;
    return nullptr;
}

CommandRegistry& CommandRegistry::Get() {
    // Built on the first call, so static registrations in other source files can use it whatever
    // order they run in.
    static CommandRegistry registry;
    return registry;
}

CommandInfo& CommandRegistry::Add(CommandInfo info) {
    VELBRIN_ASSERT(!Find(info.name) && "a command type is registered once");
    types_.push_back(std::make_unique<CommandInfo>(std::move(info)));
    return *types_.back();
}

const CommandInfo* CommandRegistry::Find(std::string_view name) const {
    // Without the empty test, an empty name would match a type that has no keyword.
    for (auto& t : types_)
        if (t->name == name || (!t->keyword.empty() && t->keyword == name))
            return t.get();
    return nullptr;
}

std::vector<const CommandInfo*> CommandRegistry::All() const {
    std::vector<const CommandInfo*> all;
    for (auto& t : types_)
        all.push_back(t.get());
    return all;
}

}  // namespace toolkit
