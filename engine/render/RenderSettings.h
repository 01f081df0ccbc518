#pragma once

#include <array>
#include <string>

namespace engine {

/// Which shadows a quality level draws.
enum class ShadowQuality { Disable, HardOnly, All };

/// One row of the quality presets.
struct QualityPreset {
    std::string name;
    /// World units from the camera up to which shadows are drawn.
    float shadowDistance = 0;
    /// Samples per pixel: 0 (off), 2, 4 or 8.
    int antiAliasing = 0;
    ShadowQuality shadows = ShadowQuality::Disable;
};

/// Quality and display settings that the backend draws with.
class RenderSettings {
  public:
    static constexpr int kQualityLevels = 6;
    /// Levels 0..5, "Very Low" to "Ultra".
    std::array<QualityPreset, kQualityLevels> presets = DefaultPresets();

    bool vSync = true;
    /// World units; set by the quality level, may be changed afterwards.
    float shadowDistance = 0;
    /// Samples per pixel; set by the quality level, may be changed afterwards.
    int antiAliasing = 0;
    ShadowQuality shadows = ShadowQuality::Disable;
    /// Seconds of no input before the screen dims; kNeverSleep keeps it on, kSystemSetting leaves it to the
    /// device.
    int sleepTimeout = kSystemSetting;
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    RenderSettings() { SetQualityLevel(kDefaultQualityLevel); }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    int QualityLevel() const { return qualityLevel_; }
    /// Applies the preset's shadow distance, anti-aliasing and shadows. Levels outside 0..5 are clamped.
    void SetQualityLevel(int level);
    const std::string& QualityName() const { return presets[qualityLevel_].name; }

    static std::array<QualityPreset, kQualityLevels> DefaultPresets();

  private:
    static constexpr int kDefaultQualityLevel = 2;
    int targetFrameRate_ = 60;
    int qualityLevel_ = kDefaultQualityLevel;
};

}  // namespace engine
