#pragma once

namespace engine {

/// Quality and display settings that the backend draws with.
class RenderSettings {
public:
    bool vSync = true;
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    int targetFrameRate_ = 60;
};

}  // namespace engine
