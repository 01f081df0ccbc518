/*
 * Turns story file arguments into typed command settings and finds scene objects by path. Each
 * reader returns an error text, empty on success, and hands the value back through out. The
 * character reader also leaves its result in the context, where the sprite reader looks up bare
 * portrait names, so a character has to be bound before its portraits. Asset readers share
 * ReadAsset, while scene references keep only their path until Resolve calls ResolvePath.
 */
#include "toolkit/CommandArgs.h"

#include <charconv>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "toolkit/Character.h"
#include "toolkit/Flowchart.h"

namespace toolkit {

namespace {

// Without an asset store this succeeds and leaves out untouched, so arguments can be bound without
// loading anything. An empty path is refused in either case, because it is tested first.
template <class A>
std::string ReadAsset(const CommandArg& a, std::shared_ptr<A>& out, BindContext& ctx, const char* what) {
    if (a.text.empty())
        return std::string("expected the path of ") + what;
    if (!ctx.assets)
        return {};
    std::string error;
    auto asset = ctx.LoadAsset(a.text, error);
    if (!asset)
        return error;
    // The cast gives null when the asset loaded but is of another type, which is reported apart
    // from a failed load.
    out = std::dynamic_pointer_cast<A>(asset);
    if (!out)
        return "\"" + a.text + "\" is not " + what;
    return {};
}

// Accepts a null object, so ResolvePath can pass a failed lookup straight in. When several
// components match, the first one wins.
engine::Object* ComponentOn(engine::SceneObject* o, bool (*isInstance)(const engine::Object*)) {
    if (!o)
        return nullptr;
    for (auto& c : o->Components())
        if (isInstance(c.get()))
            return c.get();
    return nullptr;
}

}  // namespace

std::shared_ptr<engine::Asset> BindContext::LoadAsset(std::string_view path, std::string& error) const {
    if (!assets) {
        error = "assets are not loaded";
        return nullptr;
    }
    return assets->Load(path, error);
}

// Searches the loaded scenes in order, then the kept scene, then asks the scene manager. An object
// at the path without a matching component does not end the search. The type test comes in as a
// function pointer, so this code need not be a template.
engine::Object* ResolvePath(const engine::Services& services, std::string_view path,
                            bool (*isInstance)(const engine::Object*)) {
    auto& scenes = services.GetScenes();
    for (engine::Scene* s : scenes.LoadedScenes())
        if (auto* found = ComponentOn(s->FindPath(path), isInstance))
            return found;
    if (auto* found = ComponentOn(scenes.KeptScene().FindPath(path), isInstance))
        return found;
    return ComponentOn(scenes.Find(path), isInstance);
}

std::string ArgCodec<bool>::Read(const CommandArg& a, bool& out, BindContext&) {
    if (a.text != "true" && a.text != "false")
        return "expected true or false, not \"" + a.text + "\"";
    out = a.text == "true";
    return {};
}

std::string ArgCodec<int>::Read(const CommandArg& a, int& out, BindContext&) {
    // from_chars accepts a minus sign but no plus, so a leading plus is stepped over: "+5" reads
    // as 5.
    const char* begin = a.text.data() + (!a.text.empty() && a.text[0] == '+');
    const char* end = a.text.data() + a.text.size();
    auto [p, ec] = std::from_chars(begin, end, out);
    // The whole text must be used up: "12px" stops at p and is refused, although out already holds
    // 12. A number too large for int comes back as an error code.
    if (ec != std::errc() || p != end || a.text.empty())
        return "expected a whole number, not \"" + a.text + "\"";
    return {};
}

std::string ArgCodec<float>::Read(const CommandArg& a, float& out, BindContext&) {
    const char* end = a.text.data() + a.text.size();
    auto [p, ec] = std::from_chars(a.text.data(), end, out);
    if (ec != std::errc() || p != end || a.text.empty())
        return "expected a number, not \"" + a.text + "\"";
    return {};
}

std::string ArgCodec<std::string>::Read(const CommandArg& a, std::string& out, BindContext&) {
    out = a.text;
    return {};
}

std::string ArgCodec<Character*>::Read(const CommandArg& a, Character*& out, BindContext& ctx) {
    out = ctx.flowchart.FindCharacter(a.text);
    if (!out)
        return "unknown character \"" + a.text + "\"";
    // Set only on success, so an unknown name keeps the character bound earlier.
    ctx.character = out;
    return {};
}

std::string ArgCodec<Variable*>::Read(const CommandArg& a, Variable*& out, BindContext& ctx) {
    // Needs at least one character after the $, which is cut off for the lookup: "$n" finds n.
    if (a.text.size() < 2 || a.text[0] != '$')
        return "expected a variable ($NAME)";
    out = ctx.flowchart.GetVariable(std::string_view(a.text).substr(1));
    if (!out)
        return "unknown variable " + a.text;
    return {};
}

std::string ArgCodec<std::shared_ptr<engine::Sprite>>::Read(const CommandArg& a,
                                                            std::shared_ptr<engine::Sprite>& out,
                                                            BindContext& ctx) {
    // Without a slash or a dot the text is a portrait name: "happy" is looked up on the bound
    // character, while "happy.png" is loaded as a path.
    if (a.text.find('/') == std::string::npos && a.text.find('.') == std::string::npos) {
        if (!ctx.character)
            return "portrait \"" + a.text + "\" needs a character before it";
        const Character::Portrait* p = ctx.character->FindPortrait(a.text);
        if (!p)
            return ctx.character->id + " has no portrait \"" + a.text + "\"";
        // This may be empty when pictures were not loaded, and still counts as success.
        out = p->sprite;
        return {};
    }
    return ReadAsset(a, out, ctx, "a picture");
}

std::string ArgCodec<std::shared_ptr<engine::AudioClip>>::Read(const CommandArg& a,
                                                               std::shared_ptr<engine::AudioClip>& out,
                                                               BindContext& ctx) {
    return ReadAsset(a, out, ctx, "a sound");
}

std::string ArgCodec<std::shared_ptr<engine::AudioMixer>>::Read(const CommandArg& a,
                                                                std::shared_ptr<engine::AudioMixer>& out,
                                                                BindContext& ctx) {
    return ReadAsset(a, out, ctx, "an audio mixer");
}

}  // namespace toolkit
