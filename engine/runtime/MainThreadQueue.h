#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Work that other threads hand to the main thread; it runs at the start of the next frame.
class MainThreadQueue {
  public:
    void Post(std::function<void()> work);
    /// Runs everything posted so far, in posting order.
    void RunPending();
    bool Empty() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace engine
