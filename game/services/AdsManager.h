#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "sdk/ads/AdError.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/ads/InterstitialAd.h"

/// The scene's interstitial advertisement controller, for builds for the Google store (other builds load and
/// show nothing). The network's results arrive on its own thread and are handed over to the main thread.
class AdsManager : public engine::Behaviour {
  public:
    /// The advertising application identifier; no operation reads it.
    static std::string appIds;
    /// The interstitial ad unit of every load.
    std::string adsInsertical = "vba-pub-7730418265190342/6120587341";
    /// A banner ad unit; no operation reads it.
    std::string adsBanner = "vba-pub-7730418265190342/2849105736";
    engine::SceneEvent<> OnAdLoadedEvent;
    engine::SceneEvent<> OnAdFailedToLoadEvent;
    /// Raised when the interstitial opens.
    engine::SceneEvent<> OnAdOpeningEvent;
    engine::SceneEvent<> OnAdFailedToShowEvent;
    engine::SceneEvent<> OnUserEarnedRewardEvent;
    /// Raised when the interstitial closes.
    engine::SceneEvent<> OnAdClosedEvent;

    void OnLoad() override;

    /// Starts loading a new interstitial, destroying the one held.
    void RequestInterstitial();
    /// Shows the held interstitial, or logs why not.
    void ShowInterstitial();
    ads::AdRequest CreateAdRequest() const;
    void PrintStatus(const std::string& message);

    void RequestBanner() {}
    void ShowBanner() {}
    void HideBanner() {}
    void DestroyBanner() {}

    /// The last interstitial that loaded, destroyed or shown ones included; null before the first.
    const std::shared_ptr<ads::InterstitialAd>& Interstitial() const { return interstitialAd; }

  private:
    bool IsGoogleBuild() const;
    /// manager: null once its scene is gone; the result is then only logged.
    static void OnInterstitialLoaded(AdsManager* manager, std::shared_ptr<ads::InterstitialAd> ad,
                                     std::optional<ads::AdError> error);
    void Subscribe(ads::InterstitialAd& ad);

    std::shared_ptr<ads::InterstitialAd> interstitialAd;
};
