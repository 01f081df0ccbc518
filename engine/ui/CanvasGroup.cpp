#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::On(const SceneObject& object) {
    Effect e;
    for (const SceneObject* o = &object; o; o = o->Parent())
        Combine(*o, e);
    return e;
}

void CanvasGroup::Combine(const SceneObject& object, Effect& e) {
    for (auto& c : object.Components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled) {
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
        }
}

namespace {
const auto canvasGroupType = Reflect<CanvasGroup>("CanvasGroup")
                                 .Field("alpha", &CanvasGroup::alpha)
                                 .Field("interactable", &CanvasGroup::interactable)
                                 .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}  // namespace

}  // namespace engine
