#include "app/UiAccess.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

std::optional<engine::Vec2> ScreenPointOf(const engine::SceneObject& object) {
    return engine::Engine::Get().GetInput().ScreenPointOf(object);
}

std::string SelectedName() {
    engine::SceneObject* o = engine::Engine::Get().GetUI().CurrentSelected();
    return o ? o->name : "none";
}

std::string FirstSelectedName() {
    engine::SceneObject* o = engine::Engine::Get().GetUI().firstSelected.Get();
    return o ? o->name : "none";
}

bool TypeInto(engine::SceneObject& object, const std::string& text) {
    auto* field = object.GetComponent<engine::InputField>();
    if (!field)
        return false;
    engine::Engine::Get().GetUI().SetSelectedGameObject(&object);
    field->Type(text);
    field->EndEdit();
    return true;
}
