#pragma once

#include <cstddef>
#include <cstdint>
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
class Command;
class Flowchart;

/// The lines a player can step back to, as far as kMaxSteps lines back: at each, the flowchart's places,
/// variables and the changes of its counts, the history's length and the stage (who stands where, the
/// background, the music). Once its buffers have grown to the story's size, keeping a line allocates nothing
/// and costs the same however long the story is.
class StoryRollback {
  public:
    static constexpr size_t kMaxSteps = 100;

    /// Makes the buffers of every step for the story's size, so that lines allocate nothing from the first.
    void Prepare(const Flowchart& flowchart);
    /// Keeps the state as it is now, as a line is about to show. services: the scene's, null outside one.
    void Record(const Flowchart& flowchart, const engine::Services* services);
    /// Lines that can be stepped back over from the one shown.
    size_t Depth() const { return count_ > 0 ? count_ - 1 : 0; }
    /// Back lines lines: the flowchart, the history and the stage as they were, that line shown again.
    /// False, changing nothing, when fewer lines are kept.
    bool StepBack(Flowchart& flowchart, size_t lines);
    /// A command's run-time state (a line's show count, a choice taken) is about to change from before:
    /// stepping back over the change puts before back.
    void Changed(Command& command, int before);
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
    struct Change {
        Command* command = nullptr;
        int before = 0;
    };
    /// Changes kept for the steps; the oldest steps go when more are made.
    static constexpr size_t kChanges = 4 * kMaxSteps;
    struct Step {
        std::vector<Place> places;
        /// The number of changes made before the step.
        uint64_t changes = 0;
        std::vector<VariableValue> variables;
        std::vector<Stage::Shot> stage;
        /// The active flag of each object that a command of the story switches.
        std::vector<char> switched;
        Sound music, ambience;
        /// The history's count of entries added.
        size_t history = 0;
    };
    Step& At(size_t i) { return steps_[(first_ + i) % kMaxSteps]; }
    void DropOldest();
    void Restore(const Step& step, Flowchart& flowchart, const engine::Services* services);
    /// The objects the story's commands switch on and off, found once.
    void FindSwitched(const Flowchart& flowchart, const engine::Services& services);

    std::vector<Step> steps_;
    size_t first_ = 0, count_ = 0;
    std::vector<Change> changes_;
    uint64_t changeCount_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> switched_;
    bool switchedFound_ = false;
};

}  // namespace toolkit
