/*
 * Loads, holds and shows interstitial ads, one held at a time. RequestInterstitial starts a load,
 * whose result travels through the main-thread queue to OnInterstitialLoaded; that stores the ad
 * and calls Subscribe, so that its later notifications take the same route. ShowInterstitial uses
 * only what is already stored, so a load has to be requested, and finished, beforehand.
 * Notifications are logged, and opening and closing also raise scene events.
 */
#include "game/services/AdsManager.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"
#include "sdk/ads/AdNetwork.h"

std::string AdsManager::appIds = "vba-pub-7730418265190342~5092837461";

namespace {

const auto registered = engine::Reflect<AdsManager>("AdsManager")
                            .Field("adsInsertical", &AdsManager::adsInsertical)
                            .Field("adsBanner", &AdsManager::adsBanner)
                            .Field("OnAdLoadedEvent", &AdsManager::OnAdLoadedEvent)
                            .Field("OnAdFailedToLoadEvent", &AdsManager::OnAdFailedToLoadEvent)
                            .Field("OnAdOpeningEvent", &AdsManager::OnAdOpeningEvent)
                            .Field("OnAdFailedToShowEvent", &AdsManager::OnAdFailedToShowEvent)
                            .Field("OnUserEarnedRewardEvent", &AdsManager::OnUserEarnedRewardEvent)
                            .Field("OnAdClosedEvent", &AdsManager::OnAdClosedEvent)
                            .Method("RequestInterstitial", &AdsManager::RequestInterstitial)
                            .Method("ShowInterstitial", &AdsManager::ShowInterstitial)
                            .Method("PrintStatus", &AdsManager::PrintStatus)
                            .Method("RequestBanner", &AdsManager::RequestBanner)
                            .Method("ShowBanner", &AdsManager::ShowBanner)
                            .Method("HideBanner", &AdsManager::HideBanner)
                            .Method("DestroyBanner", &AdsManager::DestroyBanner);

// The network calls from a thread of its own: the work runs on the main thread at the next frame, with the
// controller, or with null once its scene is gone (an ad shown on leaving a scene reports after the change).
std::function<void(std::function<void(AdsManager*)>)> OnMainThread(AdsManager& manager) {
    // The returned function captures a Ref and the queue rather than the manager, because it may
    // be called after the manager is destroyed. The queue has to outlive the callbacks that the
    // network still holds.
    engine::Ref<AdsManager> target(&manager);
    engine::MainThreadQueue* queue = &manager.GetServices().GetMainThread();
    return [target, queue](std::function<void(AdsManager*)> work) {
        // The Ref is resolved inside the queued work, not when posting, so that the manager's
        // presence is checked on the main thread right before it is used.
        queue->Post([target, work = std::move(work)] { work(target.Get()); });
    };
}

// Takes a null manager so that callbacks can log without a check of their own; both branches end
// in the engine's log.
void Report(AdsManager* manager, const std::string& message) {
    if (manager)
        manager->PrintStatus(message);
    else
        engine::Log::Info(message);
}

}  // namespace

bool AdsManager::IsGoogleBuild() const {
    return GetServices().GetDevice().Store() == "google";
}

void AdsManager::OnLoad() {
    // Runs whatever the store, unlike loading and showing. The empty callback means that the
    // initialization status is ignored.
    ads::AdNetwork::Get().Initialize(GetServices(), [](const ads::InitializationStatus&) {});
}

ads::AdRequest AdsManager::CreateAdRequest() const {
    ads::AdRequest request;
    request.AddKeyword("game").AddExtra("color_bg", "9B30FF");
    return request;
}

void AdsManager::PrintStatus(const std::string& message) {
    engine::Log::Info(message);
}

void AdsManager::RequestInterstitial() {
    if (!IsGoogleBuild())
        return;
    // The old ad is destroyed, but the pointer stays until another ad has loaded. After a failed
    // load interstitialAd can therefore be non-null without holding an ad that can be shown.
    if (interstitialAd)
        interstitialAd->Destroy();
    // Made here, while the manager is certain to exist; the load callback captures this instead of
    // the manager, which may be gone when the load ends.
    auto post = OnMainThread(*this);
    ads::InterstitialAd::Load(
        GetServices(), adsInsertical, CreateAdRequest(),
        [post](std::shared_ptr<ads::InterstitialAd> ad, std::optional<ads::AdError> error) {
            // The ad and the error move into the queued work, which keeps them alive until the
            // main thread gets to them.
            post([ad = std::move(ad), error = std::move(error)](AdsManager* m) {
                OnInterstitialLoaded(m, ad, error);
            });
        });
}

void AdsManager::OnInterstitialLoaded(AdsManager* manager, std::shared_ptr<ads::InterstitialAd> ad,
                                      std::optional<ads::AdError> error) {
    // The error is checked first, so an ad that came with one is not kept. Getting neither an ad
    // nor an error also counts as a failure.
    if (error) {
        Report(manager, "Interstitial ad failed to load with error: " + error->GetMessage());
        return;
    }
    if (!ad) {
        Report(manager, "Interstitial ad failed to load.");
        return;
    }
    Report(manager, "Interstitial ad loaded.");
    // With the scene gone there is nowhere to keep the ad, so this reference to it ends with the
    // call.
    if (!manager)
        return;
    // After the move the parameter is empty, so Subscribe has to be given the stored ad.
    manager->interstitialAd = std::move(ad);
    manager->Subscribe(*manager->interstitialAd);
}

void AdsManager::Subscribe(ads::InterstitialAd& ad) {
    auto post = OnMainThread(*this);
    // For notifications that are only logged. The message is built before posting, on the
    // notifying thread, so the queued work carries its own string and does not depend on the error
    // or value reference it was made from.
    auto report = [post](std::string message) {
        post([message = std::move(message)](AdsManager* m) { Report(m, message); });
    };
    // These handlers capture neither the manager nor the ad's shared pointer, so an ad that stores
    // them does not keep itself alive.
    ad.SetNotifications({
        .opened =
            [post] {
                // Report accepts null, but the event is a member of the manager, so it is raised
                // only while the manager exists. The closed handler follows the same rule.
                post([](AdsManager* m) {
                    Report(m, "Interstitial ad opening.");
                    if (m)
                        m->OnAdOpeningEvent.Invoke();
                });
            },
        .closed =
            [post] {
                post([](AdsManager* m) {
                    Report(m, "Interstitial ad closed.");
                    if (m)
                        m->OnAdClosedEvent.Invoke();
                });
            },
        .impressionRecorded = [report] { report("Interstitial ad recorded an impression."); },
        .clicked = [report] { report("Interstitial ad recorded a click."); },
        .failedToShow =
            [report](const ads::AdError& e) {
                report("Interstitial ad failed to show with error: " + e.GetMessage());
            },
        .paid =
            [report](const ads::AdValue& value) {
                report("Interstitial ad received a paid event. (currency: " + value.CurrencyCode() +
                       ", value: " + std::to_string(value.Value()));
            },
    });
}

void AdsManager::ShowInterstitial() {
    if (!IsGoogleBuild())
        return;
    engine::Log::Info("SHOW ADS");
    // Null until a first load has succeeded, which includes the time a first request is still
    // under way.
    if (!interstitialAd) {
        engine::Log::Info("Interstitial is not ready yet +no interstitial ad has been loaded");
        return;
    }
    // Holding an ad is not enough, since it may have been destroyed or shown already, so the ad
    // itself is asked. Showing neither clears the pointer nor loads a replacement; the next ad
    // needs another RequestInterstitial.
    if (interstitialAd->CanShowAd())
        interstitialAd->Show(GetServices());
    else
        engine::Log::Info("Interstitial is not ready yet");
}
