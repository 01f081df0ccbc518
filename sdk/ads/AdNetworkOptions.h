#pragma once

#include <cstdint>

namespace ads {

/// How the ad network stand-in behaves: settings of the run.
struct AdNetworkOptions {
    /// 0..1: the share of loads that deliver an ad; the others fail with "No fill.".
    float fillRate = 1;
    /// Seconds of game time before a load delivers its result.
    float loadDelay = 0.25f;
    /// Seconds of game time after which a shown ad closes by itself.
    float autoCloseDelay = 5;
    /// Seeds the fill draws and the paid amounts, so that runs repeat.
    uint64_t seed = 1;
};

}  // namespace ads
