#include "sdk/ads/AdNetwork.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "sdk/ads/AdNetworkPump.h"

namespace ads {

AdNetwork& AdNetwork::Get() {
    static AdNetwork network;
    return network;
}

AdNetwork::~AdNetwork() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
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

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    Post(0, [this, onComplete = std::move(onComplete)] {
        {
            std::lock_guard lock(mutex_);
            initialized_ = true;
        }
        if (onComplete)
            onComplete({.ready = true, .description = "Ready"});
    });
}

bool AdNetwork::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void AdNetwork::Post(float delay, std::function<void()> job) {
    EnsurePump();
    std::lock_guard lock(mutex_);
    scheduled_.push_back({engine::Time::UnscaledNow() + std::max(delay, 0.0f), nextOrder_++, std::move(job)});
}

bool AdNetwork::DrawFill() {
    std::lock_guard lock(mutex_);
    return std::uniform_real_distribution<float>(0, 1)(random_) < options_.fillRate;
}

int64_t AdNetwork::DrawPaidMicros() {
    std::lock_guard lock(mutex_);
    return std::uniform_int_distribution<int64_t>(800, 4800)(random_);
}

void AdNetwork::EnsurePump() {
    if (pump_)
        return;
    engine::SceneManager& scenes = engine::Engine::Get().GetScenes();
    engine::SceneObject& object = scenes.CreateObject("AdNetwork");
    scenes.KeepAlive(object);
    pump_ = object.AddComponent<AdNetworkPump>();
}

void AdNetwork::Pump(double now) {
    std::unique_lock lock(mutex_);
    auto due = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                     [now](const Job& j) { return j.due <= now + 1e-9; });
    if (due == scheduled_.begin())
        return;
    batch_.assign(std::make_move_iterator(scheduled_.begin()), std::make_move_iterator(due));
    scheduled_.erase(scheduled_.begin(), due);
    std::sort(batch_.begin(), batch_.end(),
              [](const Job& a, const Job& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    if (!worker_.joinable())
        worker_ = std::thread([this] { WorkerLoop(); });
    batchPending_ = true;
    wake_.notify_all();
    finished_.wait(lock, [this] { return !batchPending_; });
}

void AdNetwork::Abandon() {
    std::lock_guard lock(mutex_);
    scheduled_.clear();
    initialized_ = false;
}

void AdNetwork::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return batchPending_ || stopping_; });
        if (stopping_)
            return;
        std::vector<Job> running = std::move(batch_);
        batch_.clear();
        lock.unlock();
        for (Job& job : running)
            job.run();
        lock.lock();
        batchPending_ = false;
        finished_.notify_all();
    }
}

}  // namespace ads
