#include "toolkit/CustomTag.h"

#include <algorithm>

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
    size_t at = text.find(from);
    if (at == std::string::npos)
        return;
    if (to.size() == from.size()) {
        for (; at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return;
    }
    std::string out;
    out.reserve(text.size() + (to.size() > from.size() ? 16 * (to.size() - from.size()) : 0));
    size_t done = 0;
    for (; at != std::string::npos; at = text.find(from, done)) {
        out.append(text, done, at - done);
        out.append(to);
        done = at + from.size();
    }
    out.append(text, done, std::string::npos);
    text.swap(out);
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
