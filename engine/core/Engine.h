#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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
class RenderSettings;
class Resources;
class RoutineScheduler;
class SceneManager;
class Settings;

struct EngineOptions {
    std::filesystem::path content = "content";
    /// Empty: the player's data folder.
    std::filesystem::path settingsPath;
    /// The device language by its English name ("Thai"); unset: from the environment's locale.
    std::optional<std::string> language;
    /// Local date and time "YYYY-MM-DD HH:MM"; unset: the clock.
    std::optional<std::string> date;
    std::optional<uint64_t> seed;
    /// "google" or "other".
    std::string store = "google";
    /// Seconds per frame; 0 follows the real clock.
    float frameDuration = 0;
};

/// The running engine: owns every subsystem and runs the frame loop. One exists at a time.
class Engine {
  public:
    /// Physics steps one frame runs at most; the time beyond them is dropped.
    static constexpr int kMaxFixedStepsPerFrame = 16;

    Engine(EngineOptions options, std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    /// Runs one frame of the loop.
    void Frame();
    /// Frames until Quit, pacing to the target frame rate.
    void Run();
    void Quit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    const EngineOptions& Options() const { return options_; }
    void SetFrameDuration(float seconds) { options_.frameDuration = seconds; }
    float DeltaTime() const { return delta_; }
    double Now() const { return now_; }
    /// 0..: game time per second of real time; 0 stands game time, physics and timed waits still.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float UnscaledDeltaTime() const { return unscaledDelta_; }
    double UnscaledNow() const { return unscaledNow_; }
    uint64_t FrameCount() const { return frame_; }

    SceneManager& GetScenes() { return *scenes_; }
    Settings& GetSettings() { return *settings_; }
    Device& GetDevice() { return *device_; }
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
    float delta_ = 0;
    double now_ = 0;
    float timeScale_ = 1;
    float unscaledDelta_ = 0;
    double unscaledNow_ = 0;
    uint64_t frame_ = 0;
    double physicsDebt_ = 0;
    bool droppingSteps_ = false;
    bool quit_ = false;

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<Lifecycle> lifecycle_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<RenderSettings> render_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<EventSystem> ui_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<SceneManager> scenes_;
};

}  // namespace engine
