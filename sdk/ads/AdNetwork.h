#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <random>

#include "sdk/ads/AdNetworkOptions.h"
#include "sdk/ads/InitializationStatus.h"
#include "sdk/common/ServiceThread.h"

namespace ads {

/// The stand-in for the phone's advertising network. Results and notifications arrive on the network's own
/// thread (see sdk::ServiceThread), as from a real network.
class AdNetwork {
  public:
    static AdNetwork& Get();

    /// Main thread, before loads (the run's command line).
    void Configure(const AdNetworkOptions& options);
    AdNetworkOptions Options() const;

    /// Main thread: the engine of services drives the network from now on (until it goes away).
    void Start(const engine::Services& services);
    /// Main thread. The network gets ready by itself; onComplete runs on the network's thread.
    void Initialize(const engine::Services& services,
                    std::function<void(const InitializationStatus&)> onComplete);
    bool IsInitialized() const;

    /// Main thread: runs job on the network's thread in the first frame after delay real seconds; dropped
    /// while no engine drives the network.
    void Post(float delay, std::function<void()> job);

    /// Network thread: whether the next load is filled, drawn with the configured fill rate.
    bool DrawFill();
    /// Network thread: what the next impression earns, in millionths of a dollar.
    int64_t DrawPaidMicros();

  private:
    AdNetwork();

    mutable std::mutex mutex_;
    AdNetworkOptions options_;
    std::mt19937_64 random_{1};
    bool initialized_ = false;
    sdk::ServiceThread thread_{"AdNetwork"};
};

}  // namespace ads
