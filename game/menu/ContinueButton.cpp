/*
 * Shows the button's object only if a save exists when the scene starts, and hands a press to the
 * SlotSaves component on the toolkit's save menu.
 */
#include "game/menu/ContinueButton.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "toolkit/SaveMenu.h"
#include "toolkit/SaveSlots.h"
#include "toolkit/SlotSaves.h"

namespace {

const auto registered =
    engine::Reflect<ContinueButton>("ContinueButton").Method("Continue", &ContinueButton::Continue);

}  // namespace

void ContinueButton::OnStart() {
    Owner().SetActive(toolkit::SaveSlots(GetServices().GetSettings()).Newest().has_value());
}

void ContinueButton::Continue() {
    toolkit::SaveMenu* menu = toolkit::SaveMenu::Instance(GetServices());
    // Without a save menu, or without SlotSaves on it, a press does nothing.
    if (toolkit::SlotSaves* saves = menu ? menu->GetComponent<toolkit::SlotSaves>() : nullptr)
        saves->Continue();
}
