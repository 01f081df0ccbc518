/*
 * Takes an interstitial from a delayed load through a single showing to its end. Load posts a job
 * that yields either an ad or an error; Show moves a loaded ad to Showing and opens the overlay,
 * whose clicks and close come back through the OnOverlay methods. Events reach the game through
 * Notify, which posts them to the network's thread. The mutex guards the state and the handlers,
 * and the file's onScreen reference is shared by all ads.
 */
#include "sdk/ads/InterstitialAd.h"

#include <cctype>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/InterstitialView.h"

namespace ads {
namespace {

// At most one advertisement covers the game at a time.
engine::Ref<engine::SceneObject> onScreen;

bool AllDigits(const std::string& s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

}  // namespace

// Both digit runs must be non-empty: "vba-pub-12/34" passes, while "vba-pub-/34" fails, and so
// does "vba-pub-12/3/4", because the text after the first slash must be digits to the end.
bool InterstitialAd::IsAdUnitId(const std::string& id) {
    static const std::string kPrefix = "vba-pub-";
    if (id.rfind(kPrefix, 0) != 0)
        return false;
    size_t slash = id.find('/', kPrefix.size());
    if (slash == std::string::npos)
        return false;
    return AllDigits(id.substr(kPrefix.size(), slash - kPrefix.size())) && AllDigits(id.substr(slash + 1));
}

void InterstitialAd::Load(const engine::Services& services, const std::string& adUnitId,
                          const AdRequest& request, LoadCallback callback) {
    AdNetwork& network = AdNetwork::Get();
    network.Start(services);
    // The checks run when the delay is over, not at the call, so a network that becomes ready in
    // the meantime still serves the load. DrawFill comes last: a load refused earlier uses up no
    // random draw.
    network.Post(network.Options().loadDelay, [adUnitId, request, callback = std::move(callback), &network] {
        if (!IsAdUnitId(adUnitId)) {
            callback(nullptr, AdError{1, "Invalid ad unit identifier \"" + adUnitId + "\"."});
        } else if (!network.IsInitialized()) {
            callback(nullptr, AdError{2, "The ad network is not initialised."});
        } else if (!network.DrawFill()) {
            callback(nullptr, AdError{3, "No fill."});
        } else {
            callback(std::make_shared<InterstitialAd>(adUnitId, request), std::nullopt);
        }
    });
}

InterstitialAd::InterstitialAd(std::string adUnitId, AdRequest request)
    : adUnitId_(std::move(adUnitId)), request_(std::move(request)) {}

InterstitialAd::~InterstitialAd() = default;

void InterstitialAd::SetNotifications(InterstitialNotifications notifications) {
    std::lock_guard lock(mutex_);
    notifications_ = std::move(notifications);
}

bool InterstitialAd::CanShowAd() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Loaded;
}

// The job holds a shared pointer, so the ad outlives its pending reports. Handlers are read when
// the job runs, not when the event happens, and are called on a copy outside the lock, so a
// handler may itself call SetNotifications or CanShowAd without deadlock.
void InterstitialAd::Notify(std::function<void(const InterstitialNotifications&)> call) {
    AdNetwork::Get().Post(0, [self = shared_from_this(), call = std::move(call)] {
        InterstitialNotifications handlers;
        {
            std::lock_guard lock(self->mutex_);
            handlers = self->notifications_;
        }
        call(handlers);
    });
}

void InterstitialAd::Show(const engine::Services& services) {
    std::string refusal;
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Destroyed)
            refusal = "The ad has been destroyed.";
        else if (state_ != State::Loaded)
            refusal = "The ad has already been shown.";
        else if (onScreen)
            refusal = "Another ad is on the screen.";
        else
            state_ = State::Showing;
    }
    // A refusal leaves the state untouched, so an ad turned away because another was on screen is
    // still Loaded and can be shown later.
    if (!refusal.empty()) {
        Notify([error = AdError{4, refusal}](const InterstitialNotifications& n) {
            if (n.failedToShow)
                n.failedToShow(error);
        });
        return;
    }
    overlay_ = InterstitialView::Open(services, shared_from_this(), request_.Extra("color_bg"),
                                      AdNetwork::Get().Options().autoCloseDelay);
    onScreen = overlay_;
    Notify([](const InterstitialNotifications& n) {
        if (n.opened)
            n.opened();
    });
    Notify([](const InterstitialNotifications& n) {
        if (n.impressionRecorded)
            n.impressionRecorded();
    });
    // The amount is drawn inside the handler check, on the network's thread; without a paid
    // handler the generator does not advance.
    Notify([network = &AdNetwork::Get()](const InterstitialNotifications& n) {
        if (n.paid)
            n.paid({.valueMicros = network->DrawPaidMicros(), .currencyCode = "USD"});
    });
}

void InterstitialAd::Destroy() {
    {
        std::lock_guard lock(mutex_);
        // An ad on screen stays until the player closes it, and its close is still reported.
        if (state_ == State::Showing) {
            destroyWhenClosed_ = true;
            return;
        }
        state_ = State::Destroyed;
        // Reports already queued but not yet run will find empty handlers and be skipped.
        notifications_ = {};
    }
    RemoveOverlay();
}

void InterstitialAd::OnOverlayClicked() {
    Notify([](const InterstitialNotifications& n) {
        if (n.clicked)
            n.clicked();
    });
}

// The Showing check lets one close through: a second call, say from the close control and the
// timer together, finds Shown or Destroyed and neither reports nor removes again.
void InterstitialAd::OnOverlayClosed() {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Showing)
            return;
        // A postponed Destroy takes effect here, but the handlers are kept so that the closed
        // report below still reaches them.
        state_ = destroyWhenClosed_ ? State::Destroyed : State::Shown;
    }
    RemoveOverlay();
    Notify([](const InterstitialNotifications& n) {
        if (n.closed)
            n.closed();
    });
}

void InterstitialAd::RemoveOverlay() {
    if (engine::SceneObject* o = overlay_.Get())
        engine::Destroy(*o);
    overlay_.Reset();
}

}  // namespace ads
