#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"

class Harness;

/// Writes what the story shows into a scripted run's transcript: "say: NAME: TEXT", "menu: N: TEXT",
/// "input: LABEL", and what self-voicing speaks: "speak: TEXT".
class StoryTranscript {
  public:
    explicit StoryTranscript(Harness& harness);
    ~StoryTranscript();
    StoryTranscript(const StoryTranscript&) = delete;
    StoryTranscript& operator=(const StoryTranscript&) = delete;

  private:
    Harness& harness_;
    engine::Delegate<void(const std::string&, const std::string&)> line_;
    engine::Delegate<void(const std::vector<std::string>&)> menu_;
    engine::Delegate<void(const std::string&)> input_;
    engine::Delegate<void(const std::string&)> speak_;
};
