/*
 * Owns started coroutines and resumes each when its wait is over. Start runs a routine to its
 * first wait; the Resume passes then go through the entries and Step those that are ready.
 * Stopping only marks an entry, and Compact frees marked ones once depth_ is back to 0, so no
 * coroutine is destroyed while it is running.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_)
        e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, double now, uint64_t frame) {
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    // The Ref tells when the owner is gone; the plain address lets StopAll match it by identity.
    entries_.push_back({nextId_++, h, Ref<Behaviour>(&owner), &owner});
    // Taken before Step, because the routine may start others and back() would then be another
    // entry.
    RoutineHandle handle{entries_.back().id};
    ++depth_;
    Step(entries_.back(), now, frame);
    --depth_;
    return handle;
}

void RoutineScheduler::Step(Entry& e, double now, uint64_t frame) {
    // The vector may grow while the routine runs, so the entry is found again by id afterwards.
    uint64_t id = e.id;
    Routine::Handle h = e.handle;
    h.resume();
    // Still present even if the routine stopped itself, since depth_ is above 0 during a step and
    // nothing is erased.
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& x) { return x.id == id; });
    if (h.promise().failure) {
        try {
            std::rethrow_exception(h.promise().failure);
        } catch (const std::exception& ex) {
            Log::Warning(std::string("Routine stopped by an error: ") + ex.what());
        } catch (...) {
            Log::Warning("Routine stopped by an error");
        }
        it->stopped = true;
        return;
    }
    if (h.done()) {
        it->stopped = true;
        return;
    }
    it->suspendedFrame = frame;
    // With now at 10 and a wait of 0.5 seconds this is 10.5; the other waits carry 0 seconds and
    // ignore it.
    it->resumeAt = now + h.promise().wait.seconds;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (Entry& e : entries_)
        if (e.id == handle.id)
            e.stopped = true;
    if (depth_ == 0)
        Compact();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (Entry& e : entries_)
        if (e.ownerAddress == &owner)
            e.stopped = true;
    if (depth_ == 0)
        Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

bool RoutineScheduler::Ready(const Entry& e, WaitKind kind, double now, uint64_t frame) const {
    const WaitRequest& w = e.handle.promise().wait;
    if (w.kind != kind)
        return false;
    switch (kind) {
        case WaitKind::NextFrame:
            return frame > e.suspendedFrame;
        case WaitKind::Seconds:
            // Even a wait of 0 seconds lasts until a later frame. The small tolerance keeps
            // rounding in the summed time from costing an extra frame.
            return frame > e.suspendedFrame && now + 1e-9 >= e.resumeAt;
        case WaitKind::Routine:
            // A finished or stopped routine counts as over.
            return !IsRunning(w.routine);
        case WaitKind::EndOfFrame:
        case WaitKind::FixedStep:
            // No frame check: a routine can take several physics steps in one frame.
            return true;
    }
    return false;
}

void RoutineScheduler::Resume(WaitKind kind, double now, uint64_t frame) {
    ++depth_;
    // Routines started during the pass have already run to their first wait, so they are left for
    // a later one.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.stopped)
            continue;
        if (!e.owner) {
            e.stopped = true;
            continue;
        }
        // The frame pass also serves timed and routine waits; the other passes serve only their
        // own kind.
        bool ready = Ready(e, kind, now, frame) ||
                     (kind == WaitKind::NextFrame && Ready(e, WaitKind::Seconds, now, frame)) ||
                     (kind == WaitKind::NextFrame && Ready(e, WaitKind::Routine, now, frame));
        if (ready)
            Step(e, now, frame);
    }
    --depth_;
    if (depth_ == 0)
        Compact();
}

void RoutineScheduler::ResumeFrame(double now, uint64_t frame) {
    Resume(WaitKind::NextFrame, now, frame);
}
void RoutineScheduler::ResumeEndOfFrame(double now, uint64_t frame) {
    Resume(WaitKind::EndOfFrame, now, frame);
}
void RoutineScheduler::ResumeFixedStep(double now, uint64_t frame) {
    Resume(WaitKind::FixedStep, now, frame);
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](Entry& e) {
        if (!e.stopped)
            return false;
        e.handle.destroy();
        return true;
    });
}

}  // namespace engine
