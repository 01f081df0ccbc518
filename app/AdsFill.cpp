/*
 * Replaces the ad network's fill rate alone, keeping its other current options.
 */
#include "app/AdsFill.h"

#include "sdk/ads/AdNetwork.h"

void SetAdsFill(float fill) {
    ads::AdNetworkOptions options = ads::AdNetwork::Get().Options();
    options.fillRate = fill;
    ads::AdNetwork::Get().Configure(options);
}
