/*
 * Rewinds a story to a line shown earlier, with one ring of state snapshots and a second ring of
 * the commands' former states. Record fills a snapshot per line and notes how many command changes
 * came before it, while Changed logs the changes in between. StepBack drops the newer snapshots
 * and hands the chosen one to Restore, which undoes the logged changes down to that number and
 * copies the rest back. Both rings overwrite their oldest entries, so a snapshot is dropped once a
 * change it needs is lost.
 */
#include "toolkit/StoryRollback.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "toolkit/Flowchart.h"
#include "toolkit/MusicManager.h"
#include "toolkit/StorySession.h"
#include "toolkit/commands/SceneCommands.h"

namespace toolkit {

namespace {

// A null or silent source gives no clip, no loop and volume 1. Restore takes the empty clip as the
// order to stop that sound.
void Keep(const engine::AudioSource* source, std::shared_ptr<engine::AudioClip>& clip, bool& loop,
          float& volume) {
    bool playing = source && source->IsPlaying();
    clip = playing ? source->clip : nullptr;
    loop = playing && source->loop;
    volume = playing ? source->volume : 1;
}

}  // namespace

void StoryRollback::FindSwitched(const Flowchart& flowchart, const engine::Services& services) {
    // Set even when nothing is found, so that Record does not search again. Step::switched pairs
    // with switched_ by index, so this list must keep its order.
    switchedFound_ = true;
    for (auto& b : flowchart.Blocks())
        for (auto& c : b->CommandList())
            if (auto* command = dynamic_cast<const SetActive*>(c.get()))
                if (engine::SceneObject* o = FindSceneObject(services, command->targetObject))
                    switched_.emplace_back(o);
}

void StoryRollback::DropOldest() {
    // The start moves one slot on and wraps from 99 to 0; the old contents stay there for reuse.
    first_ = (first_ + 1) % kMaxSteps;
    --count_;
}

void StoryRollback::Prepare(const Flowchart& flowchart) {
    size_t switches = 0;
    for (auto& b : flowchart.Blocks())
        for (auto& c : b->CommandList())
            switches += dynamic_cast<const SetActive*>(c.get()) != nullptr;
    steps_.resize(kMaxSteps);
    for (Step& step : steps_) {
        step.places.reserve(flowchart.Blocks().size());
        step.variables.resize(flowchart.Variables().size());
        // A slot that already holds a text can take a later one in its existing buffer.
        for (size_t i = 0; i < step.variables.size(); ++i)
            step.variables[i] = flowchart.Variables()[i]->Value();
        step.stage.reserve(flowchart.Characters().size());
        step.switched.reserve(switches);
    }
    changes_.resize(kChanges);
    switched_.reserve(switches);
}

void StoryRollback::Changed(Command& command, int before) {
    // With no step kept, there is nothing that would need this change undone.
    if (count_ == 0)
        return;
    if (changes_.empty())
        changes_.resize(kChanges);
    changes_[changeCount_++ % kChanges] = {&command, before};
    // The oldest step needs all changes since its own number. If that is 5 and 406 changes were
    // made, the last one has overwritten slot 5, so the step must go.
    while (count_ > 0 && changeCount_ - At(0).changes > kChanges)
        DropOldest();
}

void StoryRollback::Record(const Flowchart& flowchart, const engine::Services* services) {
    if (steps_.empty())
        steps_.resize(kMaxSteps);
    if (count_ == kMaxSteps)
        DropOldest();
    Step& step = At(count_++);
    step.changes = changeCount_;
    step.places.clear();
    for (auto& b : flowchart.Blocks())
        step.places.push_back({b.get(), b->ActiveIndex(), b->Caller(), b->ResumeIndex(), b->IsExecuting()});
    step.variables.resize(flowchart.Variables().size());
    for (size_t i = 0; i < step.variables.size(); ++i)
        step.variables[i] = flowchart.Variables()[i]->Value();
    step.stage.clear();
    step.switched.clear();
    // The slot may still hold an older step's sounds, which would otherwise stay when there are no
    // services or no music manager.
    step.music = step.ambience = {};
    step.history = 0;
    if (!services)
        return;
    if (!switchedFound_)
        FindSwitched(flowchart, *services);
    for (auto& o : switched_)
        step.switched.push_back(static_cast<char>(o && o->ActiveSelf()));
    if (Stage* stage = Stage::Find(*services))
        stage->Capture(step.stage);
    if (MusicManager* music = MusicManager::Get(*services)) {
        Keep(music->MusicSource(), step.music.clip, step.music.loop, step.music.volume);
        Keep(music->AmbienceSource(), step.ambience.clip, step.ambience.loop, step.ambience.volume);
    }
    step.history = StorySession::Of(*services).History().Added();
}

bool StoryRollback::StepBack(Flowchart& flowchart, size_t lines) {
    if (lines == 0 || lines > Depth())
        return false;
    // The line stepped back to records itself again as it shows.
    count_ -= lines + 1;
    // With 5 steps kept and 2 lines back, count_ is now 2 and At(2) is the third step, two before
    // the fifth. It lies just past the kept ones and holds its data until the next Record.
    Restore(At(count_), flowchart, flowchart.FindServices());
    return true;
}

void StoryRollback::Restore(const Step& step, Flowchart& flowchart, const engine::Services* services) {
    flowchart.StopAllBlocks();
    // Newest first: a command that went from 0 to 1 and then to 2 is set to 1, then to 0.
    for (; changeCount_ > step.changes; --changeCount_) {
        const Change& change = changes_[(changeCount_ - 1) % kChanges];
        change.command->SetSavedState(change.before);
    }
    // Matched by position, so the flowchart must still list its variables in the order Record saw.
    for (size_t i = 0; i < step.variables.size(); ++i)
        flowchart.Variables()[i]->Set(step.variables[i]);
    if (services) {
        for (size_t i = 0; i < switched_.size() && i < step.switched.size(); ++i)
            if (switched_[i])
                switched_[i]->SetActive(step.switched[i] != 0);
        if (Stage* stage = Stage::Find(*services))
            stage->Restore(step.stage);
        if (MusicManager* music = MusicManager::Get(*services)) {
            if (step.music.clip)
                music->PlayMusic(step.music.clip, step.music.loop, 0, step.music.volume);
            else
                music->StopMusic();
            if (step.ambience.clip)
                music->PlayAmbianceSound(step.ambience.clip, step.ambience.loop, step.ambience.volume, 0);
            else
                music->StopAmbientSound();
        }
        StorySession::Of(*services).History().RemoveSince(step.history);
    }
    auto isCaller = [&](const Block* b) {
        for (const Place& p : step.places)
            if (p.running && p.caller == b)
                return true;
        return false;
    };
    // Blocks that wait for a called block go back first, with false; the second pass restores the
    // others with true, when their callers are in place.
    for (const Place& p : step.places)
        if (p.running && isCaller(p.block))
            flowchart.RestoreBlock(*p.block, p.index, p.caller, p.resume, false);
    for (const Place& p : step.places)
        if (p.running && !isCaller(p.block))
            flowchart.RestoreBlock(*p.block, p.index, p.caller, p.resume, true);
}

}  // namespace toolkit
