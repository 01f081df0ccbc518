/*
 * Posted jobs wait in scheduled_ until Pump finds them due, sorts them into batch_, wakes the
 * worker and blocks until it has run them. WorkerLoop swaps that batch into running_ and runs it
 * without the lock. Start has to come before Post, because the pump it creates is what leads to
 * the engine's clock. Under Emscripten there is no worker and Pump runs the batch itself.
 */
#include "sdk/common/ServiceThread.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "sdk/common/ServiceThreadPump.h"

namespace sdk {

ServiceThread::ServiceThread(std::string pumpName) : pumpName_(std::move(pumpName)) {}

ServiceThread::~ServiceThread() {
    {
        // Set under the mutex, so that the worker cannot miss it between testing its condition and
        // falling asleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The worker is started by the first due batch, so there may be none to join.
    if (worker_.joinable())
        worker_.join();
}

void ServiceThread::Post(float delay, std::function<void()> job) {
    const engine::Services* services = FindServices();
    if (!services)
        return;
    // A negative delay counts as 0. Posted at 10.0 with a delay of 0.5, a job is due at 10.5.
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
    // The tolerance absorbs rounding in the sum of time and delay.
    auto isDue = [now](const Job& j) { return j.due <= now + 1e-9; };
    if (std::none_of(scheduled_.begin(), scheduled_.end(), isDue))
        return;
    // Split by hand, keeping the order: a stable partition would take a buffer each time.
    batch_.clear();
    size_t kept = 0;
    for (size_t i = 0; i < scheduled_.size(); ++i) {
        // With three jobs of which only the second is due, the third moves to slot 1, kept ends at
        // 2 and the erase drops the last slot. A job already in its place is not moved onto
        // itself.
        if (isDue(scheduled_[i]))
            batch_.push_back(std::move(scheduled_[i]));
        else if (kept++ != i)
            scheduled_[kept - 1] = std::move(scheduled_[i]);
    }
    scheduled_.erase(scheduled_.begin() + static_cast<std::ptrdiff_t>(kept), scheduled_.end());
    std::sort(batch_.begin(), batch_.end(),
              [](const Job& a, const Job& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
#ifdef __EMSCRIPTEN__
    // A page without threads runs the service's jobs on its main loop, in the same order.
    running_.swap(batch_);
    // Released first, since a job may call Post, which takes the same mutex.
    lock.unlock();
    for (Job& job : running_)
        job.run();
    running_.clear();
    return;
#endif
    if (!worker_.joinable())
        worker_ = std::thread([this] { WorkerLoop(); });
    batchPending_ = true;
    wake_.notify_all();
    // Waiting releases the mutex, which the worker needs to take the batch.
    finished_.wait(lock, [this] { return !batchPending_; });
}

void ServiceThread::Abandon() {
    {
        std::lock_guard lock(mutex_);
        scheduled_.clear();
    }
    // Called without the lock, so the hook may use methods that take it.
    if (onAbandon_)
        onAbandon_();
}

void ServiceThread::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return batchPending_ || stopping_; });
        if (stopping_)
            return;
        // Swapped, not moved, so that both lists keep their room from batch to batch.
        running_.swap(batch_);
        lock.unlock();
        for (Job& job : running_)
            job.run();
        // Cleared before the batch is reported finished, so what the jobs captured is destroyed
        // while Pump still waits.
        running_.clear();
        lock.lock();
        batchPending_ = false;
        finished_.notify_all();
    }
}

}  // namespace sdk
