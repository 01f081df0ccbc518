// N sprites (100 unless --sprites says otherwise), each gliding through the Interpolator with an ease-in-out
// curve towards a random target and taking a new target when it arrives, run through the real frame loop in
// frames of 1/60 s. Prints the microseconds per frame and per sprite, and the heap allocations per frame once
// warm; drawn, also the floor of a frame measured in the same run and the ratio to it. Usage: tween100
// [--draw] [--sprites N] [--content DIR]   (--draw: on SDL's offscreen renderer at 720 x 1280)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Delegate.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "game/puzzle/view/Interpolator.h"
#include "support/CountingAllocator.h"
#include "support/DrawnFloor.h"

namespace {

// About a million sprite updates measured, whatever the count.
int FramesFor(int sprites) {
    return std::clamp(1000000 / sprites, 300, 10000);
}

const engine::AnimationCurve& EaseInOut() {
    static const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return curve;
}

/// Glides its object to a random point of the view, and on arrival to the next one.
class Glider : public engine::Behaviour {
  public:
    engine::Ref<Interpolator> interpolator;
    bool arrived = true;

    void OnUpdate() override {
        // A new glide starts in the frame after the last one ended: an end callback that registered the
        // same action again would be dropped with the entry it replaces.
        if (!arrived)
            return;
        arrived = false;
        engine::Device& device = GetServices().GetDevice();
        engine::Vec3 target{device.RandomRange(-2.6f, 2.6f), device.RandomRange(-4.6f, 4.6f), 0};
        interpolator->Interpolate(InterpolationData<engine::Vec3>(
            InterpolationData<engine::Vec3>::Callback::Bind<&Glider::Move>(this), GetTransform().Position(),
            target, device.RandomRange(0.6f, 1.8f), EaseInOut(),
            InterpolationData<engine::Vec3>::EndCallback::Bind<&Glider::Arrive>(this)));
    }

  private:
    void Move(engine::Vec3 p) { GetTransform().SetPosition(p); }
    void Arrive() { arrived = true; }
};

const auto gliderType = engine::Reflect<Glider>("Tween100Glider").Field("arrived", &Glider::arrived);

std::filesystem::path DefaultContent() {
#ifdef VELBRIN_CONTENT_DIR
    return VELBRIN_CONTENT_DIR;
#else
    return "content";
#endif
}

}  // namespace

int main(int argc, char** argv) {
    bool draw = false;
    int sprites = 100;
    std::filesystem::path content = DefaultContent();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--draw") == 0) {
            draw = true;
        } else if (std::strcmp(argv[i], "--sprites") == 0 && i + 1 < argc) {
            sprites = std::atoi(argv[++i]);
            if (sprites < 1 || sprites > 1000000) {
                std::fprintf(stderr, "tween100: --sprites takes 1 to 1000000\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
            content = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--draw] [--sprites N] [--content DIR]\n", argv[0]);
            return 2;
        }
    }
    auto settings =
        std::filesystem::temp_directory_path() / ("tween100-" + std::to_string(::getpid()) + ".db");
    auto [backend, drawn] = MakeBenchBackend(draw);
    if (!backend) {
        std::fprintf(stderr, "tween100: no drawing backend\n");
        return 1;
    }
    int status = 0;
    {
        engine::Engine e(
            {.content = content, .settingsPath = settings, .seed = 100, .frameDuration = 1.0f / 60},
            std::move(backend));
        e.GetDevice().Seed(100);
        engine::SceneManager& scenes = e.GetScenes();
        scenes.CreateObject("Camera").AddComponent<engine::Camera>()->orthographicSize = 5;
        auto* interpolator = scenes.CreateObject("Interpolator").AddComponent<Interpolator>();
        auto tile = e.GetAssets().Load<engine::Sprite>("puzzle/tiles/coral_reef/tile-4.png");
        for (int i = 0; i < sprites; ++i) {
            engine::SceneObject& o = scenes.CreateObject("Sprite-" + std::to_string(i));
            o.GetTransform().localScale = {0.35f, 0.35f, 1};
            auto* sprite = o.AddComponent<engine::SpriteRenderer>();
            sprite->sprite = tile;
            sprite->sortingOrder = i;
            o.AddComponent<Glider>()->interpolator = interpolator;
        }
        const int frames = FramesFor(sprites);
        for (int i = 0; i < std::max(120, frames / 16); ++i)
            e.Frame();

        DrawnFloor floor(drawn);
        uint64_t allocationsBefore = counting::allocations.load();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            e.Frame();
            if (i % 100 == 99)
                floor.Sample();
        }
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - floor.Spent();
        uint64_t allocations = counting::allocations.load() - allocationsBefore;

        std::printf(
            "tween100%s: %d sprites, %d frames: %.2f us per frame, %.1f ns per sprite, %.2f heap "
            "allocations per frame\n",
            draw ? " --draw" : "", sprites, frames, seconds * 1e6 / frames, seconds * 1e9 / frames / sprites,
            static_cast<double>(allocations) / frames);
        floor.Print("tween100", seconds / frames, "frame");
        if (!tile)
            status = 1;
    }
    std::filesystem::remove(settings);
    return status;
}
