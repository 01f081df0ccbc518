#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Services;
}

namespace sdk {

class ServiceThreadPump;

/// The thread of a phone service's stand-in: its results and callbacks arrive there, as from a real
/// service. Delays count real time (a paused game does not stop the service); each frame hands the jobs that
/// are due to the thread and waits until they have run, so that scripted runs repeat.
class ServiceThread {
  public:
    /// pumpName: the kept-alive object that drives the thread once per frame.
    explicit ServiceThread(std::string pumpName);
    ~ServiceThread();
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    /// Main thread: makes sure the thread is driven by the engine of services, so that the engine's going
    /// away reaches OnAbandon.
    void Start(const engine::Services& services);
    /// Main thread: the services of the engine that drives the thread; null when none does.
    const engine::Services* FindServices() const;
    /// Main thread: runs job on the service's thread in the first frame after delay real seconds. With no
    /// engine driving the thread the job is dropped, as pending jobs are when the engine goes away.
    void Post(float delay, std::function<void()> job);
    /// Main thread: called when the engine goes away, after the pending jobs have been dropped (they would
    /// reach a world that no longer exists).
    void OnAbandon(std::function<void()> hook);

  private:
    friend class ServiceThreadPump;
    struct Job {
        double due;
        uint64_t order;
        std::function<void()> run;
    };

    /// Main thread, once per frame: runs the due jobs on the service's thread and waits for them.
    void Pump(double now);
    void Abandon();
    void WorkerLoop();

    std::string pumpName_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::vector<Job> scheduled_;
    std::vector<Job> batch_;
    // The service's thread only: the batch it runs.
    std::vector<Job> running_;
    bool batchPending_ = false;
    bool stopping_ = false;
    uint64_t nextOrder_ = 0;
    std::function<void()> onAbandon_;
    engine::Ref<ServiceThreadPump> pump_;
    std::thread worker_;
};

}  // namespace sdk
