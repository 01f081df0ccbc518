/*
 * Shows unlock messages one after another on a single card. Show builds the card and puts it in
 * the kept scene, or queues the message on the card that is already up, which it finds through
 * shown. OnUpdate then runs the clock and the fade, presents the next message when one has had its
 * time, and destroys the card once none is waiting.
 */
#include "sdk/games/AchievementToast.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/common/OverlayParts.h"

namespace games {
namespace {

const auto registered = engine::Reflect<AchievementToast>("AchievementToast")
                            .Field("shownFor", &AchievementToast::shownFor)
                            .Field("duration", &AchievementToast::duration);

// Over the service's list, under an advertisement.
constexpr int kOrder = 9500;
// Seconds of the fade in and out.
constexpr float kFade = 0.25f;

engine::Ref<engine::SceneObject> shown;

}  // namespace

void AchievementToast::Show(const engine::Services& services, std::string message, float duration) {
    if (AchievementToast* toast = shown ? shown->GetComponent<AchievementToast>() : nullptr) {
        // The duration passed with a queued message is not used; it gets that of the card already
        // showing.
        toast->waiting_.push_back(std::move(message));
        return;
    }
    auto root = std::make_unique<engine::SceneObject>("AchievementToast");
    root->AddComponent<engine::Canvas>()->sortingOrder = kOrder;
    auto* toast = root->AddComponent<AchievementToast>();
    toast->duration = duration;

    // Stretched between the parent's sides and 48 narrower, which leaves 24 on each side; the top
    // edge sits 36 below the parent's.
    engine::SceneObject& card = sdk::UiChild(*root, "Card", {0, 1}, {1, 1}, {0, -36}, {-48, 112}, {0.5f, 1});
    auto* group = card.AddComponent<engine::CanvasGroup>();
    auto* face = card.AddComponent<engine::Image>();
    face->sprite = sdk::UiSprite(services, "Resources/GameServices/card.png");
    face->color = {0.22f, 0.24f, 0.34f, 1};
    face->raycastTarget = false;
    auto* badge =
        sdk::UiChild(card, "Badge", {0, 0.5f}, {0, 0.5f}, {60, 0}, {76, 76}).AddComponent<engine::Image>();
    badge->sprite = sdk::UiSprite(services, "Resources/GameServices/badge_unlocked.png");
    badge->preserveAspect = true;
    badge->raycastTarget = false;
    // Width -148 and offset 50 put the left edge at 74 + 50 = 124, clear of the badge that ends at
    // 98, and leave 24 at the right.
    toast->text_ = &sdk::UiLabel(sdk::UiChild(card, "Message", {0, 0}, {1, 1}, {50, 0}, {-148, -16}), "", 26,
                                 engine::FontStyle::Bold, engine::TextAnchor::MiddleLeft, {1, 1, 1, 1});
    toast->group_ = group;
    // Present writes to text_ and group_, so both must be set by now.
    toast->Present(std::move(message));

    engine::SceneObject& added = services.GetScenes().KeptScene().AddRoot(std::move(root));
    services.GetLifecycle().Activate(added);
    shown = &added;
}

void AchievementToast::Present(std::string message) {
    text_->text = std::move(message);
    shownFor = 0;
    // Starts invisible; OnUpdate raises it from there.
    group_->alpha = 0;
}

void AchievementToast::OnUpdate() {
    shownFor += GetServices().GetClock().unscaledDeltaTime;
    if (shownFor >= duration) {
        if (waiting_.empty()) {
            engine::Destroy(Owner());
            // Cleared at once, so that the next Show builds a new card instead of queueing on this
            // one.
            shown.Reset();
            return;
        }
        Present(std::move(waiting_.front()));
        waiting_.pop_front();
    }
    // The nearer end decides: with a duration of 3, alpha is 0.4 at 0.1 s, 1 in the middle and 0.4
    // again at 2.9 s. A duration under twice kFade never reaches full opacity.
    group_->alpha = std::clamp(std::min(shownFor, duration - shownFor) / kFade, 0.0f, 1.0f);
}

}  // namespace games
