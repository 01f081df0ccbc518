/*
 * Simulates an advertising service: jobs are queued on one service thread and their outcomes drawn
 * from a seeded generator. Initialize ties that thread to an engine through Start, then posts the
 * job that sets the ready flag. One mutex guards the options, the generator and the flag, which
 * both threads use.
 */
#include "sdk/ads/AdNetwork.h"

#include <algorithm>

namespace ads {

AdNetwork& AdNetwork::Get() {
    static AdNetwork network;
    return network;
}

AdNetwork::AdNetwork() {
    // A new engine is a new run of the game: the network starts again uninitialised.
    thread_.OnAbandon([this] {
        std::lock_guard lock(mutex_);
        initialized_ = false;
    });
}

void AdNetwork::Configure(const AdNetworkOptions& options) {
    std::lock_guard lock(mutex_);
    options_ = options;
    options_.fillRate = std::clamp(options_.fillRate, 0.0f, 1.0f);
    random_.seed(options_.seed);
}

AdNetworkOptions AdNetwork::Options() const {
    std::lock_guard lock(mutex_);
    return options_;
}

void AdNetwork::Start(const engine::Services& services) {
    thread_.Start(services);
}

void AdNetwork::Initialize(const engine::Services& services,
                           std::function<void(const InitializationStatus&)> onComplete) {
    Start(services);
    Post(0, [this, onComplete = std::move(onComplete)] {
        {
            std::lock_guard lock(mutex_);
            initialized_ = true;
        }
        // Runs after the lock is released: the mutex is not recursive, and the callback may ask
        // IsInitialized.
        if (onComplete)
            onComplete({.ready = true, .description = "Ready"});
    });
}

bool AdNetwork::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void AdNetwork::Post(float delay, std::function<void()> job) {
    thread_.Post(delay, std::move(job));
}

// The draw lies in [0, 1), so rate 0 fills nothing and rate 1 fills every load.
bool AdNetwork::DrawFill() {
    std::lock_guard lock(mutex_);
    return std::uniform_real_distribution<float>(0, 1)(random_) < options_.fillRate;
}

// Shares its generator with DrawFill, so the order of calls shapes both sequences.
int64_t AdNetwork::DrawPaidMicros() {
    std::lock_guard lock(mutex_);
    return std::uniform_int_distribution<int64_t>(800, 4800)(random_);
}

}  // namespace ads
