/*
 * Builds small UI scenes from JSON text and runs them in a headless engine for the UI tests. The
 * string helpers nest into each other to give the root objects, and UiScene wraps those into a
 * scene file, loads it and looks up objects by path. Input is queued first and handled when a
 * frame runs; some helpers run that frame themselves. Clicks bound to CallLog end up in one static
 * list that tests read back.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace ui_test {

/// Records what scene bindings call: put it on an object and bind "CallLog.Say" with an argument.
class CallLog : public engine::Behaviour {
  public:
    // One list serves every CallLog in the process and is not emptied by a new scene, so a test
    // must clear it before counting.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    void Say(std::string s) { Calls().push_back(std::move(s)); }
};

/// A "onClick" binding that logs the text.
inline std::string ClickSays(const std::string& text) {
    // The text is pasted in without escaping, so a quote or backslash in it would break the JSON.
    // The target is the object made by LogObject, which must be in the same scene.
    return R"("onClick": [{"target": "Log", "type": "CallLog", "method": "Say", "argument": ")" + text +
           R"("}])";
}

/// The root object that carries the CallLog.
inline std::string LogObject() {
    return R"({"name": "Log", "components": [{"type": "CallLog"}]})";
}

/// A JSON object of a UI element: a RectTransform with the given fields plus more components.
inline std::string Element(const std::string& name, const std::string& rect,
                           const std::string& components = "", const std::string& children = "",
                           bool active = true) {
    // Each argument is a bare comma-separated list: rect holds fields without braces, components
    // and children hold whole objects. Leading commas are added here only for parts that aren't
    // empty.
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "RectTransform")" + (rect.empty() ? "" : ", " + rect) + "}" +
           (components.empty() ? "" : ", " + components) + R"(], "children": [)" + children + "]}";
}

/// A root canvas holding children.
inline std::string CanvasObject(const std::string& name, const std::string& children,
                                const std::string& canvasFields = "") {
    return Element(name, "", R"({"type": "Canvas")" + (canvasFields.empty() ? "" : ", " + canvasFields) + "}",
                   children);
}

/// A headless engine running one scene made of the given root objects.
class UiScene {
  public:
    // Several root objects are passed as one string with commas between them.
    explicit UiScene(const std::string& objects, engine::Vec2 screen = {720, 1280})
        : engine_(
              testing_support::TestEngine::Files{{"build.json", R"({"scenes": ["Main"]})"},
                                                 {"scenes/Main.json", "{\"objects\": [" + objects + "]}"}},
              {}, screen) {
        // Cleared before loading, so the log printed for a missing object holds only lines from
        // this scene.
        engine::Log::Clear();
        engine_->GetScenes().LoadScene("Main");
        // Objects have had two frames before the test's first line, so start-up work of those
        // frames is already done.
        engine_.Frames(2);
    }

    engine::Engine* operator->() { return engine_.operator->(); }
    testing_support::TestEngine& Engine() { return engine_; }
    engine::EventSystem& UI() { return engine_->GetUI(); }
    void Frames(int n) { engine_.Frames(n); }

    // Returns a reference and so has nothing to give for a missing path: it reports the log and
    // aborts, which ends the whole test program, not just one test. Inactive objects are found
    // too.
    engine::SceneObject& operator[](std::string_view path) {
        engine::Scene* scene = engine_->GetScenes().ActiveScene();
        engine::SceneObject* o = scene ? scene->FindPath(path) : nullptr;
        if (!o) {
            std::string log;
            for (auto& line : engine::Log::Lines())
                log += line + "\n";
            ADD_FAILURE() << "no object " << path << "; log:\n" << log;
            std::abort();
        }
        return *o;
    }
    template <class T>
    T& Get(std::string_view path) {
        T* c = (*this)[path].GetComponent<T>();
        if (!c) {
            ADD_FAILURE() << path << " lacks the component";
            std::abort();
        }
        return *c;
    }
    engine::Rect RectOf(std::string_view path) {
        // Laying out first makes the rectangle reflect changes made since the last frame.
        UI().Layout();
        return Get<engine::RectTransform>(path).ScreenRect();
    }

    /// Queues events for the next frame; Frames runs them.
    void Inject(engine::InputEvent::Kind kind, engine::Vec2 at = {}, int pointer = 0) {
        engine_->GetInput().Inject({.kind = kind, .position = at, .pointer = pointer});
    }
    // Press and release fall in the same frame, so the key is never held across frames. Events
    // queued earlier by Inject run in that frame as well.
    void Key(engine::Key key) {
        engine_->GetInput().Inject({.kind = engine::InputEvent::Kind::KeyDown, .key = key});
        engine_->GetInput().Inject({.kind = engine::InputEvent::Kind::KeyUp, .key = key});
        Frames(1);
    }
    void Type(const std::string& text) {
        engine_->GetInput().Inject({.kind = engine::InputEvent::Kind::Text, .text = text});
        Frames(1);
    }
    // Down and up share one point and one frame, with no move between them.
    void Tap(engine::Vec2 at, int pointer = 0) {
        Inject(engine::InputEvent::Kind::PointerDown, at, pointer);
        Inject(engine::InputEvent::Kind::PointerUp, at, pointer);
        Frames(1);
    }

  private:
    testing_support::TestEngine engine_;
};

}  // namespace ui_test
