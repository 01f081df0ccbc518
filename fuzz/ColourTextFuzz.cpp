// The colour text of the stored hair colour: anything parses to a colour or to nothing, and a colour written
// back parses again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/HtmlColor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto colour = engine::ParseHtmlColor({reinterpret_cast<const char*>(data), size});
    if (colour && !engine::ParseHtmlColor("#" + engine::HtmlColorRGB(*colour)))
        std::abort();
    return 0;
}
