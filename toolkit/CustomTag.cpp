#include "toolkit/CustomTag.h"

#include <algorithm>
#include <cstring>

namespace toolkit {

std::vector<CustomTag>& CustomTag::ActiveCustomTags() {
    static std::vector<CustomTag> tags;
    return tags;
}

void CustomTag::Deactivate(std::string_view name) {
    auto& tags = ActiveCustomTags();
    auto it = std::find_if(tags.rbegin(), tags.rend(), [&](const CustomTag& t) { return t.name == name; });
    if (it != tags.rend())
        tags.erase(std::next(it).base());
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty())
        return;
    size_t count = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + from.size()))
        ++count;
    if (count == 0)
        return;
    // In place, so that a line reuses its buffer: growing, the text first moves to the end of the grown
    // string, and writing from the front never overtakes what is still to be read.
    const size_t size = text.size();
    const size_t grown = to.size() > from.size() ? count * (to.size() - from.size()) : 0;
    text.resize(size + grown);
    char* out = text.data();
    if (grown)
        std::memmove(out + grown, out, size);
    const std::string_view in(out + grown, size);
    size_t written = 0, read = 0;
    for (size_t at = in.find(from); at != std::string_view::npos; at = in.find(from, read)) {
        std::memmove(out + written, in.data() + read, at - read);
        written += at - read;
        std::memcpy(out + written, to.data(), to.size());
        written += to.size();
        read = at + from.size();
    }
    std::memmove(out + written, in.data() + read, size - read);
    text.resize(written + size - read);
}

void ApplyCustomTags(std::string& text, const std::vector<CustomTag>& tags) {
    for (const CustomTag& tag : tags) {
        if (tag.tagStartSymbol.empty())
            continue;
        ReplaceAll(text, tag.tagStartSymbol, tag.replaceTagStartWith);
        if (!tag.tagEndSymbol.empty() && !tag.replaceTagEndWith.empty())
            ReplaceAll(text, tag.tagEndSymbol, tag.replaceTagEndWith);
    }
}

}  // namespace toolkit
