/*
 * Builds the subsystems, tears them down and drives them frame by frame. Each frame advances the
 * clocks, runs main-thread work, then the physics steps owed, input, updates, routines and layout,
 * and presents the result before destroyed objects are flushed and pending scene work is
 * processed. Time's static functions read the same clocks through the one current engine.
 */
#include "engine/core/Engine.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/backend/Backend.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineOptions options, std::unique_ptr<Backend> backend)
    : options_(std::move(options)), backend_(std::move(backend)) {
    assert(!current && "one engine at a time");
    // Set before any subsystem is built, so that their constructors can already reach the engine
    // through Get.
    current = this;
    mainThread_ = std::make_unique<MainThreadQueue>();
    lifecycle_ = std::make_unique<Lifecycle>();
    routines_ = std::make_unique<RoutineScheduler>();
    settings_ = std::make_unique<Settings>(options_.settingsPath.empty() ? Settings::DefaultPath()
                                                                         : options_.settingsPath);
    device_ = std::make_unique<Device>(options_);
    resources_ = std::make_unique<Resources>(options_.content);
    assets_ = std::make_unique<Assets>(options_.content);
    render_ = std::make_unique<RenderSettings>();
    physics_ = std::make_unique<Physics2D>();
    input_ = std::make_unique<Input>();
    ui_ = std::make_unique<EventSystem>();
    audio_ = std::make_unique<Audio>(backend_->GetAudioOutput());
    scenes_ = std::make_unique<SceneManager>(options_.content);
}

Engine::~Engine() {
    // Scenes go first, while every subsystem their objects may call still exists.
    scenes_->UnloadAll();
    routines_.reset();
    scenes_.reset();
    audio_.reset();
    ui_.reset();
    input_.reset();
    physics_.reset();
    assets_.reset();
    // The members not reset above are destroyed after this, in reverse order of declaration, when
    // Get no longer works.
    current = nullptr;
}

Engine& Engine::Get() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Frame() {
    using Clock = std::chrono::steady_clock;
    // Initialised on the first call, so the first frame measures almost no time.
    static Clock::time_point last = Clock::now();
    Clock::time_point t = Clock::now();
    float real = std::chrono::duration<float>(t - last).count();
    last = t;
    // A fixed duration is taken as it is; real time is capped, so a stall of 3 s advances the game
    // by 0.1 s.
    unscaledDelta_ = options_.frameDuration > 0 ? options_.frameDuration : std::min(real, 0.1f);
    unscaledNow_ += unscaledDelta_;
    float frameDelta = unscaledDelta_ * timeScale_;
    now_ += frameDelta;
    ++frame_;

    mainThread_->RunPending();

    physicsDebt_ += frameDelta;
    // A long frame would otherwise run steps without end; like other engines, drop the time beyond the cap.
    double stepsOwed = std::floor((physicsDebt_ + 1e-7) / Time::kFixedDeltaTime);
    // With 20.5 steps owed, 4 are dropped, 16 run below and the half step carries over to the next
    // frame.
    if (stepsOwed > kMaxFixedStepsPerFrame) {
        double dropped = (stepsOwed - kMaxFixedStepsPerFrame) * Time::kFixedDeltaTime;
        physicsDebt_ -= dropped;
        // Logged once per unbroken run of overlong frames, not on each of them.
        if (!droppingSteps_)
            Log::Info("Physics: a frame of " + std::to_string(frameDelta) + " s runs " +
                      std::to_string(kMaxFixedStepsPerFrame) + " steps, " + std::to_string(dropped) +
                      " s of physics dropped");
    }
    droppingSteps_ = stepsOwed > kMaxFixedStepsPerFrame;
    // The small tolerance, the same as in the count above, lets a debt that rounding left just
    // short of a step still run it.
    while (physicsDebt_ + 1e-7 >= Time::kFixedDeltaTime) {
        physicsDebt_ -= Time::kFixedDeltaTime;
        // DeltaTime reads as the fixed step during physics and as the frame's own again
        // afterwards; now_ stays the same for all steps of a frame.
        delta_ = Time::kFixedDeltaTime;
        lifecycle_->RunFixedUpdates();
        physics_->Step(Time::kFixedDeltaTime);
        routines_->ResumeFixedStep(now_, frame_);
    }
    delta_ = frameDelta;

    // The backend writes straight into the input's own list, which is dispatched before the
    // updates run.
    std::vector<InputEvent>& events = input_->BeginFrame();
    backend_->Poll(events);
    input_->Dispatch();

    lifecycle_->RunStarts();
    lifecycle_->RunUpdates();
    routines_->ResumeFrame(now_, frame_);
    lifecycle_->RunLateUpdates();
    audio_->Update(frameDelta);
    ui_->Layout();

    backend_->Present(*this);
    routines_->ResumeEndOfFrame(now_, frame_);
    lifecycle_->FlushDestroyed();
    scenes_->ProcessPending();
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    while (!quit_) {
        Clock::time_point start = Clock::now();
        Frame();
        int fps = render_->TargetFrameRate();
        // At 60 frames per second a frame that took 5 ms sleeps about 11.7 ms; one that overran is
        // not made up for later.
        if (fps > 0 && !render_->vSync) {
            auto budget = std::chrono::duration<double>(1.0 / fps);
            auto spent = Clock::now() - start;
            if (spent < budget)
                std::this_thread::sleep_for(budget - spent);
        }
    }
}

float Time::DeltaTime() {
    return Engine::Get().DeltaTime();
}
double Time::Now() {
    return Engine::Get().Now();
}
float Time::UnscaledDeltaTime() {
    return Engine::Get().UnscaledDeltaTime();
}
double Time::UnscaledNow() {
    return Engine::Get().UnscaledNow();
}
uint64_t Time::FrameCount() {
    return Engine::Get().FrameCount();
}

}  // namespace engine
