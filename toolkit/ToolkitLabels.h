#pragma once

namespace toolkit {

/// The table of the toolkit's own labels (save menu, options, history), below the content folder: a string
/// table of the columns id, description and one per language.
constexpr const char* kToolkitLabelsPath = "Resources/Toolkit/labels.csv";

/// The keys the toolkit looks up in it.
extern const char* const kToolkitLabelKeys[];
extern const int kToolkitLabelCount;

}  // namespace toolkit
