/*
 * Passes the harness's questions to the engine's input and UI systems, and turns an empty
 * selection into a printable name.
 */
#include "app/UiAccess.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

std::optional<engine::Vec2> ScreenPointOf(engine::Engine& engine, const engine::SceneObject& object) {
    return engine.GetInput().ScreenPointOf(object);
}

std::string SelectedName(engine::Engine& engine) {
    engine::SceneObject* o = engine.GetUI().CurrentSelected();
    return o ? o->name : "none";
}

std::string FirstSelectedName(engine::Engine& engine) {
    engine::SceneObject* o = engine.GetUI().firstSelected.Get();
    return o ? o->name : "none";
}

bool TypeInto(engine::Engine& engine, engine::SceneObject& object, const std::string& text) {
    auto* field = object.GetComponent<engine::InputField>();
    if (!field)
        return false;
    // The field is selected only once it is known to exist, so a call that returns false leaves
    // the selection as it was.
    engine.GetUI().SetSelectedGameObject(&object);
    field->Type(text);
    field->EndEdit();
    return true;
}
