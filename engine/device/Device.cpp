#include "engine/device/Device.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/platform/Backend.h"
#include "engine/core/Log.h"
#include "engine/platform/EngineOptions.h"

namespace engine {

Device::Device(const EngineOptions& options, Backend& backend) : backend_(backend), store_(options.store) {
    if (options.language) {
        language_ = LanguageFromName(*options.language).value_or(SystemLanguage::Unknown);
    } else {
        const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        language_ = SystemLanguage::Unknown;
        for (const char* n : names) {
            const char* v = std::getenv(n);
            if (v && *v) {
                language_ = LanguageFromLocale(v);
                break;
            }
        }
    }
    if (options.date && !SetDate(*options.date)) Log::Info("Device: date not understood: " + *options.date);
    random_.seed(options.seed ? *options.seed : std::random_device{}());
}

std::string Device::AppVersion() { return VELBRIN_VERSION; }

bool Device::SetDate(std::string_view text) {
    LocalDateTime d;
    std::string s(text);
    int n = std::sscanf(s.c_str(), "%d-%d-%d %d:%d", &d.year, &d.month, &d.day, &d.hour, &d.minute);
    if (n != 3 && n != 5) {
        n = std::sscanf(s.c_str(), "%d-%d-%dT%d:%d", &d.year, &d.month, &d.day, &d.hour, &d.minute);
        if (n != 5) return false;
    }
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour < 0 || d.hour > 23 || d.minute < 0 ||
        d.minute > 59)
        return false;
    date_ = d;
    fixedDate_ = true;
    return true;
}

LocalDateTime Device::Now() const {
    if (fixedDate_) return date_;
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

bool Device::OpenURL(std::string_view url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Log::Info("Open URL refused, only http and https addresses open: " + std::string(url));
        return false;
    }
    return backend_.OpenURL(std::string(url));
}

void Device::Quit() { quitRequested_ = true; }

int Device::RandomRange(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(random_);
}

float Device::RandomRange(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(random_);
}

}  // namespace engine
