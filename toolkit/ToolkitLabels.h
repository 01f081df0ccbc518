#pragma once

namespace toolkit {

/// A label of the toolkit's own screens in the four languages.
struct ToolkitLabel {
    const char* key;
    const char* spanish;
    const char* english;
    const char* portuguese;
    const char* thai;
};

extern const ToolkitLabel kToolkitLabels[];
extern const int kToolkitLabelCount;

}  // namespace toolkit
