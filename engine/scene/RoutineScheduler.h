#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Behaviour;

/// Runs the routines of all behaviours at the frame loop's resume points.
class RoutineScheduler {
  public:
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& owner, Routine routine, double now, uint64_t frame);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;

    /// Resumes the routines waiting for a new frame, for elapsed seconds or for a finished routine.
    void ResumeFrame(double now, uint64_t frame);
    void ResumeEndOfFrame(double now, uint64_t frame);
    void ResumeFixedStep(double now, uint64_t frame);

    size_t Count() const { return entries_.size(); }

  private:
    struct Entry {
        uint64_t id;
        Routine::Handle handle;
        Ref<Behaviour> owner;
        const Behaviour* ownerAddress;
        double resumeAt = 0;
        uint64_t suspendedFrame = 0;
        bool stopped = false;
    };

    void Step(Entry& e, double now, uint64_t frame);
    bool Ready(const Entry& e, WaitKind kind, double now, uint64_t frame) const;
    void Resume(WaitKind kind, double now, uint64_t frame);
    void Compact();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
