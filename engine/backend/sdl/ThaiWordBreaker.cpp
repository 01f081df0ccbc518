/*
 * Collects each unbroken run of Thai characters in wide form beside their byte offsets, lets
 * libthai find the word starts in the run, and turns those indices back into byte offsets of the
 * text. With a null libthai handle it finds no breaks.
 */
#include "engine/backend/sdl/ThaiWordBreaker.h"

#include <string>

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include "engine/backend/sdl/Utf8.h"

namespace engine {

ThaiWordBreaker::ThaiWordBreaker() : brk_(th_brk_new(nullptr)) {}

ThaiWordBreaker::~ThaiWordBreaker() {
    if (brk_)
        th_brk_delete(brk_);
}

std::vector<size_t> ThaiWordBreaker::Breaks(std::string_view text) {
    std::vector<size_t> found;
    if (!brk_)
        return found;
    // Each Thai stretch is broken on its own, so that libthai never sees the Latin text around it.
    std::wstring wide;
    std::vector<size_t> offsets;
    auto flush = [&] {
        if (wide.size() < 2) {
            wide.clear();
            offsets.clear();
            return;
        }
        std::vector<int> positions(wide.size());
        int n = th_brk_wc_find_breaks(brk_, wide.c_str(), positions.data(), positions.size());
        // Only breaks strictly inside the run count. Thai characters take three bytes in UTF-8, so
        // position 2 in a run that starts at byte 5 gives offsets[2] = 11.
        for (int k = 0; k < n; ++k)
            if (positions[k] > 0 && static_cast<size_t>(positions[k]) < wide.size())
                found.push_back(offsets[positions[k]]);
        wide.clear();
        offsets.clear();
    };
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        char32_t c = utf8::Decode(text, i, length);
        if (utf8::IsThai(c)) {
            offsets.push_back(i);
            wide.push_back(static_cast<wchar_t>(c));
        } else {
            flush();
        }
        i += length;
    }
    // Text that ends in Thai has no later character to flush its last run.
    flush();
    return found;
}

}  // namespace engine
