#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "toolkit/Command.h"
#include "toolkit/CommandArgs.h"

namespace toolkit {

/// A setting of a command type that story files give as KEY=VALUE (or by place, for positional ones).
struct CommandParam {
    std::string name;
    bool positional = false;
    /// Characters bind before everything else, so that portraits can be named after them.
    bool binder = false;
    /// The command means nothing without it: a story line that leaves it out is refused.
    bool required = false;
    /// Returns an error text, empty on success.
    std::function<std::string(Command&, const CommandArg&, BindContext&)> read;
};

/// What the flowchart listing, the parser and the registry know of one command type.
struct CommandInfo {
    /// The registered type name ("Say Animation"); story files write it after @.
    std::string name;
    std::string category;
    std::string help;
    /// A short lower-case form for story files ("music"); empty when there is none.
    std::string keyword;
    /// How story files write a command that the parser builds from its own syntax ("-> BLOCK"); empty for
    /// commands written as @NAME.
    std::string writtenAs;
    std::function<std::unique_ptr<Command>()> create;
    std::vector<CommandParam> params;
    /// Takes the text after ": " (already unescaped); null when the type has none.
    std::function<std::string(Command&, const std::string&, BindContext&)> text;
    /// Takes the line identifier (#ID); null when the type has none.
    std::function<void(Command&, const std::string&)> lineId;

    const CommandParam* FindParam(std::string_view param) const;
};

/// Every command type, by its registered name.
class CommandRegistry {
  public:
    static CommandRegistry& Get();
    CommandInfo& Add(CommandInfo info);
    /// By registered name or keyword.
    const CommandInfo* Find(std::string_view name) const;
    std::vector<const CommandInfo*> All() const;

  private:
    std::vector<std::unique_ptr<CommandInfo>> types_;
};

/// The editor metadata of a command type.
struct CommandMeta {
    std::string name;
    std::string category;
    std::string help;
    std::string keyword;
    std::string writtenAs;
};

/// Registers a command type once, beside its class:
///     const auto registration = RegisterCommand<Wait>({.name = "Wait", .category = "Flow", .help = "..."})
///                                   .Positional("duration", &Wait::duration);
template <class T>
class RegisterCommand {
  public:
    explicit RegisterCommand(CommandMeta meta)
        : info_(CommandRegistry::Get().Add(
              {std::move(meta.name), std::move(meta.category), std::move(meta.help), std::move(meta.keyword),
               std::move(meta.writtenAs), [] { return std::make_unique<T>(); }})) {}

    /// A KEY=VALUE setting.
    template <class M, class C>
    RegisterCommand& Param(std::string name, M C::*member) {
        return Add(std::move(name), member, false);
    }
    /// A setting that may also be given without its key, in the order of declaration.
    template <class M, class C>
    RegisterCommand& Positional(std::string name, M C::*member) {
        return Add(std::move(name), member, true);
    }
    /// The setting added last must be given.
    RegisterCommand& Required() {
        info_.params.back().required = true;
        return *this;
    }
    /// The text after ": ".
    template <class C>
    RegisterCommand& Text(std::string C::*member) {
        info_.text = [member](Command& c, const std::string& text, BindContext&) {
            static_cast<T&>(c).*member = text;
            return std::string();
        };
        return *this;
    }
    /// The line identifier after #.
    template <class C>
    RegisterCommand& LineId(std::string C::*member) {
        info_.lineId = [member](Command& c, const std::string& id) { static_cast<T&>(c).*member = id; };
        return *this;
    }
    const CommandInfo& Info() const { return info_; }

  private:
    template <class M, class C>
    RegisterCommand& Add(std::string name, M C::*member, bool positional) {
        info_.params.push_back({std::move(name), positional, std::is_same_v<M, Character*>, false,
                                [member](Command& c, const CommandArg& arg, BindContext& ctx) {
                                    return ArgCodec<M>::Read(arg, static_cast<T&>(c).*member, ctx);
                                }});
        return *this;
    }
    CommandInfo& info_;
};

}  // namespace toolkit
