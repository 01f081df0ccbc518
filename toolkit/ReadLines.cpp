/*
 * Keeps a set of line hashes in memory, filled from one settings string in the constructor and
 * written back by Store. Marks made since the last Store exist in memory only.
 */
#include "toolkit/ReadLines.h"

#include <charconv>
#include <string>

#include "engine/settings/Settings.h"

namespace toolkit {

namespace {

constexpr const char* kKey = "toolkit_read_lines";

// FNV-1a: stable across runs and builds, unlike std::hash.
uint64_t Hash(std::string_view text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

ReadLines::ReadLines(engine::Settings& store) : store_(store) {
    std::string all = store.GetString(kKey);
    const char* p = all.data();
    const char* end = p + all.size();
    while (p < end) {
        uint64_t h = 0;
        auto r = std::from_chars(p, end, h, 16);
        // Stops at the first piece that is not hexadecimal; the hashes before it are kept.
        if (r.ec != std::errc())
            break;
        read_.insert(h);
        // Steps over the single separator, but not past the end: "1f 2a " gives 0x1f, then 0x2a.
        p = r.ptr + (r.ptr < end);
    }
}

bool ReadLines::WasRead(std::string_view text) {
    return read_.contains(Hash(text));
}

void ReadLines::MarkRead(std::string_view text) {
    // A line already in the set leaves changed_ alone, so Store can skip the write.
    changed_ |= read_.insert(Hash(text)).second;
}

void ReadLines::Store() {
    if (!changed_)
        return;
    std::string all;
    char buf[20];
    for (uint64_t h : read_) {
        auto r = std::to_chars(buf, buf + sizeof buf, h, 16);
        all.append(buf, r.ptr);
        all += ' ';
    }
    store_.SetString(kKey, all);
    changed_ = false;
}

}  // namespace toolkit
