#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// Names one started routine; empty when nothing was started.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// Waits a number of seconds of game time; one object can be awaited any number of times.
class WaitForSeconds {
  public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float Seconds() const { return seconds_; }

  private:
    float seconds_;
};

/// Waits until the next frame.
struct NextFrame {};
/// Waits until the current frame has been drawn.
class WaitForEndOfFrame {};
/// Waits until the next physics step.
class WaitForFixedUpdate {};

enum class WaitKind { NextFrame, Seconds, EndOfFrame, FixedStep, Routine };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    RoutineHandle routine;
};

/// A resumable routine of a behaviour: a C++ coroutine that awaits the wait objects above, or the handle of
/// another started routine (it then goes on once that one has finished).
class Routine {
  public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        struct Awaiter {
            promise_type* promise;
            WaitRequest request;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept { promise->wait = request; }
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(const WaitForSeconds& w) {
            return {this, {WaitKind::Seconds, w.Seconds(), {}}};
        }
        Awaiter await_transform(NextFrame) { return {this, {WaitKind::NextFrame, 0, {}}}; }
        Awaiter await_transform(const WaitForEndOfFrame&) { return {this, {WaitKind::EndOfFrame, 0, {}}}; }
        Awaiter await_transform(const WaitForFixedUpdate&) { return {this, {WaitKind::FixedStep, 0, {}}}; }
        Awaiter await_transform(RoutineHandle h) { return {this, {WaitKind::Routine, 0, h}}; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace engine
