/*
 * Polls the story toolbar each frame and gives the button the same visibility; since an open menu
 * hides that toolbar, the button disappears with it.
 */
#include "game/story/GameMenuButton.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "game/story/GameMenu.h"

namespace {

const auto registered = engine::Reflect<GameMenuButton>("GameMenuButton")
                            .Field("button", &GameMenuButton::button)
                            .Method("Open", &GameMenuButton::Open);

}  // namespace

void GameMenuButton::OnUpdate() {
    bool shown = GameMenu::StoryToolbarShown(GetServices());
    // SetActive is called on a change alone, not at each frame.
    if (button && button->ActiveSelf() != shown)
        button->SetActive(shown);
}

void GameMenuButton::Open() {
    if (GameMenu* menu = GetServices().GetScenes().FindObjectOfType<GameMenu>())
        menu->Open();
}
