#pragma once

#include <cstdint>

#include "engine/core/Assert.h"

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

/// Game time of the running engine, advanced by the frame loop.
struct Clock {
    /// Seconds of game time that the current frame advances.
    float deltaTime = 0;
    /// Seconds of game time since the engine started.
    double now = 0;
    /// Real seconds of the current frame, also while game time stands still.
    float unscaledDeltaTime = 0;
    double unscaledNow = 0;
    uint64_t frameCount = 0;
    /// 0..: game time per second of real time; 0 stands game time, physics and timed waits still.
    float timeScale = 1;

    void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }
};

/// The engine's services, as a scene hands them to its components. The engine owns them and fills this in
/// once; they outlive every scene. Each getter asserts that the engine provides the service.
class Services {
  public:
    Clock& GetClock() const { return *Need(clock); }
    float DeltaTime() const { return GetClock().deltaTime; }
    double Now() const { return GetClock().now; }
    uint64_t FrameCount() const { return GetClock().frameCount; }

    Lifecycle& GetLifecycle() const { return *Need(lifecycle); }
    RoutineScheduler& GetRoutines() const { return *Need(routines); }
    SceneManager& GetScenes() const { return *Need(scenes); }
    Assets& GetAssets() const { return *Need(assets); }
    Resources& GetResources() const { return *Need(resources); }
    Physics2D& GetPhysics() const { return *Need(physics); }
    Input& GetInput() const { return *Need(input); }
    EventSystem& GetUI() const { return *Need(ui); }
    Audio& GetAudio() const { return *Need(audio); }
    RenderSettings& GetRender() const { return *Need(render); }
    RenderRegistry& GetRenderRegistry() const { return *Need(renderRegistry); }
    Settings& GetSettings() const { return *Need(settings); }
    Device& GetDevice() const { return *Need(device); }
    Social& GetSocial() const { return *Need(social); }
    MainThreadQueue& GetMainThread() const { return *Need(mainThread); }
    Backend& GetBackend() const { return *Need(backend); }

    // Not owned; set by the engine.
    Clock* clock = nullptr;
    Lifecycle* lifecycle = nullptr;
    RoutineScheduler* routines = nullptr;
    SceneManager* scenes = nullptr;
    Assets* assets = nullptr;
    Resources* resources = nullptr;
    Physics2D* physics = nullptr;
    Input* input = nullptr;
    EventSystem* ui = nullptr;
    Audio* audio = nullptr;
    RenderSettings* render = nullptr;
    RenderRegistry* renderRegistry = nullptr;
    Settings* settings = nullptr;
    Device* device = nullptr;
    Social* social = nullptr;
    MainThreadQueue* mainThread = nullptr;
    Backend* backend = nullptr;

  private:
    template <class T>
    static T* Need(T* service) {
        VELBRIN_ASSERT(service && "the engine provides this service");
        return service;
    }
};

}  // namespace engine
