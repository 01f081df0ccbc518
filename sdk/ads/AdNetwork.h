#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "sdk/ads/AdNetworkOptions.h"
#include "sdk/ads/InitializationStatus.h"

namespace ads {

class AdNetworkPump;

/// The stand-in for the phone's advertising network. Results and notifications arrive on the network's own
/// thread, as from a real network; their delays count game time, and each frame hands the ones that are due
/// to that thread and waits until they have run, so that scripted runs repeat.
class AdNetwork {
  public:
    static AdNetwork& Get();
    ~AdNetwork();

    /// Main thread, before loads (the run's command line).
    void Configure(const AdNetworkOptions& options);
    AdNetworkOptions Options() const;

    /// Main thread. The network gets ready by itself; onComplete runs on the network's thread.
    void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    bool IsInitialized() const;

    /// Main thread: runs job on the network's thread in the first frame after delay seconds of game time.
    void Post(float delay, std::function<void()> job);

    /// Network thread: whether the next load is filled, drawn with the configured fill rate.
    bool DrawFill();
    /// Network thread: what the next impression earns, in millionths of a dollar.
    int64_t DrawPaidMicros();

  private:
    friend class AdNetworkPump;
    struct Job {
        double due;
        uint64_t order;
        std::function<void()> run;
    };

    AdNetwork() = default;
    void EnsurePump();
    /// Main thread, once per frame: runs the due jobs on the network's thread and waits for them.
    void Pump(double now);
    /// The engine is going away: its jobs would reach a world that no longer exists.
    void Abandon();
    void WorkerLoop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    AdNetworkOptions options_;
    std::mt19937_64 random_{1};
    bool initialized_ = false;
    std::vector<Job> scheduled_;
    std::vector<Job> batch_;
    bool batchPending_ = false;
    bool stopping_ = false;
    uint64_t nextOrder_ = 0;
    engine::Ref<AdNetworkPump> pump_;
    std::thread worker_;
};

}  // namespace ads
