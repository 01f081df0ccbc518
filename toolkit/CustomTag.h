#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

/// A text tag of the writers' own: its symbols are replaced in every line written to a dialogue box.
struct CustomTag {
    std::string name;
    std::string tagStartSymbol;
    std::string tagEndSymbol;
    std::string replaceTagStartWith;
    std::string replaceTagEndWith;
};

/// Removes the tag of that name that was added last.
void DeactivateTag(std::vector<CustomTag>& tags, std::string_view name);

/// Every start symbol by its replacement; the end symbol only when it and its replacement are not empty.
/// A tag with an empty start symbol replaces nothing.
void ApplyCustomTags(std::string& text, const std::vector<CustomTag>& tags);
/// The same with a buffer of the caller's that text may trade its own with (both keep their room, so that
/// a line allocates nothing once warm).
void ApplyCustomTags(std::string& text, const std::vector<CustomTag>& tags, std::string& scratch);
/// Replaces every occurrence of from (not empty) by to; text and scratch may trade buffers.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to, std::string& scratch);

}  // namespace toolkit
