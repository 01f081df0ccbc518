/*
 * Answers for the surroundings of the game: language, date, random numbers, web pages and leaving.
 * Language, date and seed given as options replace the environment, the system clock and the
 * random device, so a run can be repeated with the same conditions. Leaving is announced through
 * an event, while quitting also sets a flag that others poll.
 */
#include "engine/device/Device.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/EngineOptions.h"

namespace engine {

Device::Device(const EngineOptions& options, Backend& backend) : backend_(backend), store_(options.store) {
    if (options.language) {
        // A name that is not recognised gives Unknown; the environment is not consulted instead.
        language_ = LanguageFromName(*options.language).value_or(SystemLanguage::Unknown);
    } else {
        const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        language_ = SystemLanguage::Unknown;
        // The first variable that is set and not empty decides, even over a later one that
        // differs: with LC_ALL empty and LANG set, LANG is used.
        for (const char* n : names) {
            const char* v = std::getenv(n);
            if (v && *v) {
                language_ = LanguageFromLocale(v);
                break;
            }
        }
    }
    // After a date that does not parse, fixedDate_ stays false and Now keeps reading the system
    // clock.
    if (options.date && !SetDate(*options.date))
        Log::Info("Device: date not understood: " + *options.date);
    random_.seed(options.seed ? *options.seed : std::random_device{}());
}

std::string Device::AppVersion() {
    return VELBRIN_VERSION;
}

namespace {

// Exactly n digits at text[at]; advances at.
bool Digits(std::string_view text, size_t& at, size_t n, int& out) {
    // Checked before any character is read; on failure at stays where it was.
    if (at + n > text.size())
        return false;
    out = 0;
    for (size_t i = 0; i < n; ++i) {
        char c = text[at + i];
        if (c < '0' || c > '9')
            return false;
        out = out * 10 + (c - '0');
    }
    at += n;
    return true;
}

bool Separator(std::string_view text, size_t& at, std::string_view allowed) {
    if (at >= text.size() || allowed.find(text[at]) == std::string_view::npos)
        return false;
    ++at;
    return true;
}

}  // namespace

bool Device::ParseDate(std::string_view text, LocalDateTime& out) {
    LocalDateTime d;
    size_t at = 0;
    if (!Digits(text, at, 4, d.year) || !Separator(text, at, "-") || !Digits(text, at, 2, d.month) ||
        !Separator(text, at, "-") || !Digits(text, at, 2, d.day))
        return false;
    // The time is optional, but whatever follows the day must be a complete one: "2024-02-29 7:05"
    // fails because the hour needs two digits.
    if (at < text.size() &&
        (!Separator(text, at, " T") || !Digits(text, at, 2, d.hour) || !Separator(text, at, ":") ||
         !Digits(text, at, 2, d.minute) || at != text.size()))
        return false;
    // The digits alone would let through a day such as 2023-02-29; the calendar type knows month
    // lengths and leap years.
    std::chrono::year_month_day date{std::chrono::year(d.year),
                                     std::chrono::month(static_cast<unsigned>(d.month)),
                                     std::chrono::day(static_cast<unsigned>(d.day))};
    if (!date.ok() || d.hour > 23 || d.minute > 59)
        return false;
    // Written only on success, so SetDate can pass date_ itself and keep the earlier date when the
    // text is bad.
    out = d;
    return true;
}

bool Device::SetDate(std::string_view text) {
    if (!ParseDate(text, date_))
        return false;
    fixedDate_ = true;
    return true;
}

LocalDateTime Device::Now() const {
    if (fixedDate_)
        return date_;
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0: 124 and 1 mean February 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

bool Device::OpenURL(std::string_view url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Log::Info("Open URL refused, only http and https addresses open: " + std::string(url));
        return false;
    }
    return backend_.OpenURL(std::string(url));
}

void Device::Quit() {
    // Raised before the flag is set, so on the first request the handlers still see QuitRequested
    // as false. Once it is set, further calls raise nothing.
    if (!quitRequested_)
        leaving.Raise();
    quitRequested_ = true;
}

// Leaves the quit flag alone and raises on each call, so handlers must cope with being called
// several times in a run.
void Device::EnterBackground() {
    leaving.Raise();
}

int Device::RandomRange(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    // The distribution includes both ends, hence the -1: (0, 3) gives 0, 1 or 2. It requires min
    // <= max, which the check above ensures.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(random_);
}

float Device::RandomRange(float min, float max) {
    if (max <= min)
        return min;
    return std::uniform_real_distribution<float>(min, max)(random_);
}

}  // namespace engine
