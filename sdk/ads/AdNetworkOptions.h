#pragma once

#include <cstdint>

namespace ads {

/// How the ad network stand-in behaves: settings of the run.
struct AdNetworkOptions {
    /// 0..1: the share of loads that deliver an ad; the others fail with "No fill.".
    float fillRate = 1;
    /// Real seconds before a load delivers its result.
    float loadDelay = 0.25f;
    /// Real seconds after which a shown ad closes by itself; 0: only the player closes it.
    float autoCloseDelay = 0;
    /// Seeds the fill draws and the paid amounts, so that runs repeat.
    uint64_t seed = 1;
};

}  // namespace ads
