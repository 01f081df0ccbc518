#pragma once

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/backend/null/NullBackend.h"
#include "engine/backend/sdl/SdlBackend.h"

// The floor of a drawn benchmark: what clearing the frame just drawn and copying its pictures' pixels plainly
// cost on this machine. Sampled between the measured frames, so that both meet the same load of a shared
// machine; the time it takes is kept apart, for the benchmark to leave out of its own.
class DrawnFloor {
  public:
    /// Null: nothing is drawn, and nothing is sampled.
    explicit DrawnFloor(engine::SdlBackend* backend) : backend_(backend) {}

    void Sample() {
        if (!backend_)
            return;
        auto start = std::chrono::steady_clock::now();
        engine::SdlBackend::Floor floor = backend_->MeasureFloor(kRepeats);
        floorSeconds_ += floor.seconds;
        pixels_ = floor.pixels;
        ++samples_;
        spent_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    /// Seconds that sampling took.
    double Spent() const { return spent_; }

    /// The floor beside the benchmark's time, and the time's ratio to it.
    void Print(const char* program, double seconds, const char* per) const {
        if (!backend_ || samples_ == 0)
            return;
        double floor = floorSeconds_ / samples_;
        std::printf(
            "%s --draw: floor %.1f us per %s (the clear and a copy of the %lld pixels drawn, measured "
            "between its frames), %.2fx the floor\n",
            program, floor * 1e6, per, pixels_, seconds / floor);
    }

  private:
    static constexpr int kRepeats = 25;
    engine::SdlBackend* backend_;
    double floorSeconds_ = 0, spent_ = 0;
    long long pixels_ = 0;
    int samples_ = 0;
};

/// The backend a frame benchmark runs on: SDL's offscreen at a phone's 720 x 1280 when it draws (drawn is
/// then that backend, not owned), else the null one. backend is null when SDL could not start.
struct BenchBackend {
    std::unique_ptr<engine::Backend> backend;
    engine::SdlBackend* drawn = nullptr;
};

inline BenchBackend MakeBenchBackend(bool draw) {
    if (!draw)
        return {std::make_unique<engine::NullBackend>()};
    auto sdl = engine::MakeSdlBackend({.width = 720, .height = 1280, .offscreen = true, .sound = false});
    engine::SdlBackend* drawn = sdl.get();
    return {std::move(sdl), drawn};
}
