#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "toolkit/Block.h"
#include "toolkit/Character.h"
#include "toolkit/CustomTag.h"
#include "toolkit/SourcePos.h"
#include "toolkit/StoryRollback.h"
#include "toolkit/Variable.h"

namespace engine {
class Assets;
class Settings;
}  // namespace engine

namespace toolkit {

class Localizable;

/// A scene's story: blocks of commands, story variables, characters and text tags, read from a story file.
class Flowchart : public engine::Behaviour {
  public:
    /// The story file, below the content folder ("story/chapter1.story").
    std::string source;
    /// Runs the start block before the first frame.
    bool runOnStart = true;
    /// "TYPE.METHOD" of a scene component that gives the story's language code at start ("" for the
    /// authored language); empty: the language stays as it is.
    std::string languageFrom;

    Flowchart();
    ~Flowchart() override;

    /// Replaces the flowchart's contents with a parsed story; the problems, empty when there are none.
    /// assets null: pictures, clips and mixers are not loaded.
    std::vector<StoryError> LoadStory(std::string_view text, engine::Assets* assets);
    /// The file the story came from, as messages name it.
    const std::string& StoryFile() const { return storyFile_; }

    /// The identifier in string identifiers and export files; default the story file's name.
    std::string localizationId;
    /// The block that runs on start; empty: the first.
    std::string startBlock;

    const std::vector<std::unique_ptr<Block>>& Blocks() const { return blocks_; }
    Block* FindBlock(std::string_view name) const;
    Block& AddBlock(std::string name);
    const std::vector<std::unique_ptr<Variable>>& Variables() const { return variables_; }
    Variable* GetVariable(std::string_view name) const;
    Variable& AddVariable(std::string name, VariableValue initial);
    const std::vector<std::unique_ptr<Character>>& Characters() const { return characters_; }
    Character* FindCharacter(std::string_view id) const;
    Character& AddCharacter(std::string id);
    std::vector<CustomTag>& Tags() { return tags_; }

    /// Starts a block at a command; false with a log line when it is already running.
    bool ExecuteBlock(Block& block, size_t commandIndex = 0);
    /// By name; false with a log line when there is no such block or it is running.
    bool ExecuteBlock(const std::string& blockName);
    /// Runs callee, and when it finishes goes on in caller at resumeIndex.
    bool CallBlock(Block& callee, Block& caller, size_t resumeIndex);
    /// Replaces from with to: to's caller becomes from's.
    void JumpToBlock(Block& from, Block& to);
    /// Goes on in a block at a command (from the command that the block waits on).
    void Advance(Block& block, size_t commandIndex);
    /// Ends a block as if its last command had run: its caller goes on.
    void FinishBlock(Block& block);
    /// Stops a block where it is; its caller goes on.
    void StopBlock(Block& block);
    void StopAllBlocks();
    /// Stops a block and every block waiting for it, up the chain of callers.
    void StopWithCallers(Block& block);
    bool HasExecutingBlocks() const;
    /// Puts a block back where a save found it: waiting at a command (a caller, at its call), or entering it.
    void RestoreBlock(Block& block, size_t commandIndex, Block* caller, size_t resumeIndex, bool enter);
    /// Stops everything; commands forget their run-time state and/or variables return to their start.
    void Reset(bool resetCommands, bool resetVariables);

    /// A text that translation replaces: string identifier, notes for translators, the authored text.
    struct LocalizedText {
        std::string id;
        std::string description;
        std::string authored;
    };
    /// In file order: characters' names first ("CHAR.ID"), then the commands' texts.
    const std::vector<LocalizedText>& LocalizedTexts() const { return localized_; }
    /// Sets every localised text to text(id, authored).
    void ApplyTexts(const std::function<const std::string&(const std::string&, const std::string&)>& text);

    /// {$Name} by the variable's value; unknown names and \{ stay as written (\{ becomes {).
    std::string SubstituteVariables(std::string_view text) const;
    /// The same into out, whose capacity is reused (out is not text's own buffer).
    void SubstituteVariables(std::string_view text, std::string& out) const;
    /// A say line as its box writes it: the active custom tags replaced, then the variables substituted.
    /// Valid until the next call: the flowchart keeps the buffers, so that a line allocates nothing.
    const std::string& LineText(std::string_view storyText);

    /// The lines the player can step back to.
    StoryRollback& Rollback() { return rollback_; }
    /// Steps the story of the scene that showed the last line back that many lines; false when it cannot.
    static bool StepBack(const engine::Services& services, size_t lines);

    /// Where a command was written, for log lines: "FILE:LINE".
    std::string Where(const Command& command) const;
    /// One log line naming the command, then its block stops; the game goes on.
    void Fail(Command& command, const std::string& why);

    void OnLoad() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The settings key of a global variable.
    static std::string GlobalKey(std::string_view name) { return "story_" + std::string(name); }
    /// Global variables take their stored values (those not stored keep their starting values).
    void ReadGlobals(engine::Settings& store);
    /// Writes the global variables whose values changed since they were read or written.
    void WriteGlobals(engine::Settings& store);

  private:
    void Pump();
    void ReadLanguage();
    Block* NextReady() const;
    void Clear();

    std::string storyFile_;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<std::unique_ptr<Variable>> variables_;
    std::vector<std::unique_ptr<Character>> characters_;
    std::vector<CustomTag> tags_;
    std::vector<LocalizedText> localized_;
    /// After the characters' names, what each of localized_ is: a command's text, or its hint.
    std::vector<std::pair<Localizable*, bool>> targets_;
    bool pumping_ = false;
    /// The global variables' values as the store holds them.
    std::vector<std::pair<Variable*, VariableValue>> stored_;
    StoryRollback rollback_;
    bool tagsActive_ = false;
    std::string taggedLine_, line_;
};

}  // namespace toolkit
