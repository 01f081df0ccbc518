/*
 * Runs the ad network against a test engine and checks when its callbacks arrive, on which thread
 * and in what order. A Network sets the options, loads a scene and initializes the service; Load
 * then requests an ad, Listen hooks up its notifications, and Seconds moves the engine forward.
 * The callbacks write short texts into a Received, which tests compare as one ordered list.
 * AdNetwork is a singleton that outlives each engine, so the last test checks that nothing passes
 * from one run to the next.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/InterstitialAd.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// Callbacks write here from the network's thread, so each note takes the lock and records its text
// and thread id together.
struct Received {
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    std::shared_ptr<ads::InterstitialAd> ad;

    void Note(std::string what) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(what));
        threads.push_back(std::this_thread::get_id());
    }
    // Compares with the calling thread, so it has to be called from the test itself. An empty
    // record gives false, so a test in which no callback came cannot pass by accident.
    bool AllOffTheMainThread() {
        std::lock_guard lock(mutex);
        for (auto id : threads)
            if (id == std::this_thread::get_id())
                return false;
        return !threads.empty();
    }
};

struct Network {
    TestEngine e{TestEngine::Files{{"build.json", R"({"scenes": ["A", "B"]})"},
                                   {"scenes/A.json", R"({"objects": []})"},
                                   {"scenes/B.json", R"({"objects": []})"}}};
    Received got;

    // The options are set before Initialize so that the service starts with them. The ready
    // callback leaves "ready" as the first event in the lists the tests compare.
    explicit Network(ads::AdNetworkOptions options = {}) {
        ads::AdNetwork::Get().Configure(options);
        e->GetScenes().LoadScene("A");
        e.Frames(1);
        ads::AdNetwork::Get().Initialize(e->GetServices(), [this](const ads::InitializationStatus& s) {
            got.Note(s.ready ? "ready" : "not ready");
        });
    }
    void Load(const std::string& unit = "vba-pub-1234/5678") {
        ads::InterstitialAd::Load(
            e->GetServices(), unit, ads::AdRequest().AddKeyword("game"),
            [this](std::shared_ptr<ads::InterstitialAd> ad, std::optional<ads::AdError> error) {
                // Each answer replaces the ad held so far, and a failed load delivers none, so
                // got.ad is empty after an error.
                got.Note(error ? "error: " + error->GetMessage() : "loaded");
                got.ad = std::move(ad);
            });
    }
    void Listen(ads::InterstitialAd& ad) {
        ad.SetNotifications(
            {.opened = [this] { got.Note("opened"); },
             .closed = [this] { got.Note("closed"); },
             .impressionRecorded = [this] { got.Note("impression"); },
             .clicked = [this] { got.Note("clicked"); },
             .failedToShow = [this](const ads::AdError& err) { got.Note("failed: " + err.message); },
             .paid =
                 [this](const ads::AdValue& v) {
                     // Only the currency and whether the amount is above zero are noted, so the
                     // tests do not depend on the exact sum.
                     got.Note("paid " + v.CurrencyCode() + (v.Value() > 0 ? " >0" : " 0"));
                 }});
    }
    // The engine steps 60 frames a second. Rounding keeps a float such as 0.15 at 9 frames, where
    // cutting off could lose one.
    void Seconds(float s) { e.Frames(static_cast<int>(std::lround(s * 60))); }
};

}  // namespace

TEST(AdNetwork, ALoadArrivesOnTheNetworkThreadAfterItsDelay) {
    Network n({.loadDelay = 0.25f});
    n.Load();
    // 0.15 s is still short of the 0.25 s delay; the next step brings the total to 0.35 s.
    n.Seconds(0.15f);
    EXPECT_EQ(n.got.events, std::vector<std::string>{"ready"});
    n.Seconds(0.2f);
    EXPECT_EQ(n.got.events, (std::vector<std::string>{"ready", "loaded"}));
    EXPECT_TRUE(n.got.AllOffTheMainThread());
    ASSERT_TRUE(n.got.ad);
    EXPECT_TRUE(n.got.ad->CanShowAd());
}

// With a fill rate of 0 no request can succeed, yet the malformed ad unit is reported as such and
// not as missing fill. The errors arrive in the order of the requests.
TEST(AdNetwork, LoadsFailWithoutFillOrWithABadAdUnit) {
    Network empty({.fillRate = 0});
    empty.Load();
    empty.Load("ca-pub-1234");
    empty.Seconds(0.5f);
    EXPECT_EQ(empty.got.events,
              (std::vector<std::string>{"ready", "error: No fill.",
                                        "error: Invalid ad unit identifier \"ca-pub-1234\"."}));
    EXPECT_FALSE(empty.got.ad);
}

TEST(AdNetwork, AShownAdCoversTheGameAcrossScenesUntilClosed) {
    Network n;
    n.Load();
    n.Seconds(0.5f);
    ASSERT_TRUE(n.got.ad);
    n.Listen(*n.got.ad);
    n.got.ad->Show(n.e->GetServices());
    EXPECT_FALSE(n.got.ad->CanShowAd());
    n.e->GetScenes().LoadScene("B");
    // Only a weak reference remains once got.ad is reset, so the later check shows that the ad on
    // screen is kept alive without the game's help.
    std::weak_ptr<ads::InterstitialAd> shown = n.got.ad;
    n.got.ad.reset();
    n.Seconds(0.1f);
    EXPECT_EQ(n.got.events,
              (std::vector<std::string>{"ready", "loaded", "opened", "impression", "paid USD >0"}));
    ASSERT_TRUE(n.e->GetScenes().Find("Interstitial"));

    ASSERT_FALSE(shown.expired()) << "an ad on screen stays alive";
    n.got.ad = shown.lock();
    n.e->GetScenes().Find("AdBody")->GetComponent<engine::Button>()->Press();
    // Showing it again while it is on screen only reports a failure; the ad stays open and can
    // still be closed.
    n.got.ad->Show(n.e->GetServices());
    n.e->GetScenes().Find("CloseAd")->GetComponent<engine::Button>()->Press();
    n.Seconds(0.1f);
    // The first five events were compared above, so the list starts after them.
    EXPECT_EQ(std::vector<std::string>(n.got.events.begin() + 5, n.got.events.end()),
              (std::vector<std::string>{"clicked", "failed: The ad has already been shown.", "closed"}));
    EXPECT_FALSE(n.e->GetScenes().Find("Interstitial"));
    EXPECT_TRUE(n.got.AllOffTheMainThread());
}

TEST(AdNetwork, AnAdClosesByItselfAfterAWhile) {
    Network n({.autoCloseDelay = 1});
    n.Load();
    n.Seconds(0.5f);
    ASSERT_TRUE(n.got.ad);
    n.Listen(*n.got.ad);
    n.got.ad->Show(n.e->GetServices());
    // 0.8 s is inside the one-second limit; another 0.4 s brings the total to 1.2 s, past it.
    n.Seconds(0.8f);
    EXPECT_TRUE(n.e->GetScenes().Find("Interstitial"));
    n.Seconds(0.4f);
    EXPECT_FALSE(n.e->GetScenes().Find("Interstitial"));
    EXPECT_EQ(n.got.events.back(), "closed");
}

TEST(AdNetwork, AShownAdStaysUntilClosedAndGameTimeStandsStillMeanwhile) {
    Network n;
    n.Load();
    n.Seconds(0.5f);
    ASSERT_TRUE(n.got.ad);
    n.got.ad->Show(n.e->GetServices());
    n.Seconds(0.1f);
    // Taken after the ad is up, when the game clock has already stopped. The 30 s that follow are
    // 1800 frames, yet the clock must read exactly the same. Once the ad is closed, 0.5 s of
    // frames count as 0.5 s again.
    double shownAt = n.e->Now();
    n.Seconds(30);
    EXPECT_TRUE(n.e->GetScenes().Find("Interstitial"));
    EXPECT_EQ(n.e->Now(), shownAt);
    n.e->GetScenes().Find("CloseAd")->GetComponent<engine::Button>()->Press();
    n.Seconds(0.5f);
    EXPECT_FALSE(n.e->GetScenes().Find("Interstitial"));
    EXPECT_NEAR(n.e->Now() - shownAt, 0.5, 0.05);
}

TEST(AdNetwork, AnAdDestroyedWhileShownStaysUntilClosedAndReportsItsClose) {
    Network n;
    n.Load();
    n.Seconds(0.5f);
    ASSERT_TRUE(n.got.ad);
    n.Listen(*n.got.ad);
    n.got.ad->Show(n.e->GetServices());
    // What the chapter controller does on every show: request the next ad, which destroys this one.
    n.got.ad->Destroy();
    n.Seconds(1);
    ASSERT_TRUE(n.e->GetScenes().Find("Interstitial"));
    EXPECT_FALSE(n.got.ad->CanShowAd());
    n.e->GetScenes().Find("CloseAd")->GetComponent<engine::Button>()->Press();
    n.Seconds(0.1f);
    EXPECT_FALSE(n.e->GetScenes().Find("Interstitial"));
    EXPECT_EQ(n.got.events.back(), "closed");
    // Destroying the ad did not take it off the screen, but it did end its use: another Show fails
    // with the destroyed message.
    n.got.ad->Show(n.e->GetServices());
    n.Seconds(0.1f);
    EXPECT_EQ(n.got.events.back(), "failed: The ad has been destroyed.");
}

// No notifications are set here, so Show on a destroyed ad must also cope with having nobody to
// tell.
TEST(AdNetwork, ADestroyedAdCanNotBeShown) {
    Network n;
    n.Load();
    n.Seconds(0.5f);
    ASSERT_TRUE(n.got.ad);
    n.got.ad->Destroy();
    EXPECT_FALSE(n.got.ad->CanShowAd());
    n.got.ad->Show(n.e->GetServices());
    n.Seconds(0.1f);
    EXPECT_FALSE(n.e->GetScenes().Find("Interstitial"));
}

TEST(AdNetwork, WhatAnAdReportsAfterItsEngineIsGoneIsDroppedNotDeliveredIntoTheNextRun) {
    Received late;
    std::shared_ptr<ads::InterstitialAd> kept;
    {
        Network n;
        n.Load();
        n.Seconds(0.5f);
        ASSERT_TRUE(n.got.ad);
        kept = n.got.ad;
    }
    // The engine ended with the scope above while the ad lives on. The click is reported directly
    // because no overlay is left to press. The second Network then steps half a second, in which a
    // leftover event would have turned up.
    kept->SetNotifications({.clicked = [&late] { late.Note("clicked"); }});
    kept->OnOverlayClicked();
    Network next;
    next.Seconds(0.5f);
    EXPECT_EQ(next.got.events, std::vector<std::string>{"ready"});
    EXPECT_TRUE(late.events.empty());
}
