#pragma once

#include <functional>

#include "sdk/ads/AdError.h"
#include "sdk/ads/AdValue.h"

namespace ads {

/// What a shown interstitial reports, each on the network's thread. Empty handlers are skipped.
struct InterstitialNotifications {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const AdValue&)> paid;
};

}  // namespace ads
