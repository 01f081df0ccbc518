/*
 * Looks up a key in the toolkit's label table and puts the result on the object's Text, on enable
 * and whenever Refresh is called.
 */
#include "toolkit/LabelText.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/Text.h"
#include "toolkit/Localization.h"

namespace toolkit {

namespace {
const auto registration = engine::Reflect<LabelText>("LabelText").Field("key", &LabelText::key);
}

void LabelText::Refresh() {
    if (auto* text = GetComponent<engine::Text>())
        text->text = Localization::Label(GetServices(), key);
}

}  // namespace toolkit
