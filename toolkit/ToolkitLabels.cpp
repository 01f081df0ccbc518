/*
 * Defines the list of label keys and its length, which other code reads through the header's
 * declarations.
 */
#include "toolkit/ToolkitLabels.h"

namespace toolkit {

const char* const kToolkitLabelKeys[] = {
    "save",          "load",        "restart",      "options",    "history",       "close",      "text_speed",
    "auto",          "delay",       "skip",         "skip_off",   "skip_read",     "skip_all",   "on",
    "off",           "instant",     "saved",        "no_save",    "loaded",        "older",      "newer",
    "history_empty", "quick_saved", "save_damaged", "back",       "auto_short",    "quick_save", "quick_load",
    "auto_save",     "slot",        "slot_damaged", "slot_empty", "ask_overwrite", "yes",        "no",
};

// Counted here because the header declares the array without a size, so sizeof works only where
// the initializer is visible.
const int kToolkitLabelCount = static_cast<int>(sizeof kToolkitLabelKeys / sizeof kToolkitLabelKeys[0]);

}  // namespace toolkit
