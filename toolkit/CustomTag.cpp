/*
 * Swaps the writers' own tag symbols for their replacements in a line of text. ApplyCustomTags
 * works through the tags in list order, so a later tag also sees what an earlier one put in.
 * ReplaceAll builds a growing text in the scratch and changes other texts in place.
 */
#include "toolkit/CustomTag.h"

#include <algorithm>
#include <cstring>

namespace toolkit {

void DeactivateTag(std::vector<CustomTag>& tags, std::string_view name) {
    // The reverse search meets the tag added last first; it.base() alone would point one element
    // past it, hence std::next.
    auto it = std::find_if(tags.rbegin(), tags.rend(), [&](const CustomTag& t) { return t.name == name; });
    if (it != tags.rend())
        tags.erase(std::next(it).base());
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to, std::string& scratch) {
    if (from.empty())
        return;
    size_t at = text.find(from);
    if (at == std::string::npos)
        return;
    if (to.size() > from.size()) {
        // Written into the scratch, then the two trade buffers: both keep their room for the next line.
        scratch.clear();
        size_t done = 0;
        for (; at != std::string::npos; at = text.find(from, done)) {
            scratch.append(text, done, at - done);
            scratch.append(to);
            done = at + from.size();
        }
        scratch.append(text, done, std::string::npos);
        text.swap(scratch);
        return;
    }
    // In place: not growing, what is written never passes what is still to be read.
    char* out = text.data();
    // With from "##", to "*" and text "a##b", both start at 1; the match leaves written 2 and read
    // 3, "b" moves down, and the size becomes 2 + 4 - 3 = 3.
    size_t written = at, read = at;
    for (; at != std::string::npos; at = text.find(from, read)) {
        std::memmove(out + written, out + read, at - read);
        written += at - read;
        std::memcpy(out + written, to.data(), to.size());
        written += to.size();
        read = at + from.size();
    }
    const size_t size = text.size();
    std::memmove(out + written, out + read, size - read);
    text.resize(written + size - read);
}

void ApplyCustomTags(std::string& text, const std::vector<CustomTag>& tags, std::string& scratch) {
    for (const CustomTag& tag : tags) {
        if (tag.tagStartSymbol.empty())
            continue;
        ReplaceAll(text, tag.tagStartSymbol, tag.replaceTagStartWith, scratch);
        if (!tag.tagEndSymbol.empty() && !tag.replaceTagEndWith.empty())
            ReplaceAll(text, tag.tagEndSymbol, tag.replaceTagEndWith, scratch);
    }
}

void ApplyCustomTags(std::string& text, const std::vector<CustomTag>& tags) {
    std::string scratch;
    ApplyCustomTags(text, tags, scratch);
}

}  // namespace toolkit
