#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

/// The candidate that a slip of the keyboard would turn into name: the closest by edits (a letter added,
/// dropped, changed or two swapped, case aside), within a third of the name's length; empty when none is.
std::string NearestName(std::string_view name, const std::vector<std::string_view>& candidates);
/// " (did you mean \"X\"?)" for the nearest name, with prefix before it; empty when there is none.
std::string DidYouMean(std::string_view name, const std::vector<std::string_view>& candidates,
                       std::string_view prefix = "");

}  // namespace toolkit
