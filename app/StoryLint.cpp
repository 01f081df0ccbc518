/*
 * Finds mistakes in story text that already parses and gives each a line and column. LintStory
 * splits the raw text into lines and checks their bytes, then walks the commands of the parsed
 * flowchart and goes back from each command's line number to the raw line to check variable
 * references, tags and achievement names. The text and the flowchart must therefore come from the
 * same source. LintStories does this for the story files below a content folder and formats what
 * it finds.
 */
#include "app/StoryLint.h"

#include <algorithm>

#include "app/StoryFiles.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Assets.h"
#include "sdk/games/AchievementCatalog.h"
#include "toolkit/Block.h"
#include "toolkit/Flowchart.h"
#include "toolkit/NearestName.h"
#include "toolkit/Successors.h"

namespace fs = std::filesystem;

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Holds the text as lines and appends to the caller's list of problems. The lines are views and
// the list is a reference, so both must outlive this object.
class Lint {
  public:
    // The loop runs while start <= size, so an empty text still has one line and a text that ends
    // in a newline has an empty last one. For "a\nb", find gives 1, then npos cut to 3; the lines
    // are "a" and "b", and start = 4 ends the loop.
    Lint(std::string_view text, std::vector<toolkit::StoryError>& problems) : problems_(problems) {
        for (size_t start = 0; start <= text.size();) {
            size_t end = std::min(text.find('\n', start), text.size());
            lines_.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }

    /// line from 1; at: a byte offset into it.
    void Error(int line, size_t at, const std::string& message) {
        std::string_view raw = Line(line);
        // Columns count characters, not bytes: in "é{$x}" the reference starts at byte 2, after
        // one character, so the column is 2.
        int column = 1 + static_cast<int>(engine::utf8::Length(raw.substr(0, std::min(at, raw.size()))));
        problems_.push_back({{line, column}, message});
    }
    // A number out of range gives an empty view, in which the checks find nothing.
    std::string_view Line(int line) const {
        return line >= 1 && static_cast<size_t>(line) <= lines_.size() ? lines_[static_cast<size_t>(line) - 1]
                                                                       : std::string_view();
    }
    int Lines() const { return static_cast<int>(lines_.size()); }

  private:
    std::vector<toolkit::StoryError>& problems_;
    std::vector<std::string_view> lines_;
};

// A stray Latin-1 byte, an overlong form or an encoded surrogate reaches the screen as U+FFFD.
void CheckUtf8(Lint& lint) {
    for (int n = 1; n <= lint.Lines(); ++n) {
        std::string_view line = lint.Line(n);
        for (size_t i = 0; i < line.size();) {
            size_t at = i;
            // U+FFFD may also stand in the text itself as these three bytes, which is valid. Next
            // moves i on, so the test uses the offset kept in at.
            bool written = line.substr(at).starts_with("\xEF\xBF\xBD");
            if (engine::utf8::Next(line, i) == kReplacement && !written) {
                lint.Error(n, at, "bytes that are not UTF-8: save the file as UTF-8");
                // One report a line: a file in another encoding would otherwise give one for each
                // accented letter.
                break;
            }
        }
    }
}

// {$Name} of no variable is shown to the player as written.
void CheckReferences(Lint& lint, const toolkit::Flowchart& story, int line, std::string_view raw) {
    // Needed only for the suggestion in the message; the lookup itself goes through GetVariable.
    std::vector<std::string_view> names;
    for (const auto& v : story.Variables())
        names.push_back(v->Name());
    for (size_t at = raw.find("{$"); at != std::string_view::npos; at = raw.find("{$", at + 2)) {
        // A backslash before the brace marks it as plain text.
        if (at > 0 && raw[at - 1] == '\\')
            continue;
        size_t close = raw.find('}', at);
        if (close == std::string_view::npos) {
            lint.Error(line, at, "this {$ is not closed: write {$Name}");
            // With no closing brace after this point, later references in the line cannot be
            // closed either.
            return;
        }
        // The 2 skips "{$": in "{$Gold}" at is 0 and close is 6, so the name is the 4 characters
        // from offset 2.
        std::string_view name = raw.substr(at + 2, close - at - 2);
        if (!story.GetVariable(name))
            lint.Error(line, at,
                       "{$" + std::string(name) + "} names no variable" +
                           toolkit::DidYouMean(name, names, "$") + "; the player would read it as written");
    }
}

// Rich-text tags and the story's own tags, each closed in the order opened.
void CheckTags(Lint& lint, toolkit::Flowchart& story, int line, std::string_view raw) {
    // An opened tag that waits for its end: the exact text that must close it, and the byte offset
    // where it began, for the report.
    struct Open {
        std::string close;
        size_t at;
    };
    // Used as a stack, so only the innermost tag may close. In "<b><i>x</b>" the top is "</i>"
    // when "</b>" comes at offset 7, and that is reported.
    std::vector<Open> open;
    static const char* kRich[] = {"b", "i", "color", "size"};
    for (size_t at = 0; at < raw.size(); ++at) {
        std::string_view rest = raw.substr(at);
        bool matched = false;
        for (const toolkit::CustomTag& tag : story.Tags()) {
            // A tag without an end symbol, or whose end is replaced by nothing, need not be closed
            // and is left out of the pairing.
            if (tag.tagEndSymbol.empty() || tag.replaceTagEndWith.empty())
                continue;
            if (rest.starts_with(tag.tagEndSymbol)) {
                if (open.empty() || open.back().close != tag.tagEndSymbol) {
                    lint.Error(line, at, tag.tagEndSymbol + " closes no " + tag.tagStartSymbol);
                    // Stops at the first mismatch, because the stack no longer fits the rest of
                    // the line and would give follow-on errors.
                    return;
                }
                open.pop_back();
                // One less than the symbol's length, since the loop adds the last step itself.
                at += tag.tagEndSymbol.size() - 1;
                matched = true;
                break;
            }
            if (rest.starts_with(tag.tagStartSymbol)) {
                open.push_back({tag.tagEndSymbol, at});
                at += tag.tagStartSymbol.size() - 1;
                matched = true;
                break;
            }
        }
        if (matched || raw[at] != '<')
            continue;
        size_t end = raw.find('>', at);
        if (end == std::string_view::npos)
            break;
        std::string_view inside = raw.substr(at + 1, end - at - 1);
        bool closing = inside.starts_with("/");
        // The name ends at "=" or a space, so "color=red" gives "color". Without either,
        // find_first_of returns npos and substr cuts at the end, so "/color" gives "color" too.
        std::string_view name =
            inside.substr(closing ? 1 : 0, inside.find_first_of("= ") - (closing ? 1 : 0));
        // Unknown names count as plain text, and the walk goes on at the next character, not after
        // the ">". In "<3 <b>" the first "<" reaches to the last ">", yet "<b>" is still found.
        if (std::find(std::begin(kRich), std::end(kRich), name) == std::end(kRich))
            continue;
        std::string close = "</" + std::string(name) + ">";
        if (!closing) {
            open.push_back({close, at});
        } else if (open.empty() || open.back().close != close) {
            lint.Error(line, at, close + " closes no <" + std::string(name) + ">");
            return;
        } else {
            open.pop_back();
        }
        at = end;
    }
    // Only the innermost open tag is reported, at the place where it was opened.
    if (!open.empty())
        lint.Error(line, open.back().at,
                   "this tag is not closed: expected " + open.back().close + " in the line");
}

void CheckAchievement(Lint& lint, const games::AchievementCatalog& achievements, int line,
                      std::string_view raw, const std::string& named) {
    if (achievements.Named(named))
        return;
    std::vector<std::string_view> names;
    for (const games::AchievementDefinition& a : achievements.achievements)
        names.push_back(games::AchievementCatalog::StoryName(a));
    // Takes the last occurrence, as the same word may stand earlier in the line. When the line
    // does not hold the name literally, the report falls back to column 1.
    size_t at = raw.rfind(named);
    lint.Error(line, at == std::string_view::npos ? 0 : at,
               "no achievement \"" + named + "\" in the catalogue" + toolkit::DidYouMean(named, names));
}

}  // namespace

std::vector<toolkit::StoryError> LintStory(std::string_view text, toolkit::Flowchart& story,
                                           const games::AchievementCatalog* achievements) {
    std::vector<toolkit::StoryError> problems;
    Lint lint(text, problems);
    // Encoding problems come first in the result, then the others in block and command order, so
    // the list is not sorted by line.
    CheckUtf8(lint);
    for (const auto& block : story.Blocks())
        for (const auto& c : block->CommandList()) {
            // Successors describes the command in a fresh step: whether it shows text, what it
            // calls and with which argument.
            toolkit::Step step;
            c->Successors(step);
            int line = c->Where().line;
            std::string_view raw = lint.Line(line);
            if (step.text) {
                CheckReferences(lint, story, line, raw);
                CheckTags(lint, story, line, raw);
            }
            // An argument taken from a variable has its value only at run time, so only literal
            // names are checked.
            if (achievements && step.calls == "ChapterManager.UnlockArchivement" && step.argument &&
                !step.argument->var)
                CheckAchievement(lint, *achievements, line, raw, toolkit::ToText(step.argument->literal));
        }
    return problems;
}

void LintStories(const fs::path& content, engine::Assets& assets, std::vector<std::string>& problems) {
    std::string unread;
    // A catalogue that does not read is the data check's to report.
    auto achievements = std::dynamic_pointer_cast<games::AchievementCatalog>(
        assets.Load(games::AchievementCatalog::kPath, unread));
    std::vector<fs::path> files;
    // The iterator throws on a folder that does not exist, so content without stories must be
    // caught here.
    if (fs::is_directory(content / "story"))
        for (const auto& entry : fs::recursive_directory_iterator(content / "story"))
            if (entry.is_regular_file() && entry.path().extension() == ".story")
                files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string relative = fs::relative(file, content).generic_string();
        std::string text = ReadFile(file).value_or("");
        toolkit::Flowchart story;
        story.source = relative;
        // An empty result means that the story parsed; only then are there commands to check.
        if (story.LoadStory(text, nullptr).empty())
            for (const toolkit::StoryError& e : LintStory(text, story, achievements.get()))
                problems.push_back(toolkit::FormatError(relative, e));
    }
}
