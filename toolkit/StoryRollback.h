#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "toolkit/Stage.h"
#include "toolkit/Variable.h"

namespace engine {
class AudioClip;
class Services;
class SceneObject;
}  // namespace engine

namespace toolkit {

class Block;
class Flowchart;

/// The lines a player can step back to, as far as kMaxSteps lines back: at each, the flowchart's places,
/// counts and variables, the history's length and the stage (who stands where, the background, the music).
/// Once its buffers have grown to the story's size, keeping a line allocates nothing.
class StoryRollback {
  public:
    static constexpr size_t kMaxSteps = 100;

    /// Keeps the state as it is now, as a line is about to show. services: the scene's, null outside one.
    void Record(const Flowchart& flowchart, const engine::Services* services);
    /// Lines that can be stepped back over from the one shown.
    size_t Depth() const { return count_ > 0 ? count_ - 1 : 0; }
    /// Back lines lines: the flowchart, the history and the stage as they were, that line shown again.
    /// False, changing nothing, when fewer lines are kept.
    bool StepBack(Flowchart& flowchart, size_t lines);
    /// Nothing before now can be stepped back to: a checkpoint, a typed answer stored, a save loaded.
    void Clear() { count_ = 0; }

  private:
    struct Place {
        Block* block;
        size_t index;
        Block* caller;
        size_t resume;
        bool running;
    };
    struct Sound {
        std::shared_ptr<engine::AudioClip> clip;
        bool loop = false;
        float volume = 1;
    };
    struct Step {
        std::vector<Place> places;
        std::vector<int> counts;
        std::vector<VariableValue> variables;
        std::vector<Stage::Shot> stage;
        /// The active flag of each object that a command of the story switches.
        std::vector<char> switched;
        Sound music, ambience;
        /// The history's count of entries added.
        size_t history = 0;
    };
    Step& At(size_t i) { return steps_[(first_ + i) % kMaxSteps]; }
    void Restore(const Step& step, Flowchart& flowchart, const engine::Services* services);
    /// The objects the story's commands switch on and off, found once.
    void FindSwitched(const Flowchart& flowchart, const engine::Services& services);

    std::vector<Step> steps_;
    size_t first_ = 0, count_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> switched_;
    bool switchedFound_ = false;
};

}  // namespace toolkit
