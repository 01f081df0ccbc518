#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace games {

/// The service's list of achievements over the game: a full-screen canvas "Achievements", kept alive across
/// scene loads, with a header (title, how many are unlocked, a close control "CloseAchievements") and one
/// card per achievement, scrolled by dragging or with the arrow keys (see AchievementsInput). Without a
/// signed-in player it offers a sign-in ("SignIn") instead. While open it keeps the UI's selection, and gives
/// the one before back when it closes.
class AchievementsView : public engine::Behaviour {
  public:
    /// Reference pixels that the list is scrolled down from its top.
    float scroll = 0;
    /// Reference pixels per real second that a fling still carries the list; it slows down by itself.
    float velocity = 0;

    /// Main thread: opens the view over the game of services, or brings the open one up to date.
    static void Open(const engine::Services& services);
    /// Main thread: an open view shows the store's state again.
    static void RefreshOpen();

    void Close();
    void SignIn();
    /// By reference pixels, clamped to the list.
    void ScrollBy(float pixels);
    /// By screen pixels up the screen.
    void ScrollByPixels(float pixels);
    /// A fling of screen pixels per real second up the screen: the list goes on moving and slows down.
    void Fling(float pixelsPerSecond);
    /// By whole cards, down the list for positive counts.
    void ScrollRows(int count);
    /// Reference pixels that the list can scroll: 0 when it fits.
    float MaxScroll() const;

    void OnUpdate() override;

  private:
    struct Row {
        engine::Ref<engine::Image> card;
        engine::Ref<engine::Image> badge;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> description;
        engine::Ref<engine::Text> state;
    };

    void Build(const engine::Services& services);
    float UnitY() const;
    /// The store's state, in the service's language, into the built view.
    void Refresh();

    engine::Ref<engine::SceneObject> list_;
    engine::Ref<engine::SceneObject> backdrop_;
    engine::Ref<engine::SceneObject> previousSelection_;
    engine::Ref<engine::SceneObject> prompt_;
    engine::Ref<engine::RectTransform> rows_;
    engine::Ref<engine::RectTransform> thumb_;
    engine::Ref<engine::Text> heading_;
    engine::Ref<engine::Text> count_;
    engine::Ref<engine::SceneObject> track_;
    engine::Ref<engine::Image> progress_;
    engine::Ref<engine::Text> promptText_;
    engine::Ref<engine::Text> signInLabel_;
    std::vector<Row> cards_;
    float contentHeight_ = 0;
};

}  // namespace games
