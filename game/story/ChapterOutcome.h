#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Carries a chapter's outcome to the next chapters: story variables kept in the stored settings under
/// "story." and their name, so that a later chapter's flowchart can bring them back.
class ChapterOutcome : public engine::Behaviour {
  public:
    /// Stores the present value of the story variable named variable.
    void Keep(std::string variable);
    /// Sets the story variable named variable to its stored value; a value never kept changes nothing.
    void Bring(std::string variable);
};
