/*
 * Hands the network the unscaled time on each update, a clock that pausing the game does not stop,
 * and abandons it on destruction.
 */
#include "sdk/ads/AdNetworkPump.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "sdk/ads/AdNetwork.h"

namespace ads {
namespace {

const auto registered = engine::Reflect<AdNetworkPump>("AdNetworkPump");

}  // namespace

void AdNetworkPump::OnUpdate() {
    AdNetwork::Get().Pump(engine::Time::UnscaledNow());
}

void AdNetworkPump::OnDestroy() {
    AdNetwork::Get().Abandon();
}

}  // namespace ads
