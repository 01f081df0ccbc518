#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Ref.h"
#include "toolkit/SourcePos.h"

namespace engine {
class Asset;
class Assets;
class AudioClip;
class AudioMixer;
class Services;
class Sprite;
}  // namespace engine

namespace toolkit {

class Character;
class Flowchart;
class Variable;

/// One argument as a story file wrote it.
struct CommandArg {
    /// Unquoted and unescaped; "true" for a key given without a value.
    std::string text;
    bool quoted = false;
    SourcePos pos;
};

/// What binding arguments to a command may need.
struct BindContext {
    Flowchart& flowchart;
    /// Null: assets are not loaded (pictures, clips and mixers stay empty).
    engine::Assets* assets = nullptr;
    /// The character bound last on this command, for portraits given by name.
    Character* character = nullptr;

    /// Null with an error text when the asset does not load.
    std::shared_ptr<engine::Asset> LoadAsset(std::string_view path, std::string& error) const;
};

/// An object of the scene named by its path ("Canvas/Panel"), found when it is first needed.
template <class T>
struct SceneRef {
    std::string path;
    engine::Ref<T> cached;
    explicit operator bool() const { return !path.empty(); }
};

/// Finds the component of type T on the object at path in the loaded scenes; null when there is none.
template <class T>
T* Resolve(SceneRef<T>& ref, const engine::Services& services);
engine::Object* ResolvePath(const engine::Services& services, std::string_view path,
                            bool (*isInstance)(const engine::Object*));

/// Reads one argument into a command's setting. Specialise it for further setting types.
template <class T>
struct ArgCodec;

template <>
struct ArgCodec<bool> {
    static std::string Read(const CommandArg& a, bool& out, BindContext&);
};
template <>
struct ArgCodec<int> {
    static std::string Read(const CommandArg& a, int& out, BindContext&);
};
template <>
struct ArgCodec<float> {
    static std::string Read(const CommandArg& a, float& out, BindContext&);
};
template <>
struct ArgCodec<std::string> {
    static std::string Read(const CommandArg& a, std::string& out, BindContext&);
};
template <>
struct ArgCodec<Character*> {
    static std::string Read(const CommandArg& a, Character*& out, BindContext& ctx);
};
template <>
struct ArgCodec<Variable*> {
    static std::string Read(const CommandArg& a, Variable*& out, BindContext& ctx);
};
/// A path below the content folder, or for pictures also a portrait name of the character bound before.
template <>
struct ArgCodec<std::shared_ptr<engine::Sprite>> {
    static std::string Read(const CommandArg& a, std::shared_ptr<engine::Sprite>& out, BindContext& ctx);
};
template <>
struct ArgCodec<std::shared_ptr<engine::AudioClip>> {
    static std::string Read(const CommandArg& a, std::shared_ptr<engine::AudioClip>& out, BindContext& ctx);
};
template <>
struct ArgCodec<std::shared_ptr<engine::AudioMixer>> {
    static std::string Read(const CommandArg& a, std::shared_ptr<engine::AudioMixer>& out, BindContext& ctx);
};
template <class T>
struct ArgCodec<SceneRef<T>> {
    static std::string Read(const CommandArg& a, SceneRef<T>& out, BindContext&) {
        if (a.text.empty())
            return "expected the path of a scene object";
        out.path = a.text;
        return {};
    }
};

template <class T>
T* Resolve(SceneRef<T>& ref, const engine::Services& services) {
    if (ref.path.empty())
        return nullptr;
    if (!ref.cached)
        ref.cached = static_cast<T*>(ResolvePath(services, ref.path, [](const engine::Object* o) {
            return dynamic_cast<const T*>(o) != nullptr;
        }));
    return ref.cached.Get();
}

}  // namespace toolkit
