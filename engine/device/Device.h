#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/device/SystemLanguage.h"

namespace engine {

class Backend;
struct EngineOptions;

/// Local calendar date and time.
struct LocalDateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0;
};

/// The phone's services: language, version, clock, web pages, quitting, random numbers.
class Device {
  public:
    /// backend: opens web addresses; not owned.
    Device(const EngineOptions& options, Backend& backend);

    SystemLanguage Language() const { return language_; }
    void SetLanguage(SystemLanguage language) { language_ = language; }
    /// From the build.
    static std::string AppVersion();
    LocalDateTime Now() const;
    /// "YYYY-MM-DD", "YYYY-MM-DD HH:MM" or with T for the space; false for anything else or a day that does
    /// not exist.
    bool SetDate(std::string_view text);
    static bool ParseDate(std::string_view text, LocalDateTime& out);
    /// "google" or "other": which store the build is made for.
    const std::string& Store() const { return store_; }
    void SetStore(std::string store) { store_ = std::move(store); }

    /// Opens http and https addresses in the browser; anything else is refused with a log line.
    bool OpenURL(std::string_view url);
    /// Asks the frame loop to stop after this frame.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    /// The app goes to the background, where the phone may end it without a word.
    void EnterBackground();
    /// Raised when the app quits or goes to the background: the last moment to keep what is not yet kept.
    Event<> leaving;

    void Seed(uint64_t seed) { random_.seed(seed); }
    /// min..max-1; min when the range is empty.
    int RandomRange(int min, int maxExclusive);
    /// min..max.
    float RandomRange(float min, float max);
    /// 0..1.
    float RandomValue() { return RandomRange(0.0f, 1.0f); }

  private:
    Backend& backend_;
    bool quitRequested_ = false;
    SystemLanguage language_ = SystemLanguage::English;
    bool fixedDate_ = false;
    LocalDateTime date_;
    std::string store_;
    std::mt19937_64 random_;
};

}  // namespace engine
