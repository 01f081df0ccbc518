#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "sdk/ads/AdError.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/ads/InterstitialNotifications.h"

namespace engine {
class SceneObject;
class Services;
}  // namespace engine

namespace ads {

/// One full-screen advertisement. Shown, it covers the game with a canvas object named "Interstitial" (kept
/// alive across scene loads) until the player presses its "CloseAd" control or it closes by itself. An ad
/// shows once. Main thread, except where said.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
  public:
    /// Called once, on the network's thread, with an ad or an error.
    using LoadCallback =
        std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;

    /// Ad unit identifiers read "vba-pub-" publisher digits "/" unit digits.
    /// services: of the engine the game runs in, which drives the network from now on.
    static void Load(const engine::Services& services, const std::string& adUnitId, const AdRequest& request,
                     LoadCallback callback);
    static bool IsAdUnitId(const std::string& id);

    InterstitialAd(std::string adUnitId, AdRequest request);
    ~InterstitialAd();

    const std::string& AdUnitId() const { return adUnitId_; }
    /// Replaces the handlers; any thread.
    void SetNotifications(InterstitialNotifications notifications);
    /// Loaded, not yet shown and not destroyed.
    bool CanShowAd() const;
    /// Covers the game of services; an ad that cannot be shown reports failedToShow instead.
    void Show(const engine::Services& services);
    /// Releases the ad; a shown one leaves the screen without reporting closed.
    void Destroy();

    /// The overlay's calls.
    void OnOverlayClicked();
    void OnOverlayClosed();

  private:
    enum class State { Loaded, Showing, Shown, Destroyed };

    void Notify(std::function<void(const InterstitialNotifications&)> call);
    void RemoveOverlay();

    std::string adUnitId_;
    AdRequest request_;
    mutable std::mutex mutex_;
    InterstitialNotifications notifications_;
    State state_ = State::Loaded;
    /// Destroy came while the ad was on screen: it ends when closed.
    bool destroyWhenClosed_ = false;
    engine::Ref<engine::SceneObject> overlay_;
};

}  // namespace ads
