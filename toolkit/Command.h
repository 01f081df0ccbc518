#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/SourcePos.h"

namespace toolkit {

class Block;
class Flowchart;
struct CommandInfo;
struct Step;

/// A colour of 0..255 per channel, as the flowchart listing shows a command's button.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color32, Color32) = default;
};

/// One step of a block. The flowchart calls OnEnter when it reaches the command; the command then calls
/// Continue (at once or later) to let the block go on.
class Command {
  public:
    virtual ~Command() = default;

    /// The flowchart reached this command. The default goes on at once.
    virtual void OnEnter() { Continue(); }
    /// The block that runs this command is being stopped while the command executes.
    virtual void OnStopExecuting() {}
    /// The flowchart is reset: run-time state goes back to its start.
    virtual void OnReset() {}
    /// The one-line text of the flowchart listing.
    virtual std::string GetSummary() const { return {}; }
    virtual Color32 GetButtonColor() const { return {}; }
    /// Run-time state that saves keep (how often a line was shown, whether a choice was taken). executing:
    /// the command is where its block stands, and will be entered again when the save is loaded.
    virtual int GetSavedState(bool executing) const { return 0 * executing; }
    virtual void SetSavedState(int) {}
    /// Where a loaded save that stands on this command goes on: here, or earlier when what came before
    /// belongs on screen with it.
    virtual size_t ResumeIndex() { return CommandIndex(); }
    /// A save that stands here writes the line before it again when it is loaded.
    virtual bool ResumesAtPrevious() const { return false; }
    /// The story file's # identifier of the line, which stays when lines around it change; empty when the
    /// line has none.
    virtual std::string_view LineId() const { return {}; }
    /// Where the story can go from here and what the command reads and sets on the way, for walks of the
    /// story that do not play it. The default goes on to the next command.
    virtual void Successors(Step& step) const;

    /// Goes on to the next command of the block.
    void Continue();
    /// Goes on at the command with that index in the block; past the end finishes the block.
    void Continue(size_t commandIndex);
    /// Stops the block that runs this command (its callers go on).
    void StopParentBlock();
    /// The block is at this command, waiting for it to continue.
    bool IsExecuting() const;

    Block& ParentBlock() const { return *block_; }
    Flowchart& GetFlowchart() const;
    /// The command's number within its flowchart: its place in the story file, from 1.
    int ItemId() const { return itemId_; }
    /// Its place in its block, from 0.
    size_t CommandIndex() const { return index_; }
    /// Nesting depth under conditions and choices, for listings.
    int IndentLevel() const { return indent_; }
    const CommandInfo& Info() const { return *info_; }
    const SourcePos& Where() const { return where_; }

  private:
    friend class Block;
    friend class StoryParser;
    Block* block_ = nullptr;
    const CommandInfo* info_ = nullptr;
    int itemId_ = 0;
    size_t index_ = 0;
    int indent_ = 0;
    SourcePos where_;
};

/// A command whose text is translated: the localisation export reads it and a language table replaces it.
class Localizable {
  public:
    virtual ~Localizable() = default;
    virtual std::string GetStandardText() const = 0;
    virtual void SetStandardText(const std::string& text) = 0;
    /// Notes for translators.
    virtual std::string GetDescription() const = 0;
    /// Unique within its flowchart.
    virtual std::string GetStringId() const = 0;
    /// A second text read with the first, translated under GetStringId() + kHintSuffix: the placeholder of an
    /// input field. Empty: none.
    virtual std::string GetHintText() const { return {}; }
    virtual void SetHintText(const std::string&) {}

    static constexpr const char* kHintSuffix = ".placeholder";
};

}  // namespace toolkit
