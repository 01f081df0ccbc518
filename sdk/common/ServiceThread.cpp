#include "sdk/common/ServiceThread.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "sdk/common/ServiceThreadPump.h"

namespace sdk {

ServiceThread::ServiceThread(std::string pumpName) : pumpName_(std::move(pumpName)) {}

ServiceThread::~ServiceThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void ServiceThread::Post(float delay, std::function<void()> job) {
    const engine::Services* services = FindServices();
    if (!services)
        return;
    double due = services->GetClock().unscaledNow + std::max(delay, 0.0f);
    std::lock_guard lock(mutex_);
    scheduled_.push_back({due, nextOrder_++, std::move(job)});
}

void ServiceThread::OnAbandon(std::function<void()> hook) {
    onAbandon_ = std::move(hook);
}

const engine::Services* ServiceThread::FindServices() const {
    return pump_ ? pump_->FindServices() : nullptr;
}

void ServiceThread::Start(const engine::Services& services) {
    if (pump_)
        return;
    engine::SceneManager& scenes = services.GetScenes();
    engine::SceneObject& object = scenes.CreateObject(pumpName_);
    scenes.KeepAlive(object);
    pump_ = object.AddComponent<ServiceThreadPump>();
    pump_->thread_ = this;
}

void ServiceThread::Pump(double now) {
    std::unique_lock lock(mutex_);
    auto isDue = [now](const Job& j) { return j.due <= now + 1e-9; };
    // A frame with nothing due allocates nothing: the partition would take a buffer even then.
    if (std::none_of(scheduled_.begin(), scheduled_.end(), isDue))
        return;
    auto due = std::stable_partition(scheduled_.begin(), scheduled_.end(), isDue);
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

void ServiceThread::Abandon() {
    {
        std::lock_guard lock(mutex_);
        scheduled_.clear();
    }
    if (onAbandon_)
        onAbandon_();
}

void ServiceThread::WorkerLoop() {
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

}  // namespace sdk
