/*
 * Builds the advertisement's overlay in code and runs it while it is on screen. Open assembles the
 * canvas, body and close control, then places them in the kept scene and activates them. The view
 * stops game time when enabled and restores it when disabled, counting its own time on the
 * unscaled clock. Clicks and closes go to the InterstitialAd, which decides what they mean and
 * removes the overlay.
 */
#include "sdk/ads/InterstitialView.h"

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/platform/AudioOutput.h"
#include "engine/scene/Assets.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/common/OverlayParts.h"

namespace ads {
namespace {

const auto registered = engine::Reflect<InterstitialView>("InterstitialView")
                            .Field("shownFor", &InterstitialView::shownFor)
                            .Field("autoCloseDelay", &InterstitialView::autoCloseDelay);

constexpr const char* kCloseSound = "Resources/Ads/close.wav";

// Above every canvas of the game.
constexpr int kOverlayOrder = 10000;
constexpr engine::Color kHouseColour{0.42f, 0.25f, 0.78f, 1};

engine::SceneObject& Child(engine::SceneObject& parent, std::string name, engine::Vec2 anchorMin,
                           engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size) {
    return sdk::UiChild(parent, std::move(name), anchorMin, anchorMax, position, size);
}

void Label(engine::SceneObject& o, std::string text, float fontSize, engine::FontStyle style) {
    sdk::UiLabel(o, std::move(text), fontSize, style, engine::TextAnchor::MiddleCenter, {1, 1, 1, 1});
}

}  // namespace

engine::Ref<engine::SceneObject> InterstitialView::Open(const engine::Services& services,
                                                        const std::shared_ptr<InterstitialAd>& ad,
                                                        const std::string& background, float autoCloseDelay) {
    auto root = std::make_unique<engine::SceneObject>("Interstitial");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kOverlayOrder;
    auto* view = root->AddComponent<InterstitialView>();
    view->ad_ = ad;
    view->autoCloseDelay = autoCloseDelay;

    engine::Color colour = kHouseColour;
    // The request gives the colour without "#", so "336699" is parsed as "#336699". After a failed
    // parse the house colour is set again, whatever the parser left in the variable.
    if (!background.empty() && !engine::ParseHexColor("#" + background, colour))
        colour = kHouseColour;

    // The button closures hold the ad weakly, leaving ownership to the view's ad_; a press after
    // the ad is gone does nothing.
    std::weak_ptr<InterstitialAd> weak = ad;
    // Anchors from 0 to 1 with no extra size stretch the body over the whole canvas, so a press
    // anywhere on it counts as a click.
    engine::SceneObject& body = Child(*root, "AdBody", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    body.AddComponent<engine::Image>()->color = colour;
    body.AddComponent<engine::Button>()->onClick.AddListener(engine::SceneEvent<>::Handler::Closure([weak] {
        if (auto a = weak.lock())
            a->OnOverlayClicked();
    }));
    Label(Child(body, "Sponsor", {0.5f, 1}, {0.5f, 1}, {0, -140}, {600, 60}), "Advertisement", 30,
          engine::FontStyle::Italic);
    Label(Child(body, "Headline", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {640, 200}), "Velbrin Story", 72,
          engine::FontStyle::Bold);
    Label(Child(body, "Tagline", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {600, 160}),
          "New chapters and puzzles every week.\nTap to learn more.", 32, engine::FontStyle::Normal);

    engine::SceneObject& close = Child(*root, "CloseAd", {1, 1}, {1, 1}, {-70, -70}, {88, 88});
    close.AddComponent<engine::Image>()->color = {0, 0, 0, 0.55f};
    close.AddComponent<engine::Button>()->onClick.AddListener(engine::SceneEvent<>::Handler::Closure([weak] {
        if (auto a = weak.lock())
            a->OnOverlayClosed();
    }));
    Label(Child(close, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "X", 40, engine::FontStyle::Bold);

    // Ownership moves to the kept scene here, so root is empty afterwards and the returned
    // reference must be used. Activation comes last, when the view already has its ad and its
    // delay.
    engine::SceneObject& shown = services.GetScenes().KeptScene().AddRoot(std::move(root));
    services.GetLifecycle().Activate(shown);
    return &shown;
}

// The old scale is saved before it is zeroed: a game running at 0.5 returns to 0.5, not to 1.
void InterstitialView::OnEnable() {
    engine::Clock& clock = GetServices().GetClock();
    pausedScale_ = clock.timeScale;
    clock.SetTimeScale(0);
}

void InterstitialView::OnUpdate() {
    // The phone's Back key closes a full-screen advert as its close control does.
    if (GetServices().GetInput().GetKeyDown(engine::Key::Escape)) {
        ad_->OnOverlayClosed();
        return;
    }
    // Scaled time stands still under the overlay, so only the unscaled delta can move the timer.
    // With a delay of 5, a frame of 0.2 after 4.9 gives 5.1 and closes the ad.
    shownFor += GetServices().GetClock().unscaledDeltaTime;
    if (autoCloseDelay <= 0 || shownFor < autoCloseDelay)
        return;
    ad_->OnOverlayClosed();
}

void InterstitialView::OnDisable() {
    // Also when the engine takes the overlay down with it.
    const engine::Services* services = FindServices();
    // Without services there is no clock to restore and no audio to play on.
    if (!services)
        return;
    const engine::Services& e = *services;
    // Restored before the sound is looked up, so the early return for a missing file cannot leave
    // the game paused.
    e.GetClock().SetTimeScale(pausedScale_);
    // The advert's last word as it leaves the screen; the overlay goes with it, so the voice is its own. A
    // project without the sound closes silently.
    std::error_code ec;
    // The error_code overload does not throw; a failed check counts as a missing file.
    if (!std::filesystem::exists(e.GetAssets().Root() / kCloseSound, ec))
        return;
    if (auto clip = e.GetAssets().Load<engine::AudioClip>(kCloseSound))
        e.GetAudio().Output().Play(e.GetAudio().NewVoice(), *clip, 0.7f, false);
}

}  // namespace ads
