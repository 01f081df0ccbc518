/*
 * Loads a story and runs its blocks as small state machines. OnLoad parses the file through
 * LoadStory and then reads the stored globals, OnEnable shares the story's tags with the session,
 * and OnStart sets the language and starts the first block to run. A block is Idle, Ready at a
 * command index, or Waiting on a command. Advance makes it Ready, and Pump enters commands of
 * ready blocks until none is left. Calls between blocks live in caller_ and resume_, which
 * FinishBlock follows.
 */
#include "toolkit/Flowchart.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "toolkit/Localization.h"
#include "toolkit/SaveMenu.h"
#include "toolkit/StoryParser.h"
#include "toolkit/StorySession.h"
#include "toolkit/ToolkitManager.h"

namespace toolkit {

namespace {

// A story that loops through commands without ever waiting would hang the game.
constexpr int kMaxStepsPerPump = 100000;

// ExecuteBlock is overloaded, so the cast is needed to pick the version that takes a name.
const auto registration =
    engine::Reflect<Flowchart>("Flowchart")
        .Field("source", &Flowchart::source)
        .Field("runOnStart", &Flowchart::runOnStart)
        .Field("languageFrom", &Flowchart::languageFrom)
        .Method("ExecuteBlock",
                static_cast<bool (Flowchart::*)(const std::string&)>(&Flowchart::ExecuteBlock))
        .Method("StopAllBlocks", &Flowchart::StopAllBlocks);

}  // namespace

Flowchart::Flowchart() = default;
Flowchart::~Flowchart() = default;

std::vector<StoryError> Flowchart::LoadStory(std::string_view text, engine::Assets* assets) {
    // The tags in use are the story's: those of the story before go, the new story's come.
    bool tagsWereActive = tagsActive_;
    // Must come before Clear, which empties tags_: OnDisable needs the old names to take those
    // tags out of the session.
    OnDisable();
    Clear();
    if (storyFile_.empty())
        storyFile_ = source.empty() ? "story" : source;
    auto problems = StoryParser(*this, assets).Parse(text);
    if (tagsWereActive)
        OnEnable();
    rollback_.Prepare(*this);
    // The order matters to ApplyTexts. Two characters and one command with both text and hint fill
    // localized_ 0 and 1 with the names, 2 and 3 with the command's texts, and targets_ 0 and 1
    // with the command.
    for (auto& c : characters_)
        localized_.push_back({"CHAR." + c->id, "name of a character", c->nameText});
    // An empty text has nothing to translate; an input's placeholder has an id of its own.
    for (auto& b : blocks_)
        for (auto& c : b->CommandList())
            if (auto* l = dynamic_cast<Localizable*>(c.get())) {
                std::string id = l->GetStringId(), standard = l->GetStandardText(), hint = l->GetHintText();
                if (!standard.empty()) {
                    localized_.push_back({id, l->GetDescription(), standard});
                    targets_.push_back({l, false});
                }
                if (!hint.empty()) {
                    localized_.push_back({id + Localizable::kHintSuffix, l->GetDescription(), hint});
                    targets_.push_back({l, true});
                }
            }
    return problems;
}

// One index runs through localized_ while characters_ and then targets_ are walked as LoadStory
// filled them, so neither list may change in between. The lookup gets the authored text each time,
// not the translation set before.
void Flowchart::ApplyTexts(
    const std::function<const std::string&(const std::string&, const std::string&)>& text) {
    size_t k = 0;
    for (auto& c : characters_)
        c->nameText = text(localized_[k].id, localized_[k].authored), ++k;
    for (auto& [l, hint] : targets_) {
        const std::string& translated = text(localized_[k].id, localized_[k].authored);
        if (hint)
            l->SetHintText(translated);
        else
            l->SetStandardText(translated);
        ++k;
    }
}

// Blocks stop first, because stopping calls OnStopExecuting on commands that must still exist.
// targets_ and stored_ hold bare pointers into blocks_ and variables_, so they have to be emptied
// along with them.
void Flowchart::Clear() {
    StopAllBlocks();
    rollback_ = StoryRollback();
    blocks_.clear();
    variables_.clear();
    characters_.clear();
    tags_.clear();
    localized_.clear();
    targets_.clear();
    stored_.clear();
    localizationId.clear();
    startBlock.clear();
}

Block* Flowchart::FindBlock(std::string_view name) const {
    for (auto& b : blocks_)
        if (b->BlockName() == name)
            return b.get();
    return nullptr;
}

Block& Flowchart::AddBlock(std::string name) {
    // Each block has its own allocation, so references and caller_ pointers to it stay valid while
    // the list grows.
    blocks_.push_back(std::make_unique<Block>(*this, std::move(name)));
    return *blocks_.back();
}

Variable* Flowchart::GetVariable(std::string_view name) const {
    for (auto& v : variables_)
        if (v->Name() == name)
            return v.get();
    return nullptr;
}

Variable& Flowchart::AddVariable(std::string name, VariableValue initial) {
    variables_.push_back(std::make_unique<Variable>(std::move(name), std::move(initial)));
    return *variables_.back();
}

Character* Flowchart::FindCharacter(std::string_view id) const {
    for (auto& c : characters_)
        if (c->id == id)
            return c.get();
    return nullptr;
}

Character& Flowchart::AddCharacter(std::string id) {
    characters_.push_back(std::make_unique<Character>());
    characters_.back()->id = std::move(id);
    return *characters_.back();
}

// The block gets no caller, so nothing goes on when it ends. Called outside a Pump, this returns
// only once no block is ready any more; called from a command, it just marks the block Ready.
bool Flowchart::ExecuteBlock(Block& block, size_t commandIndex) {
    if (block.IsExecuting()) {
        engine::Log::Warning("Block \"" + block.BlockName() + "\" of " + storyFile_ + " is already running");
        return false;
    }
    block.caller_ = nullptr;
    Advance(block, commandIndex);
    return true;
}

bool Flowchart::ExecuteBlock(const std::string& blockName) {
    Block* block = FindBlock(blockName);
    if (!block) {
        engine::Log::Warning("No block \"" + blockName + "\" in " + storyFile_);
        return false;
    }
    return ExecuteBlock(*block);
}

bool Flowchart::CallBlock(Block& callee, Block& caller, size_t resumeIndex) {
    // A block has a single caller_, resume_ and index_ and so runs only once at a time; one that
    // calls itself, directly or through others, is refused here.
    if (callee.IsExecuting()) {
        engine::Log::Warning("Block \"" + callee.BlockName() + "\" of " + storyFile_ + " is already running");
        return false;
    }
    // The caller's state is not touched: waiting at a call at command 3 with resumeIndex 4, it
    // stays there until FinishBlock advances it to 4.
    callee.caller_ = &caller;
    callee.resume_ = resumeIndex;
    Advance(callee, 0);
    return true;
}

void Flowchart::JumpToBlock(Block& from, Block& to) {
    Block* caller = from.caller_;
    size_t resume = from.resume_;
    // With the caller still attached, StopBlock would send it on before the new block has run. As
    // caller and resume were read beforehand, a block can also jump to itself and keep its caller.
    from.caller_ = nullptr;
    StopBlock(from);
    if (to.IsExecuting())
        StopBlock(to);
    to.caller_ = caller;
    to.resume_ = resume;
    Advance(to, 0);
}

void Flowchart::Advance(Block& block, size_t commandIndex) {
    block.state_ = Block::State::Ready;
    block.index_ = commandIndex;
    // Within a Pump the Ready mark is enough, since its loop finds the block; pumping again here
    // would nest one level deeper for each command that finishes at once.
    if (!pumping_)
        Pump();
}

void Flowchart::FinishBlock(Block& block) {
    block.state_ = Block::State::Idle;
    // Detached before the caller goes on, as that may run commands at once and start this block
    // again with another caller. A caller stopped in the meantime is not revived.
    Block* caller = std::exchange(block.caller_, nullptr);
    if (caller && caller->IsExecuting())
        Advance(*caller, block.resume_);
}

void Flowchart::StopBlock(Block& block) {
    if (!block.IsExecuting())
        return;
    // Only a Waiting block has entered its command, so a Ready one has none to tell. The state
    // turns Idle before OnStopExecuting, so that a StopBlock from within it returns at once.
    Command* active = block.state_ == Block::State::Waiting ? block.ActiveCommand() : nullptr;
    block.state_ = Block::State::Idle;
    if (active)
        active->OnStopExecuting();
    FinishBlock(block);
}

void Flowchart::StopWithCallers(Block& block) {
    for (Block* b = &block; b;) {
        // Cutting the link first keeps StopBlock from setting the caller going just before it is
        // stopped too. If A called B and B called C, stopping C stops C, B, A in that order.
        Block* caller = std::exchange(b->caller_, nullptr);
        StopBlock(*b);
        b = caller;
    }
}

void Flowchart::StopAllBlocks() {
    for (auto& b : blocks_) {
        // Otherwise a stopped callee would send its caller on, running commands in the middle of
        // the stop.
        b->caller_ = nullptr;
        StopBlock(*b);
    }
}

bool Flowchart::HasExecutingBlocks() const {
    for (auto& b : blocks_)
        if (b->IsExecuting())
            return true;
    return false;
}

// Restore callers before the block that is entered: Advance may run that one to its end at once,
// and FinishBlock goes on only in a caller that is already executing.
void Flowchart::RestoreBlock(Block& block, size_t commandIndex, Block* caller, size_t resumeIndex,
                             bool enter) {
    block.caller_ = caller;
    block.resume_ = resumeIndex;
    if (enter) {
        // The command says where to enter again; an index past the end is kept and ends the block.
        if (commandIndex < block.CommandList().size())
            commandIndex = block.CommandList()[commandIndex]->ResumeIndex();
        Advance(block, commandIndex);
        return;
    }
    // OnEnter is not called, or a caller would make its call a second time.
    block.state_ = Block::State::Waiting;
    block.index_ = commandIndex;
}

void Flowchart::Reset(bool resetCommands, bool resetVariables) {
    StopAllBlocks();
    rollback_.Clear();
    if (resetCommands)
        for (auto& b : blocks_)
            for (auto& c : b->CommandList())
                c->OnReset();
    if (resetVariables)
        for (auto& v : variables_)
            v->Reset();
}

// List order decides, not who became ready first. Pump asks again after each command, so an
// earlier block that turns Ready goes ahead of a later one.
Block* Flowchart::NextReady() const {
    for (auto& b : blocks_)
        if (b->state_ == Block::State::Ready)
            return b.get();
    return nullptr;
}

void Flowchart::ReadGlobals(engine::Settings& store) {
    stored_.clear();
    for (auto& v : variables_) {
        if (!v->IsGlobal())
            continue;
        std::string key = GlobalKey(v->Name());
        if (store.HasKey(key)) {
            switch (v->Kind()) {
                case VariableKind::Boolean:
                    v->Set(store.GetInt(key, v->BoolValue() ? 1 : 0) != 0);
                    break;
                case VariableKind::Integer:
                    v->Set(store.GetInt(key, v->IntValue()));
                    break;
                case VariableKind::Float:
                    v->Set(store.GetFloat(key, v->FloatValue()));
                    break;
                case VariableKind::String:
                    v->Set(store.GetString(key, v->StringValue()));
                    break;
            }
        }
        // Noted whether the store had the key or not, so a global without one is not written until
        // its value changes.
        stored_.emplace_back(v.get(), v->Value());
    }
}

void Flowchart::WriteGlobals(engine::Settings& store) {
    for (auto& [v, last] : stored_) {
        // A global read as 5 and now 7 is written and noted as 7; the next call then skips it.
        if (v->Value() == last)
            continue;
        last = v->Value();
        std::string key = GlobalKey(v->Name());
        switch (v->Kind()) {
            case VariableKind::Boolean:
                store.SetInt(key, v->BoolValue() ? 1 : 0);
                break;
            case VariableKind::Integer:
                store.SetInt(key, v->IntValue());
                break;
            case VariableKind::Float:
                store.SetFloat(key, v->FloatValue());
                break;
            case VariableKind::String:
                store.SetString(key, v->StringValue());
                break;
        }
    }
}

void Flowchart::Pump() {
    pumping_ = true;
    int steps = 0;
    while (Block* block = NextReady()) {
        // Running past the last command is how a block ends; its caller, if any, turns Ready and
        // the loop picks it up.
        if (block->index_ >= block->commands_.size()) {
            FinishBlock(*block);
            continue;
        }
        // Counts the commands of all blocks in this Pump: 100000 are entered, the next one stops
        // the story.
        if (++steps > kMaxStepsPerPump) {
            engine::Log::Warning("Block \"" + block->BlockName() + "\" of " + storyFile_ +
                                 " runs in a loop that never waits; the story stops");
            StopAllBlocks();
            break;
        }
        // Set before OnEnter, which may call Advance and make the block Ready again; set
        // afterwards, it would overwrite that and the block would never go on.
        block->state_ = Block::State::Waiting;
        block->commands_[block->index_]->OnEnter();
    }
    pumping_ = false;
    // Written once the loop is done, so a global changed many times in one run reaches the store
    // once, with its last value.
    if (!stored_.empty())
        if (const engine::Services* services = FindServices())
            WriteGlobals(services->GetSettings());
}

std::string Flowchart::SubstituteVariables(std::string_view text) const {
    std::string out;
    SubstituteVariables(text, out);
    return out;
}

void Flowchart::SubstituteVariables(std::string_view text, std::string& out) const {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '$') {
            // For "{$Gold}" at 0 the brace closes at 6, and the 4 characters from 2 on are the
            // name. Without a closing brace or such a variable, the "{" is copied like any other
            // character. Inserted values are not searched again.
            size_t close = text.find('}', i + 2);
            if (close != std::string_view::npos) {
                if (const Variable* v = GetVariable(text.substr(i + 2, close - i - 2))) {
                    if (auto* s = std::get_if<std::string>(&v->Value()))
                        out += *s;
                    else
                        out += ToText(v->Value());
                    i = close + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
}

const std::string& Flowchart::LineText(std::string_view storyText) {
    taggedLine_.assign(storyText);
    // line_ is the scratch here and the result below. With tags done first, a replacement may
    // itself contain {$Name}, while a variable's value is never searched for tag symbols.
    if (const engine::Services* services = FindServices())
        ApplyCustomTags(taggedLine_, StorySession::Of(*services).tags, line_);
    SubstituteVariables(taggedLine_, line_);
    return line_;
}

bool Flowchart::StepBack(const engine::Services& services, size_t lines) {
    // The first flowchart with enough recorded lines takes the step; the others are left as they
    // are.
    for (Flowchart* f : services.GetScenes().FindObjectsOfType<Flowchart>())
        if (f->rollback_.Depth() >= lines)
            return f->rollback_.StepBack(*f, lines);
    return false;
}

std::string Flowchart::Where(const Command& command) const {
    return storyFile_ + ":" + std::to_string(command.Where().line);
}

void Flowchart::Fail(Command& command, const std::string& why) {
    engine::Log::Warning(Where(command) + ": " + why + "; block \"" + command.ParentBlock().BlockName() +
                         "\" stops");
    command.StopParentBlock();
}

void Flowchart::OnLoad() {
    if (source.empty())
        return;
    storyFile_ = source;
    ToolkitManager::Instance(GetServices());
    SaveMenu::Instance(GetServices());
    auto& assets = GetServices().GetAssets();
    auto file = engine::PathInside(assets.Root(), source);
    if (!file) {
        engine::Log::Info("Story file " + source + ": refused, the path leaves the content folder");
        return;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        engine::Log::Warning("Story file " + source + " could not be read");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto problems = LoadStory(text.str(), &assets);
    // Follows LoadStory because the variables exist only once the story is parsed.
    ReadGlobals(GetServices().GetSettings());
    if (!problems.empty())
        engine::Log::Warning(
            FormatError(source, problems.front()) +
            (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more)" : ""));
}

void Flowchart::OnEnable() {
    if (tagsActive_)
        return;
    auto& active = StorySession::Of(GetServices()).tags;
    active.insert(active.end(), tags_.begin(), tags_.end());
    tagsActive_ = true;
}

void Flowchart::OnDisable() {
    if (!tagsActive_)
        return;
    if (const engine::Services* services = FindServices())
        if (ToolkitManager* manager = ToolkitManager::Find(*services))
            for (auto it = tags_.rbegin(); it != tags_.rend(); ++it)
                DeactivateTag(manager->Session().tags, it->name);
    tagsActive_ = false;
}

// For "Menu.Code" the type is "Menu" and the method "Code". The first component found of that type
// is asked, and the answer counts only if it is a string; otherwise the language stays as it was.
void Flowchart::ReadLanguage() {
    size_t dot = languageFrom.find('.');
    const engine::TypeInfo* type =
        dot == std::string::npos ? nullptr : engine::TypeRegistry::Get().Find(languageFrom.substr(0, dot));
    engine::Component* target = nullptr;
    if (type)
        GetServices().GetScenes().VisitObjects(
            [&](const engine::SceneObject& o) {
                for (auto& c : o.Components())
                    if (!target && type->isInstance(c.get()))
                        target = c.get();
            },
            false);
    engine::Value code;
    // target is set only when type was found, so testing it first guards both the dereference and
    // the split at dot.
    if (!target || !engine::InvokeMethod(*target, *type, languageFrom.substr(dot + 1), {}, &code) ||
        !std::holds_alternative<std::string>(code)) {
        engine::Log::Warning("The story's language could not be read from " + languageFrom);
        return;
    }
    Localization::SetActiveLanguage(GetServices(), std::get<std::string>(code));
    if (SaveMenu* menu = SaveMenu::Find(GetServices()))
        menu->Refresh();
}

void Flowchart::OnStart() {
    if (!languageFrom.empty())
        ReadLanguage();
    // After the language is settled and before any block runs, so that the first line already
    // appears translated.
    Localization::Apply(*this);
    if (!runOnStart || blocks_.empty())
        return;
    Block* start = startBlock.empty() ? blocks_.front().get() : FindBlock(startBlock);
    if (!start)
        return;
    // A chapter opened again, or replayed, tells its story anew.
    StorySession::Of(GetServices()).History().Clear();
    ExecuteBlock(*start);
}

void Flowchart::OnDestroy() {
    // Waiting commands get their OnStopExecuting while the blocks still exist.
    StopAllBlocks();
    if (const engine::Services* services = FindServices())
        if (ToolkitManager* manager = ToolkitManager::Find(*services))
            manager->Session().Read().Store();
}

}  // namespace toolkit
