#include "app/Harness.h"

#include <unistd.h>
#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

#include "app/AdsFill.h"
#include "app/Backends.h"
#include "app/UiAccess.h"
#include "engine/backend/Backend.h"
#include "engine/backend/NullBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"

namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::pair<std::string, std::string> SplitWord(const std::string& s) {
    std::string t = Trim(s);
    size_t sp = t.find_first_of(" \t");
    if (sp == std::string::npos)
        return {t, ""};
    return {t.substr(0, sp), Trim(t.substr(sp + 1))};
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty())
        return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

long WholeNumber(const std::string& text, const char* what) {
    long v = 0;
    if (!ParseNumber(text, v))
        throw std::invalid_argument(std::string("bad number for ") + what + ": " + text);
    return v;
}

float Number(const std::string& text, const char* what) {
    float v = 0;
    if (!ParseNumber(text, v) || !std::isfinite(v))
        throw std::invalid_argument(std::string("bad number for ") + what + ": " + text);
    return v;
}

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::optional<engine::Key> KeyNamed(const std::string& name) {
    static const std::pair<const char*, engine::Key> kKeys[] = {
        {"space", engine::Key::Space}, {"return", engine::Key::Return},       {"escape", engine::Key::Escape},
        {"left", engine::Key::Left},   {"right", engine::Key::Right},         {"up", engine::Key::Up},
        {"down", engine::Key::Down},   {"backspace", engine::Key::Backspace}, {"tab", engine::Key::Tab}};
    for (auto& [n, k] : kKeys)
        if (name == n)
            return k;
    return std::nullopt;
}

nlohmann::json TreeOf(const engine::SceneObject& o) {
    nlohmann::json j;
    j["name"] = o.name;
    j["active"] = o.ActiveSelf();
    engine::Vec3 p = o.GetTransform().Position();
    j["position"] = {p.x, p.y, p.z};
    nlohmann::json components = nlohmann::json::array();
    for (auto& c : o.Components()) {
        nlohmann::json cj;
        cj["type"] = c->Type().name;
        void* self = c->Type().fromObject(c.get());
        for (auto& f : c->Type().fields)
            cj[f.name] = f.write(self);
        components.push_back(std::move(cj));
    }
    j["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (size_t i = 0; i < o.ChildCount(); ++i)
        children.push_back(TreeOf(*o.Child(i)));
    j["children"] = std::move(children);
    return j;
}

}  // namespace

Harness::Harness(const CommandLine& cl, std::istream& script, std::ostream& out)
    : cl_(cl), script_(script), out_(out) {}

Harness::~Harness() {
    engine_.reset();
    if (logSink_)
        engine::Log::RemoveSink(logSink_);
    if (!tempDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
}

void Harness::Line(const std::string& text) {
    out_ << text << '\n' << std::flush;
}

int Harness::Run() {
    engine::EngineOptions options = cl_.options;
    if (options.settingsPath.empty()) {
        tempDir_ = std::filesystem::temp_directory_path() / ("velbrin-run-" + std::to_string(::getpid()));
        std::filesystem::create_directories(tempDir_);
        options.settingsPath = tempDir_ / "settings.db";
    }
    options.frameDuration = 1.0f / 60.0f;
    // A script plays the same on any day: the clock stands still unless the script or --date sets it.
    if (!options.date)
        options.date = kScriptDate;
    logSink_ = engine::Log::AddSink([this](const std::string& line) { Line("log: " + line); });
    std::string backendError;
    auto backend = MakeBackend(cl_, !cl_.screenshots.empty(), backendError);
    if (!backend) {
        Line("error: " + backendError);
        return 2;
    }
    engine_ = std::make_unique<engine::Engine>(options, std::move(backend));
    if (cl_.adsFill)
        SetAdsFill(*cl_.adsFill);
    engine_->GetScenes().sceneLoaded.Add(engine::Event<engine::Scene&>::Handler::Closure(
        [this](engine::Scene& s) { Line("scene-loaded: " + s.Name()); }));

    std::string text;
    for (int lineNo = 1; !quit_ && std::getline(script_, text); ++lineNo) {
        // A comment is a line of its own: "#" inside a command is part of it ("string #FF0000").
        auto [command, rest] = SplitWord(text);
        if (command.empty() || command[0] == '#')
            continue;
        try {
            Execute(command, rest);
        } catch (const ScriptError& e) {
            Line("error: line " + std::to_string(lineNo) + ": " + e.why);
            return 2;
        } catch (const std::invalid_argument& e) {
            Line("error: line " + std::to_string(lineNo) + ": " + e.what());
            return 2;
        }
    }
    return 0;
}

void Harness::Frames(long n) {
    for (long i = 0; i < n && !engine_->QuitRequested(); ++i)
        engine_->Frame();
}

engine::SceneObject& Harness::Object(const std::string& name) {
    if (name.empty())
        throw ScriptError{"an object name is needed"};
    engine::SceneObject* o = engine_->GetScenes().Find(name);
    if (!o)
        throw ScriptError{"no active object named " + name};
    return *o;
}

engine::Component* Harness::FirstComponent(const std::string& typeName, const std::string& objectName) {
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeName);
    if (!type || type->kind != engine::TypeKind::Component)
        throw ScriptError{"unknown component type " + typeName};
    engine::Component* found = nullptr;
    auto consider = [&](const engine::SceneObject& o) {
        if (found || !o.ActiveInHierarchy())
            return;
        for (auto& c : o.Components()) {
            auto* b = dynamic_cast<engine::Behaviour*>(c.get());
            if (type->isInstance(c.get()) && (!b || b->enabled)) {
                found = c.get();
                return;
            }
        }
    };
    if (objectName.empty())
        engine_->GetScenes().VisitObjects(consider, false);
    else
        consider(Object(objectName));
    if (!found)
        throw ScriptError{"no active " + typeName + (objectName.empty() ? "" : " on " + objectName)};
    return found;
}

void Harness::Click(const std::string& name) {
    engine::SceneObject& o = Object(name);
    auto p = ScreenPointOf(o);
    if (!p)
        throw ScriptError{name + " has no place on screen"};
    engine::Input& input = engine_->GetInput();
    input.Inject({.kind = engine::InputEvent::Kind::PointerDown, .position = *p});
    input.Inject({.kind = engine::InputEvent::Kind::PointerUp, .position = *p});
    Frames(1);
}

void Harness::Drag(engine::SceneObject& o, float dx, float dy, long steps) {
    if (steps < 1)
        throw ScriptError{"a drag needs at least one step"};
    auto start = ScreenPointOf(o);
    if (!start)
        throw ScriptError{o.name + " has no place on screen"};
    engine::Input& input = engine_->GetInput();
    input.Inject({.kind = engine::InputEvent::Kind::PointerDown, .position = *start});
    Frames(1);
    for (long i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        input.Inject({.kind = engine::InputEvent::Kind::PointerMove,
                      .position = {start->x + dx * t, start->y + dy * t}});
        Frames(1);
    }
    input.Inject({.kind = engine::InputEvent::Kind::PointerUp, .position = {start->x + dx, start->y + dy}});
    Frames(1);
}

void Harness::PrintField(const std::string& spec, const std::string& objectName) {
    size_t dot = spec.find('.');
    if (dot == std::string::npos)
        throw ScriptError{"expected TYPE.FIELD"};
    engine::Component* c = FirstComponent(spec.substr(0, dot), objectName);
    const engine::FieldInfo* f = c->Type().FindField(spec.substr(dot + 1));
    if (!f)
        throw ScriptError{c->Type().name + " has no field " + spec.substr(dot + 1)};
    Line("field " + spec + " = " + f->write(c->Type().fromObject(c)).dump());
}

void Harness::Call(const std::string& spec, const std::string& argument) {
    size_t dot = spec.find('.');
    if (dot == std::string::npos)
        throw ScriptError{"expected TYPE.METHOD"};
    engine::Component* c = FirstComponent(spec.substr(0, dot), "");
    const engine::MethodInfo* m = c->Type().FindMethod(spec.substr(dot + 1));
    if (!m)
        throw ScriptError{c->Type().name + " has no method " + spec.substr(dot + 1)};
    engine::Value arg;
    switch (m->argument) {
        case 0:
            break;
        case 1:
            if (argument != "true" && argument != "false")
                throw ScriptError{"expected true or false"};
            arg = argument == "true";
            break;
        case 2:
            arg = static_cast<int>(WholeNumber(argument, "the argument"));
            break;
        case 3:
            arg = Number(argument, "the argument");
            break;
        case 4:
            arg = argument;
            break;
        default:
            arg = engine::Ref<engine::SceneObject>(&Object(argument));
    }
    engine::Value result;
    engine::InvokeMethod(*c, c->Type(), m->name, arg, &result);
    if (result.index() != 0)
        Line("result " + spec + " = " + engine::ToString(result));
}

void Harness::Print(const std::string& what, const std::string& rest) {
    if (what == "settings") {
        static const char* kinds[] = {"", "int", "float", "string"};
        for (auto& e : engine_->GetSettings().All())
            Line("setting " + e.key + " " + kinds[static_cast<int>(e.kind)] + " " + e.value);
    } else if (what == "scenes") {
        engine::Scene* active = engine_->GetScenes().ActiveScene();
        for (engine::Scene* s : engine_->GetScenes().LoadedScenes())
            Line("scene " + s->Name() + " index=" + std::to_string(s->BuildIndex()) +
                 " active=" + (s == active ? "yes" : "no"));
    } else if (what == "tree") {
        nlohmann::json j = nlohmann::json::array();
        if (!rest.empty()) {
            j = TreeOf(Object(rest));
        } else {
            for (engine::Scene* s : engine_->GetScenes().LoadedScenes())
                for (auto& root : s->Roots())
                    j.push_back(TreeOf(*root));
            for (auto& root : engine_->GetScenes().KeptScene().Roots())
                j.push_back(TreeOf(*root));
        }
        Line(j.dump(2));
    } else if (what == "text") {
        // A button's label sits on a child, so the first display below NAME counts when NAME has none.
        std::string shown;
        bool found = false;
        Object(rest).Visit(
            [&](const engine::SceneObject& o) {
                for (const char* display : {"Text", "RichText", "InputField"}) {
                    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(display);
                    if (found || !type)
                        continue;
                    for (auto& c : o.Components()) {
                        if (!type->isInstance(c.get()))
                            continue;
                        nlohmann::json v = type->FindField("text")->write(type->fromObject(c.get()));
                        shown = v.is_string() ? v.get<std::string>() : v.dump();
                        found = true;
                        break;
                    }
                }
            },
            false);
        if (!found)
            throw ScriptError{rest + " has no text display"};
        Line("text " + rest + " = " + Escape(shown));
    } else if (what == "selected") {
        Line("selected " + SelectedName());
        Line("first-selected " + FirstSelectedName());
    } else if (what == "field") {
        auto [spec, objectName] = SplitWord(rest);
        PrintField(spec, objectName);
    } else {
        throw ScriptError{"unknown print: " + what};
    }
}

void Harness::Execute(const std::string& command, const std::string& rest) {
    engine::Device& device = engine_->GetDevice();
    std::vector<std::string> w = Words(rest);
    auto need = [&](size_t n) {
        if (w.size() < n)
            throw ScriptError{command + ": missing arguments"};
    };
    if (command == "device") {
        need(2);
        if (w[0] == "language") {
            auto lang = engine::LanguageFromName(w[1]);
            device.SetLanguage(lang.value_or(engine::SystemLanguage::Unknown));
        } else if (w[0] == "date") {
            if (!device.SetDate(SplitWord(rest).second))
                throw ScriptError{"bad date, expected YYYY-MM-DD HH:MM"};
        } else if (w[0] == "seed") {
            device.Seed(static_cast<uint64_t>(WholeNumber(w[1], "the seed")));
        } else {
            throw ScriptError{"unknown device setting " + w[0]};
        }
    } else if (command == "ads") {
        need(2);
        if (w[0] != "fill")
            throw ScriptError{"ads fill 0..1"};
        float fill = Number(w[1], "the fill rate");
        if (fill < 0 || fill > 1)
            throw ScriptError{"the fill rate is 0..1"};
        SetAdsFill(fill);
    } else if (command == "store") {
        need(1);
        if (w[0] != "google" && w[0] != "other")
            throw ScriptError{"store is google or other"};
        device.SetStore(w[0]);
    } else if (command == "settings") {
        need(2);
        engine::Settings& s = engine_->GetSettings();
        auto [verb, afterVerb] = SplitWord(rest);
        auto [key, afterKey] = SplitWord(afterVerb);
        if (verb == "delete") {
            s.DeleteKey(key);
        } else if (verb == "set") {
            auto [kind, value] = SplitWord(afterKey);
            if (kind == "int")
                s.SetInt(key, static_cast<int>(WholeNumber(value, "the value")));
            else if (kind == "float")
                s.SetFloat(key, Number(value, "the value"));
            else if (kind == "string")
                s.SetString(key, value);
            else
                throw ScriptError{"settings set KEY int|float|string VALUE"};
        } else {
            throw ScriptError{"settings set|delete"};
        }
    } else if (command == "start" || command == "load") {
        engine::SceneManager& scenes = engine_->GetScenes();
        std::string target = command == "start" ? "0" : Trim(rest);
        if (target.empty())
            throw ScriptError{"load NAME|INDEX"};
        long index = 0;
        if (ParseNumber(target, index)) {
            if (index < 0 || index >= static_cast<long>(scenes.BuildList().size()))
                throw ScriptError{"no scene at build index " + target};
            scenes.LoadScene(static_cast<int>(index));
        } else {
            if (scenes.BuildIndexOf(target) < 0)
                throw ScriptError{"no scene named " + target + " in the build list"};
            scenes.LoadScene(target);
        }
        Frames(1);
    } else if (command == "frames") {
        need(1);
        Frames(WholeNumber(w[0], "frames"));
    } else if (command == "seconds") {
        need(1);
        double seconds = Number(w[0], "seconds");
        double target = engine_->UnscaledNow() + seconds - 1e-6;
        while (engine_->UnscaledNow() < target && !engine_->QuitRequested())
            engine_->Frame();
    } else if (command == "dt") {
        need(1);
        float dt = Number(w[0], "dt");
        if (dt <= 0)
            throw ScriptError{"dt must be positive"};
        engine_->SetFrameDuration(dt);
    } else if (command == "wait") {
        need(1);
        long limit = w.size() > 1 ? WholeNumber(w[1], "frames") : 600;
        for (long i = 0; !engine_->GetScenes().Find(w[0]); ++i) {
            if (i == limit)
                throw ScriptError{"no active object named " + w[0] + " after " + std::to_string(limit) +
                                  " frames"};
            Frames(1);
        }
    } else if (command == "click") {
        Click(Trim(rest));
    } else if (command == "drag") {
        need(3);
        Drag(Object(w[0]), Number(w[1], "dx"), Number(w[2], "dy"),
             w.size() > 3 ? WholeNumber(w[3], "steps") : 10);
    } else if (command == "dragto") {
        need(2);
        engine::SceneObject& from = Object(w[0]);
        auto a = ScreenPointOf(from);
        auto b = ScreenPointOf(Object(w[1]));
        if (!a || !b)
            throw ScriptError{"no place on screen"};
        Drag(from, b->x - a->x, b->y - a->y, w.size() > 2 ? WholeNumber(w[2], "steps") : 10);
    } else if (command == "type") {
        auto [name, text] = SplitWord(rest);
        if (!TypeInto(Object(name), text))
            throw ScriptError{name + " has no input field"};
        Frames(1);
    } else if (command == "key") {
        need(1);
        auto key = KeyNamed(w[0]);
        if (!key)
            throw ScriptError{"unknown key " + w[0]};
        engine_->GetInput().Inject({.kind = engine::InputEvent::Kind::KeyDown, .key = *key});
        engine_->GetInput().Inject({.kind = engine::InputEvent::Kind::KeyUp, .key = *key});
    } else if (command == "call") {
        auto [spec, arg] = SplitWord(rest);
        Call(spec, arg);
    } else if (command == "screenshot") {
        if (cl_.screenshots.empty())
            throw ScriptError{"screenshot needs --screenshots DIR"};
        auto file = engine::PathInside(cl_.screenshots, Trim(rest));
        if (!file)
            throw ScriptError{"screenshot FILE must stay inside the screenshots folder"};
        std::filesystem::create_directories(file->parent_path());
        std::string error;
        if (!engine_->GetBackend().Screenshot(*file, error))
            throw ScriptError{error};
        Line("screenshot " + file->string());
    } else if (command == "print") {
        auto [what, more] = SplitWord(rest);
        Print(what, more);
    } else if (command == "quit") {
        quit_ = true;
    } else {
        throw ScriptError{"unknown command " + command};
    }
}
