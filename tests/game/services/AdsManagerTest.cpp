/*
 * Drives an ads component through requesting, showing, clicking and closing an interstitial, and
 * checks it mainly by the lines it logs. Ads sets the network options and the store before loading
 * the scene, then records the opening and closing events with the thread they arrive on. Loading
 * and notifications take time, so tests step frames between an action and its check. The network
 * is a shared singleton, which is why each fixture configures it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/services/AdsManager.h"
#include "sdk/ads/AdNetwork.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

struct Ads {
    TestEngine e{TestEngine::Files{
        {"build.json", R"({"scenes": ["Main"]})"},
        {"scenes/Main.json", R"({"objects": [{"name": "Ads", "components": [{"type": "AdsManager"}]}]})"}}};
    AdsManager* ads = nullptr;
    std::vector<std::string> raised;

    explicit Ads(ads::AdNetworkOptions options = {}, std::string store = "google") {
        ads::AdNetwork::Get().Configure(options);
        e->GetDevice().SetStore(store);
        e->GetScenes().LoadScene("Main");
        e.Frames(1);
        ads = e->GetScenes().Find("Ads")->GetComponent<AdsManager>();
        // Captured while the test's own thread runs, so the handlers can tell whether a network
        // notification was passed back to that thread before being raised.
        auto main = std::this_thread::get_id();
        ads->OnAdOpeningEvent.AddListener(engine::SceneEvent<>::Handler::Closure([this, main] {
            raised.push_back(std::this_thread::get_id() == main ? "opening on main" : "opening elsewhere");
        }));
        ads->OnAdClosedEvent.AddListener(engine::SceneEvent<>::Handler::Closure([this, main] {
            raised.push_back(std::this_thread::get_id() == main ? "closed on main" : "closed elsewhere");
        }));
        // Drops whatever start-up logged, so a test sees just the lines its own actions cause.
        engine::Log::Clear();
    }
    void Seconds(float s) { e.Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Reading also empties the log, so successive calls return separate batches.
    std::vector<std::string> Log() {
        auto lines = engine::Log::Lines();
        engine::Log::Clear();
        return lines;
    }
};

}  // namespace

TEST(AdsManager, ShowingBeforeAnyLoadSaysWhyAndShowsNothing) {
    Ads a;
    a.ads->ShowInterstitial();
    a.Seconds(0.1f);
    auto log = a.Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "SHOW ADS");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test; the rest of the line is left open.
    EXPECT_EQ(log[1].rfind("Interstitial is not ready yet +", 0), 0u);
    EXPECT_FALSE(a.e->GetScenes().Find("Interstitial"));
}

TEST(AdsManager, ALoadedAdShowsOnceWithEveryNotificationLogged) {
    Ads a;
    a.ads->RequestInterstitial();
    a.Seconds(0.5f);
    EXPECT_EQ(a.Log(), std::vector<std::string>{"Interstitial ad loaded."});

    a.ads->ShowInterstitial();
    a.Seconds(0.1f);
    auto log = a.Log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "SHOW ADS");
    EXPECT_EQ(log[1], "Interstitial ad opening.");
    EXPECT_EQ(log[2], "Interstitial ad recorded an impression.");
    // The amount is not fixed, so the prefix is compared, and then that the line does not end in a
    // closing parenthesis.
    EXPECT_EQ(log[3].rfind("Interstitial ad received a paid event. (currency: USD, value: ", 0), 0u);
    EXPECT_NE(log[3].back(), ')');
    EXPECT_TRUE(a.e->GetScenes().Find("Interstitial"));

    // An ad can be shown once. The second attempt reports not ready straight away, without a frame
    // step, although the first ad is still open.
    a.ads->ShowInterstitial();
    EXPECT_EQ(a.Log(), (std::vector<std::string>{"SHOW ADS", "Interstitial is not ready yet"}));

    // The click has to come before the close, since the log is compared in that order.
    a.e->GetScenes().Find("AdBody")->GetComponent<engine::Button>()->Press();
    a.e->GetScenes().Find("CloseAd")->GetComponent<engine::Button>()->Press();
    a.Seconds(0.1f);
    EXPECT_EQ(a.Log(),
              (std::vector<std::string>{"Interstitial ad recorded a click.", "Interstitial ad closed."}));
    EXPECT_EQ(a.raised, (std::vector<std::string>{"opening on main", "closed on main"}));
}

TEST(AdsManager, AFailedLoadKeepsTheDestroyedAdAndIsOnlyLogged) {
    Ads a;
    a.ads->RequestInterstitial();
    a.Seconds(0.5f);
    auto first = a.ads->Interstitial();
    ASSERT_TRUE(first);
    // A fill rate of 0 makes the next request fail, while the ad from the first request is already
    // held.
    ads::AdNetwork::Get().Configure({.fillRate = 0});
    a.Log();
    a.ads->RequestInterstitial();
    a.Seconds(0.5f);
    EXPECT_EQ(a.Log(), std::vector<std::string>{"Interstitial ad failed to load with error: No fill."});
    // The manager still holds the first ad after the failure, but that ad can no longer be shown,
    // so a non-null Interstitial does not mean one is ready.
    EXPECT_EQ(a.ads->Interstitial(), first);
    EXPECT_FALSE(first->CanShowAd());
    a.ads->ShowInterstitial();
    EXPECT_EQ(a.Log(), (std::vector<std::string>{"SHOW ADS", "Interstitial is not ready yet"}));
}

TEST(AdsManager, BuildsForOtherStoresNeitherLoadNorShow) {
    Ads a({}, "other");
    a.ads->RequestInterstitial();
    a.Seconds(0.5f);
    a.ads->ShowInterstitial();
    a.Seconds(0.1f);
    // With another store even the SHOW ADS line is absent, so both calls return before doing
    // anything visible.
    EXPECT_TRUE(a.Log().empty());
    EXPECT_FALSE(a.ads->Interstitial());
}

TEST(AdsManager, TheRequestCarriesTheKeywordAndTheBackgroundColour) {
    Ads a;
    ads::AdRequest request = a.ads->CreateAdRequest();
    EXPECT_EQ(request.Keywords(), std::vector<std::string>{"game"});
    EXPECT_EQ(request.Extra("color_bg"), "9B30FF");
    EXPECT_TRUE(ads::InterstitialAd::IsAdUnitId(a.ads->adsInsertical));
}
