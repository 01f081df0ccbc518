#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/EngineOptions.h"
#include "engine/scene/Services.h"

namespace engine {

class Assets;
class Audio;
class Backend;
class Device;
class EventSystem;
class Input;
class Lifecycle;
class MainThreadQueue;
class Physics2D;
class RenderRegistry;
class RenderSettings;
class Resources;
class RoutineScheduler;
class SceneManager;
class Settings;
class Social;

/// The running engine: owns every subsystem and runs the frame loop. There is no global one: what runs in
/// its scenes reaches it through them (GetServices()), and whoever makes it hands it on.
class Engine {
  public:
    /// Physics steps one frame runs at most; the time beyond them is dropped.
    static constexpr int kMaxFixedStepsPerFrame = 16;

    Engine(EngineOptions options, std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame of the loop.
    void Frame();
    /// Frames until Quit, pacing to the target frame rate.
    void Run();
    void Quit() { quit_ = true; }
    bool QuitRequested() const;

    const EngineOptions& Options() const { return options_; }
    void SetFrameDuration(float seconds) { options_.frameDuration = seconds; }
    float DeltaTime() const { return clock_.deltaTime; }
    double Now() const { return clock_.now; }
    /// 0..: game time per second of real time; 0 stands game time, physics and timed waits still.
    float TimeScale() const { return clock_.timeScale; }
    void SetTimeScale(float scale) { clock_.SetTimeScale(scale); }
    float UnscaledDeltaTime() const { return clock_.unscaledDeltaTime; }
    double UnscaledNow() const { return clock_.unscaledNow; }
    uint64_t FrameCount() const { return clock_.frameCount; }

    /// What scenes hand their components.
    const Services& GetServices() const { return services_; }

    SceneManager& GetScenes() { return *scenes_; }
    Settings& GetSettings() { return *settings_; }
    Device& GetDevice() { return *device_; }
    Social& GetSocial() { return *social_; }
    Resources& GetResources() { return *resources_; }
    Assets& GetAssets() { return *assets_; }
    Physics2D& GetPhysics() { return *physics_; }
    Input& GetInput() { return *input_; }
    EventSystem& GetUI() { return *ui_; }
    Audio& GetAudio() { return *audio_; }
    RenderSettings& GetRender() { return *render_; }
    Backend& GetBackend() { return *backend_; }
    MainThreadQueue& GetMainThread() { return *mainThread_; }
    Lifecycle& GetLifecycle() { return *lifecycle_; }
    RoutineScheduler& GetRoutines() { return *routines_; }

  private:
    EngineOptions options_;
    Clock clock_;
    Services services_;
    double physicsDebt_ = 0;
    bool droppingSteps_ = false;
    /// When the last frame began; empty before the first, which takes no real time.
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    bool quit_ = false;

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<Lifecycle> lifecycle_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Social> social_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<RenderSettings> render_;
    std::unique_ptr<RenderRegistry> renderRegistry_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<EventSystem> ui_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<SceneManager> scenes_;
};

}  // namespace engine
