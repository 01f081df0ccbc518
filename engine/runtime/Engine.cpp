/*
 * Builds the subsystems, links them through one Services table and drives them frame by frame.
 * Frame advances the clock, runs queued main-thread work, catches physics up in fixed steps, then
 * handles input, updates, layout and drawing, and leaves destruction and pending scene work for
 * last. Run repeats this until a quit is requested, sleeping off spare time when vSync is off. The
 * order of steps matters, as later ones read what earlier ones wrote.
 */
#include "engine/runtime/Engine.h"

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Backend.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/social/Social.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Engine::Engine(EngineOptions options, std::unique_ptr<Backend> backend)
    : options_(std::move(options)), backend_(std::move(backend)) {
    // Order matters here: a subsystem that takes another by reference is made after it, such as
    // lifecycle_ after routines_ and renderRegistry_ after scenes_.
    mainThread_ = std::make_unique<MainThreadQueue>();
    routines_ = std::make_unique<RoutineScheduler>();
    lifecycle_ = std::make_unique<Lifecycle>(*routines_);
    settings_ = std::make_unique<Settings>(options_.settingsPath.empty() ? Settings::DefaultPath()
                                                                         : options_.settingsPath);
    device_ = std::make_unique<Device>(options_, *backend_);
    social_ = std::make_unique<Social>();
    assets_ = std::make_unique<Assets>(options_.content, &services_);
    resources_ = std::make_unique<Resources>(options_.content, *assets_);
    render_ = std::make_unique<RenderSettings>();
    physics_ = std::make_unique<Physics2D>();
    input_ = std::make_unique<Input>(services_);
    ui_ = std::make_unique<EventSystem>(services_);
    audio_ = std::make_unique<Audio>(backend_->GetAudioOutput());
    scenes_ = std::make_unique<SceneManager>(options_.content, services_);
    renderRegistry_ = std::make_unique<RenderRegistry>(*scenes_);
    // The table holds plain pointers and owns nothing. Several subsystems above were handed
    // services_ while it was still empty, so their constructors cannot count on its entries.
    services_ = {.clock = &clock_,
                 .lifecycle = lifecycle_.get(),
                 .routines = routines_.get(),
                 .scenes = scenes_.get(),
                 .assets = assets_.get(),
                 .resources = resources_.get(),
                 .physics = physics_.get(),
                 .input = input_.get(),
                 .ui = ui_.get(),
                 .audio = audio_.get(),
                 .render = render_.get(),
                 .renderRegistry = renderRegistry_.get(),
                 .settings = settings_.get(),
                 .device = device_.get(),
                 .social = social_.get(),
                 .mainThread = mainThread_.get(),
                 .backend = backend_.get()};
}

Engine::~Engine() {
    // Scenes unload first, while every service their components may call still exists. The members
    // not reset here go in reverse order of declaration, which leaves backend_ until after the
    // subsystems built on it.
    scenes_->UnloadAll();
    routines_.reset();
    scenes_.reset();
    audio_.reset();
    ui_.reset();
    input_.reset();
    physics_.reset();
    assets_.reset();
}

bool Engine::QuitRequested() const {
    return quit_ || device_->QuitRequested();
}

void Engine::Frame() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point t = Clock::now();
    float real = lastFrame_ ? std::chrono::duration<float>(t - *lastFrame_).count() : 0;
    lastFrame_ = t;
    // A set frameDuration makes every frame equally long, whatever the real time. Otherwise the
    // real time is capped at 0.1 s, so a stall of 3 s advances the clocks by 0.1 s.
    clock_.unscaledDeltaTime = options_.frameDuration > 0 ? options_.frameDuration : std::min(real, 0.1f);
    clock_.unscaledNow += clock_.unscaledDeltaTime;
    float frameDelta = clock_.unscaledDeltaTime * clock_.timeScale;
    clock_.now += frameDelta;
    ++clock_.frameCount;

    // Runs after the clock has moved, so queued work sees the new frame's time.
    mainThread_->RunPending();

    // Game time not yet simulated; what is left below one step carries over to the next frame. The
    // 1e-7 keeps rounding error from delaying a step that is due.
    physicsDebt_ += frameDelta;
    // A long frame would otherwise run steps without end; like other engines, drop the time beyond the cap.
    double stepsOwed = std::floor((physicsDebt_ + 1e-7) / Time::kFixedDeltaTime);
    if (stepsOwed > kMaxFixedStepsPerFrame) {
        // With 20.4 steps owed, 4 are dropped, 16 run and 0.4 stays in the debt.
        double dropped = (stepsOwed - kMaxFixedStepsPerFrame) * Time::kFixedDeltaTime;
        physicsDebt_ -= dropped;
        if (!droppingSteps_)
            Log::Info("Physics: a frame of " + std::to_string(frameDelta) + " s runs " +
                      std::to_string(kMaxFixedStepsPerFrame) + " steps, " + std::to_string(dropped) +
                      " s of physics dropped");
    }
    // Remembered so that a run of long frames logs once, at its start.
    droppingSteps_ = stepsOwed > kMaxFixedStepsPerFrame;
    while (physicsDebt_ + 1e-7 >= Time::kFixedDeltaTime) {
        physicsDebt_ -= Time::kFixedDeltaTime;
        // Code run inside a step reads the fixed step as its delta; the frame's own delta is put
        // back after the loop. The value of now does not advance between steps.
        clock_.deltaTime = Time::kFixedDeltaTime;
        lifecycle_->RunFixedUpdates();
        physics_->Step(Time::kFixedDeltaTime);
        routines_->ResumeFixedStep(clock_.now, clock_.frameCount);
    }
    clock_.deltaTime = frameDelta;

    std::vector<InputEvent>& events = input_->BeginFrame();
    // The backend appends to the input's own list, which Dispatch then handles. Fixed updates have
    // already run, so they precede this frame's input.
    backend_->Poll(events);
    input_->Dispatch();

    lifecycle_->RunStarts();
    lifecycle_->RunUpdates();
    routines_->ResumeFrame(clock_.now, clock_.frameCount);
    lifecycle_->RunLateUpdates();
    audio_->Update(frameDelta);
    // Layout follows all updates, so that what they changed is placed before drawing.
    ui_->Layout();

    backend_->Present(*this);
    routines_->ResumeEndOfFrame(clock_.now, clock_.frameCount);
    // Comes after drawing and the end-of-frame routines.
    lifecycle_->FlushDestroyed();
    scenes_->ProcessPending();
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    while (!QuitRequested()) {
        Clock::time_point start = Clock::now();
        Frame();
        // Read after the frame, so a rate changed during it applies at once. At 60 the budget is
        // about 16.7 ms, and a frame of 10 ms sleeps for about 6.7 ms. A rate of zero or less
        // means no pacing.
        int fps = render_->TargetFrameRate();
        if (fps > 0 && !render_->vSync) {
            auto budget = std::chrono::duration<double>(1.0 / fps);
            auto spent = Clock::now() - start;
            if (spent < budget)
                std::this_thread::sleep_for(budget - spent);
        }
    }
}

}  // namespace engine
