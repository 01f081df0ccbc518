/*
 * Collects work from other threads under a lock and runs it in batches on the caller of
 * RunPending.
 */
#include "engine/runtime/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty())
            return;
        // Taken out under the lock but run without it, so work may itself call Post; that waits
        // for the next batch.
        running_.swap(pending_);
    }
    for (auto& work : running_)
        work();
    running_.clear();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace engine
