/*
 * Combines nested groups into one effect, starting from a neutral one that changes nothing. On
 * climbs from an object through its parents, while AddTo applies a single group, so a walk from
 * the root downwards can build the same effect step by step. Enabling and disabling keep the group
 * registered with the UI's widgets.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/EventSystem.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::On(const SceneObject& object) {
    // The type has no subclasses, so its registered type tells a group without a cast.
    const TypeInfo& group = RegisteredType<CanvasGroup>();
    Effect e;
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (auto& c : o->Components())
            if (&c->Type() == &group && static_cast<const CanvasGroup&>(*c).enabled)
                static_cast<const CanvasGroup&>(*c).AddTo(e);
    return e;
}

void CanvasGroup::AddTo(Effect& e) const {
    // Two groups of 0.5 give 0.25. Products and logical ands do not depend on order, so climbing
    // and descending agree.
    e.alpha *= alpha;
    e.interactable = e.interactable && interactable;
    e.blocksRaycasts = e.blocksRaycasts && blocksRaycasts;
}

void CanvasGroup::OnEnable() {
    GetServices().GetUI().Widgets().Add(*this);
}

void CanvasGroup::OnDisable() {
    GetServices().GetUI().Widgets().Remove(*this);
}

namespace {
const auto canvasGroupType = Reflect<CanvasGroup>("CanvasGroup")
                                 .Field("alpha", &CanvasGroup::alpha)
                                 .Field("interactable", &CanvasGroup::interactable)
                                 .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}  // namespace

}  // namespace engine
