/*
 * Turns a story's text into the blocks and commands of a flowchart. Parse splits the text into
 * lines, makes the blocks, reads the header lines and then each block's lines through Sequence.
 * Statement chooses a reader by how a line begins, and readers with indented bodies come back to
 * Sequence one level deeper. The index i is passed by reference through all of these and stands at
 * the next unread line. Problems are gathered in errors_ while reading goes on. Lines hold views
 * into the text, so it must stay alive during the parse.
 */
#include "toolkit/StoryParser.h"

#include <algorithm>
#include <functional>
#include "engine/core/Assert.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Condition.h"
#include "toolkit/Flowchart.h"
#include "toolkit/NearestName.h"
#include "toolkit/StringTable.h"
#include "toolkit/commands/Broken.h"
#include "toolkit/commands/Call.h"
#include "toolkit/commands/Else.h"
#include "toolkit/commands/ElseIf.h"
#include "toolkit/commands/End.h"
#include "toolkit/commands/If.h"
#include "toolkit/commands/InvokeMethod.h"
#include "toolkit/commands/Jump.h"
#include "toolkit/commands/Menu.h"
#include "toolkit/commands/Return.h"
#include "toolkit/commands/Say.h"
#include "toolkit/commands/SetVariable.h"

namespace toolkit {

namespace {

using Line = StoryParser::Line;
using Token = StoryParser::Token;

// The newline is left out because lines are already split at it.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Line identifiers may hold dots and hyphens, which names may not.
bool IsIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A name may not begin with a digit and takes ASCII only, unlike a block's name.
bool IsName(std::string_view s) {
    return !s.empty() && !(s[0] >= '0' && s[0] <= '9') && std::all_of(s.begin(), s.end(), IsNameChar);
}

// Bytes from 0x80 up belong to UTF-8 characters outside ASCII, so accented block names pass. A
// digit may come first: "2nd Day" is a block name. A dot is refused, which lets CallLine tell a
// block from TYPE.METHOD.
bool IsBlockName(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return IsNameChar(c) || c == ' ' || c == '-' || static_cast<unsigned char>(c) >= 0x80;
    });
}

/// The word at the start of s, up to white space.
std::string_view Word(std::string_view s) {
    size_t n = 0;
    while (n < s.size() && !IsSpace(s[n]))
        ++n;
    return s.substr(0, n);
}

// The word must end there: "if" is found in "if $a" but not in "iffy: hello", which stays a say
// line.
bool StartsWithWord(std::string_view s, std::string_view word) {
    return s.starts_with(word) && (s.size() == word.size() || IsSpace(s[word.size()]));
}

/// \# and \\ become # and \; \{ stays for variable substitution.
std::string Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Both characters are used up together, so an escaped backslash does not escape what
        // follows it: \\# gives \#. Any other backslash is copied as it stands.
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '#' || s[i + 1] == '\\')) {
            out += s[++i];
            continue;
        }
        out += s[i];
    }
    return out;
}

int HexDigit(char h) {
    return h >= '0' && h <= '9'   ? h - '0'
           : h >= 'a' && h <= 'f' ? h - 'a' + 10
           : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                  : -1;
}

/// #RRGGBB or #RRGGBBAA.
std::optional<engine::Color> ParseColor(std::string_view s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
        return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and leave alpha at 1; nine give four. #FF8000 becomes 1,
    // 0.502 and 0, as 0x80 is 128 of 255.
    for (size_t c = 0; 1 + 2 * c < s.size(); ++c) {
        int high = HexDigit(s[1 + 2 * c]), low = HexDigit(s[2 + 2 * c]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

// Changes ASCII letters only, so the bytes of a longer UTF-8 character stay whole.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool IsNumeric(VariableKind k) {
    return k == VariableKind::Integer || k == VariableKind::Float;
}

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Deeper bodies and conditions are refused: reading and running them recurse once per level.
constexpr int kMaxNesting = 64;

}  // namespace

// The order of the passes matters: block names first, then the header, which may name a start
// block, then the bodies, which use the characters, variables and tags of the header. lines_,
// blocks_ and ids_ are not cleared here, so each text needs a parser of its own.
std::vector<StoryError> StoryParser::Parse(std::string_view text) {
    SplitLines(text);
    ids_.reserve(lines_.size());
    // Blocks first, so that jumps may point forward.
    struct Extent {
        // The lines of one block: begin is the one after its heading, end is one past its last.
        Block* block;
        size_t begin, end;
    };
    std::vector<Extent> extents;
    size_t firstBlock = lines_.size();
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (!line.text.starts_with("=="))
            continue;
        // Reported, but the block is still made, so that jumps to it are found and its commands
        // are read.
        if (line.indent > 0)
            Error(line, 0, "a block heading starts in the first column");
        std::string_view name = Trim(line.text.substr(2));
        if (!IsBlockName(name)) {
            Error(line, Offset(line, line.text) + 2,
                  "expected a block name (letters, digits, spaces, _ and -)");
            continue;
        }
        if (FindBlock(name)) {
            Error(line, Offset(line, name), "a block named " + Quote(name) + " is already there");
            continue;
        }
        Block& block = flowchart_.AddBlock(std::string(name));
        blocks_.emplace(block.BlockName(), &block);
        block.where = {line.number, 1};
        // Each heading closes the block before it; the last one runs to the end of the text.
        if (!extents.empty())
            extents.back().end = i;
        extents.push_back({&block, i + 1, lines_.size()});
        firstBlock = std::min(firstBlock, i);
    }
    // With no heading at all firstBlock is still the number of lines, and every line is read as a
    // header line.
    for (size_t i = 0; i < firstBlock; ++i)
        Header(lines_[i]);
    // Without @flowchart the identifier comes from the file's name, cut at its first dot:
    // "story/chapter1.part.txt" gives "chapter1".
    if (flowchart_.localizationId.empty()) {
        std::string file = flowchart_.StoryFile();
        size_t slash = file.find_last_of('/');
        file = slash == std::string::npos ? file : file.substr(slash + 1);
        flowchart_.localizationId = file.substr(0, file.find('.'));
    }
    for (auto& e : extents) {
        size_t i = e.begin;
        while (i < e.end) {
            // The first line left sets the depth. Sequence reads at least that line, since its
            // indent equals the depth, so the loop moves forward on each round.
            Sequence(*e.block, i, e.end, lines_[i].indent, 0);
            if (i < e.end && lines_[i].indent < lines_[e.begin].indent) {
                Error(lines_[i], 0, "this line is indented less than the block's first command");
                ++i;
            }
        }
    }
    if (!flowchart_.startBlock.empty() && !FindBlock(flowchart_.startBlock))
        errors_.push_back({{1, 1}, "the start block " + Quote(flowchart_.startBlock) + " is missing"});
    // A menu's choices are read before their bodies.
    std::stable_sort(errors_.begin(), errors_.end(),
                     [](const StoryError& a, const StoryError& b) { return a.pos.line < b.pos.line; });
    // A member is not moved by a plain return, so the move spares a copy. errors_ is not to be
    // read after this.
    return std::move(errors_);
}

// Keeps only lines with content. Blank lines and comments still count in number, so positions
// match the file, but the readers do not meet them: a comment may stand between an if and its
// else.
void StoryParser::SplitLines(std::string_view text) {
    int number = 0;
    size_t start = 0;
    // The last piece sets start to one past the size, which ends the loop. A text that ends in a
    // newline gives one more empty line, which is dropped below.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view raw =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        start = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++number;
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        // Raw is filled in first because Error and Offset measure from it.
        Line line{number, 0, raw, {}, {}, 0};
        size_t n = 0;
        while (n < raw.size() && (raw[n] == ' ' || raw[n] == '\t')) {
            // A tab is reported and then counts as one space, so that reading can go on.
            if (raw[n] == '\t')
                Error(line, n, "indent with spaces, not tabs");
            ++n;
        }
        line.indent = static_cast<int>(n);
        std::string_view rest = Trim(raw.substr(n));
        if (rest.empty() || rest.starts_with("//"))
            continue;
        // A trailing " #id" is the line identifier.
        size_t hash = rest.find_last_of('#');
        // The # must follow a blank, and only identifier characters may come after it. "Ann: Hi
        // #l1" has the identifier l1 and the text "Ann: Hi". "color=#ff0000" has none, as no blank
        // stands before the #; nor has "We are #1!", because of the exclamation mark.
        if (hash != std::string_view::npos && hash > 0 && IsSpace(rest[hash - 1]) && hash + 1 < rest.size() &&
            std::all_of(rest.begin() + static_cast<long>(hash) + 1, rest.end(), IsIdChar)) {
            line.id = std::string(rest.substr(hash + 1));
            line.idAt = Offset(line, rest) + hash;
            rest = Trim(rest.substr(0, hash));
        }
        line.text = rest;
        lines_.push_back(line);
    }
}

std::string StoryParser::BlockNearest(std::string_view name) const {
    std::vector<std::string_view> names;
    for (const auto& [n, block] : blocks_)
        names.push_back(n);
    // Sorted, so that the suggestion does not depend on the order in which blocks_ is walked.
    std::sort(names.begin(), names.end());
    return DidYouMean(name, names);
}

std::string StoryParser::VariableNearest(std::string_view name) const {
    std::vector<std::string_view> names;
    for (const auto& v : flowchart_.Variables())
        names.push_back(v->Name());
    return DidYouMean(name, names, "$");
}

Block* StoryParser::FindBlock(std::string_view name) const {
    auto it = blocks_.find(name);
    return it == blocks_.end() ? nullptr : it->second;
}

// The byte offset of part within the line, found from the pointers. The part must therefore be a
// view into line.raw; a copy or a default view would give a meaningless number. Trim keeps this
// true even when nothing is left, because its empty result still points into the line.
size_t StoryParser::Offset(const Line& line, std::string_view part) {
    return static_cast<size_t>(part.data() - line.raw.data());
}

int StoryParser::Column(const Line& line, size_t at) {
    int column = 1;
    // Counts each byte that does not continue a UTF-8 character, that is, is not of the form
    // 10xxxxxx. In "é: x" the colon is at offset 2, after the two bytes of é, and in column 2.
    for (size_t i = 0; i < at && i < line.raw.size(); ++i)
        if ((static_cast<unsigned char>(line.raw[i]) & 0xC0) != 0x80)
            ++column;
    return column;
}

void StoryParser::Error(const Line& line, size_t at, std::string message) {
    errors_.push_back({{line.number, Column(line, at)}, std::move(message)});
}

// Splits s into words, "quoted texts" and KEY=VALUE pairs, up to a colon that begins free text.
// The parameter at is the offset of s in the line, so that tokens know their own places. text
// stays unset when there is no such colon, which differs from an empty text after one. False means
// that an error has been reported.
bool StoryParser::Tokenize(const Line& line, std::string_view s, size_t at, std::vector<Token>& tokens,
                           std::optional<std::string>& text, size_t& textAt) {
    size_t i = 0;
    // Only a colon before a blank or at the end begins text, so "a:b" stays one value.
    auto textStarts = [&](size_t k) { return s[k] == ':' && (k + 1 == s.size() || IsSpace(s[k + 1])); };
    while (i < s.size()) {
        while (i < s.size() && IsSpace(s[i]))
            ++i;
        if (i >= s.size())
            break;
        if (textStarts(i)) {
            std::string_view rest = Trim(s.substr(i + 1));
            text = Unescape(rest);
            textAt = rest.empty() ? at + i + 1 : Offset(line, rest);
            return true;
        }
        Token t;
        t.at = at + i;
        std::string* into = &t.value;
        bool ended = false;
        while (i < s.size() && !IsSpace(s[i])) {
            // In "shake: Hello" the colon ends the token, and the next round of the outer loop
            // takes it as the start of the text. Directly after "=" it is the value itself, so
            // "start=:" gives a colon.
            if (textStarts(i) && !into->empty()) {
                ended = true;
                break;
            }
            char c = s[i];
            // Only the first "=" splits: "a=b=c" has the key a and the value "b=c". Once a
            // quotation has been read, "=" is an ordinary character.
            if (c == '=' && !t.hasKey && !t.quoted) {
                t.hasKey = true;
                t.key = std::move(t.value);
                t.value.clear();
                ++i;
                continue;
            }
            if (c == '"') {
                size_t open = i++;
                t.quoted = true;
                bool closed = false;
                while (i < s.size()) {
                    // A backslash takes the next character as it is, which lets a quotation hold
                    // quotation marks and backslashes.
                    if (s[i] == '\\' && i + 1 < s.size()) {
                        *into += s[i + 1];
                        i += 2;
                        continue;
                    }
                    if (s[i] == '"') {
                        closed = true;
                        ++i;
                        break;
                    }
                    *into += s[i++];
                }
                if (!closed) {
                    Error(line, at + open, "this quotation mark is not closed");
                    return false;
                }
                // The token goes on after the closing mark, so a"b c"d is the single value "ab
                // cd".
                continue;
            }
            *into += c;
            ++i;
        }
        if (t.hasKey && t.key.empty()) {
            Error(line, t.at, "expected a name before \"=\"");
            return false;
        }
        // An empty value has to be written out, as KEY="".
        if (t.hasKey && t.value.empty() && !t.quoted) {
            Error(line, t.at, "expected a value after \"" + t.key + "=\"");
            return false;
        }
        tokens.push_back(std::move(t));
        if (ended)
            continue;
    }
    return true;
}

// Reads one line above the first block. The blocks exist by now but hold no commands yet.
void StoryParser::Header(const Line& line) {
    if (!line.text.starts_with("@")) {
        Error(
            line, Offset(line, line.text),
            "expected a directive (@character, @var, @tag, @flowchart, @start) or a block heading (== Name)");
        return;
    }
    std::string_view body = line.text.substr(1);
    std::string_view word = Word(body);
    std::string_view rest = Trim(body.substr(word.size()));
    size_t restAt = Offset(line, rest);
    // Read without Tokenize, which would take the "=" of "gold = 5" as a token with an empty key
    // and refuse it.
    if (word == "var") {
        VariableDeclaration(line, rest, restAt);
        return;
    }
    std::vector<Token> tokens;
    std::optional<std::string> text;
    size_t textAt = 0;
    if (!Tokenize(line, rest, restAt, tokens, text, textAt))
        return;
    if (text) {
        Error(line, textAt, "a directive takes no text");
        return;
    }
    if (word == "flowchart" || word == "start") {
        if (tokens.size() != 1 || tokens[0].hasKey) {
            Error(line, restAt,
                  std::string("expected ") + (word == "start" ? "a block name" : "an identifier"));
            return;
        }
        if (word == "flowchart" && !StringTable::FileOf({}, tokens[0].value)) {
            Error(line, tokens[0].at, "the identifier names a string table outside story/lang");
            return;
        }
        (word == "start" ? flowchart_.startBlock : flowchart_.localizationId) = tokens[0].value;
        if (word == "start" && !FindBlock(tokens[0].value))
            Error(line, tokens[0].at,
                  "no block named " + Quote(tokens[0].value) + BlockNearest(tokens[0].value));
        return;
    }
    if (word == "character") {
        Character(line, tokens);
        return;
    }
    if (word == "tag") {
        Tag(line, tokens);
        return;
    }
    // A known command gets a hint about its place instead of being called unknown.
    if (CommandRegistry::Get().Find(word)) {
        Error(line, Offset(line, line.text), "commands belong in a block: write a heading (== Name) above");
        return;
    }
    Error(line, Offset(line, word), "unknown directive @" + std::string(word));
}

// Reads "@character ID KEY=VALUE ...". A wrong setting is reported and passed over while the
// character stays declared, so that its say lines do not each report an unknown character.
void StoryParser::Character(const Line& line, const std::vector<Token>& tokens) {
    if (tokens.empty() || tokens[0].hasKey || !IsName(tokens[0].value)) {
        Error(line, tokens.empty() ? Offset(line, line.text) : tokens[0].at,
              "expected the character's identifier (letters, digits and _)");
        return;
    }
    if (flowchart_.FindCharacter(tokens[0].value)) {
        Error(line, tokens[0].at, "character " + tokens[0].value + " is already declared");
        return;
    }
    // The namespace is needed because this method's name hides the class.
    toolkit::Character& c = flowchart_.AddCharacter(tokens[0].value);
    c.nameText = c.id;
    // The default folder: for the identifier Ann the portrait smile is looked for at
    // characters/ann/smile.png.
    std::string art = "characters/" + Lower(c.id);
    // Collected first and loaded after the loop, because art= may stand after portraits= and
    // changes the folder.
    std::vector<std::pair<std::string, size_t>> portraits;
    for (size_t k = 1; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        if (!t.hasKey) {
            Error(line, t.at, "expected KEY=VALUE (name, color, portraits, art, dialog)");
        } else if (t.key == "name") {
            c.nameText = t.value;
        } else if (t.key == "color") {
            if (auto color = ParseColor(t.value))
                c.nameColor = *color;
            else
                Error(line, t.at, "expected a colour #RRGGBB");
        } else if (t.key == "portraits") {
            size_t from = 0;
            // The test includes the end of the value, so that a comma at the end leaves an empty
            // name, which is reported like any other wrong name.
            while (from <= t.value.size()) {
                size_t comma = t.value.find(',', from);
                std::string name =
                    t.value.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
                if (!IsName(name))
                    Error(line, t.at, "expected portrait names separated by commas");
                else
                    portraits.push_back({name, t.at});
                if (comma == std::string::npos)
                    break;
                from = comma + 1;
            }
        } else if (t.key == "art") {
            art = t.value;
        } else if (t.key == "dialog") {
            c.sayDialog.path = t.value;
        } else {
            Error(line, t.at, "a character has no setting " + Quote(t.key));
        }
    }
    for (auto& [name, at] : portraits) {
        toolkit::Character::Portrait p{name, nullptr};
        // Without assets no picture is loaded, but the portrait is still added under its name with
        // a null sprite, as it is when the picture is missing. Say lines that name it are then not
        // reported as well.
        if (assets_) {
            std::string error;
            std::string file = art;
            file.append("/").append(name).append(".png");
            // An asset of another type gives null here and is reported like a missing file.
            p.sprite = std::dynamic_pointer_cast<engine::Sprite>(assets_->Load(file, error));
            if (!p.sprite)
                Error(line, at,
                      std::string("no picture ").append(file).append(" for portrait ").append(Quote(name)));
        }
        c.portraits.push_back(std::move(p));
    }
}

void StoryParser::VariableDeclaration(const Line& line, std::string_view rest, size_t at) {
    // Only the whole word counts: "globalScore = 1" declares a variable of that name, while a
    // variable cannot be called just global.
    bool global = StartsWithWord(rest, "global");
    if (global) {
        std::string_view after = Trim(rest.substr(6));
        at = Offset(line, after);
        rest = after;
    }
    // Splits at the first "=", so a quoted starting value may hold more of them. Without any, the
    // name is everything, and it is checked before the missing value is reported.
    size_t eq = rest.find('=');
    std::string_view name = Trim(rest.substr(0, eq));
    if (name.starts_with("$"))
        name.remove_prefix(1);
    if (!IsName(name)) {
        Error(line, at, "expected a variable name (letters, digits and _)");
        return;
    }
    if (eq == std::string_view::npos) {
        Error(line, at + rest.size(), "expected \"= VALUE\" after the name, to give the variable its kind");
        return;
    }
    std::string_view value = Trim(rest.substr(eq + 1));
    auto literal = ParseLiteral(value);
    if (!literal) {
        Error(line, value.empty() ? at + eq + 1 : Offset(line, value),
              "expected a starting value: true, false, a number or a \"quoted text\"");
        return;
    }
    if (flowchart_.GetVariable(name)) {
        Error(line, at, "variable $" + std::string(name) + " is already declared");
        return;
    }
    flowchart_.AddVariable(std::string(name), *literal).SetGlobal(global);
}

// Reads "@tag NAME start=... end=... open=... close=...". Only the start symbol is required; the
// others stay empty when left out.
void StoryParser::Tag(const Line& line, const std::vector<Token>& tokens) {
    if (tokens.empty() || tokens[0].hasKey) {
        Error(line, Offset(line, line.text), "expected the tag's name");
        return;
    }
    CustomTag tag;
    tag.name = tokens[0].value;
    for (size_t k = 1; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        std::string* field = !t.hasKey          ? nullptr
                             : t.key == "start" ? &tag.tagStartSymbol
                             : t.key == "end"   ? &tag.tagEndSymbol
                             : t.key == "open"  ? &tag.replaceTagStartWith
                             : t.key == "close" ? &tag.replaceTagEndWith
                                                : nullptr;
        if (!field)
            Error(line, t.at, "expected start=, end=, open= or close=");
        else
            *field = t.value;
    }
    if (tag.tagStartSymbol.empty()) {
        Error(line, Offset(line, line.text), "a tag needs a start symbol (start=...)");
        return;
    }
    flowchart_.Tags().push_back(std::move(tag));
}

Command& StoryParser::Add(Block& block, std::unique_ptr<Command> command, const char* typeName,
                          const Line& line, size_t at, int level) {
    // A null typeName means that the command's maker has already set info_, as Directive, CallLine
    // and SetVariableLine do.
    command->info_ = typeName ? CommandRegistry::Get().Find(typeName) : command->info_;
    VELBRIN_ASSERT(command->info_ && "every command has its registered type");
    // Numbers run on through all blocks in the order in which commands are added, the End and
    // Broken commands among them.
    command->itemId_ = ++item_;
    command->where_ = {line.number, Column(line, at)};
    command->indent_ = level;
    return block.Add(std::move(command));
}

// Puts a command that carries the problem where the line's own command would stand. It reports
// nothing itself: the callers have called Error before.
void StoryParser::AddBroken(Block& block, const Line& line, size_t at, int level, std::string problem) {
    auto broken = std::make_unique<Broken>();
    broken->problem = std::move(problem);
    Add(block, std::move(broken), "Broken Line", line, at, level);
}

// Reads the lines that stand exactly at depth. Statement moves i past a line and whatever belongs
// to it. The first shallower line ends the sequence and is left unread for the caller, who knows
// the outer depth.
void StoryParser::Sequence(Block& block, size_t& i, size_t end, int depth, int level) {
    while (i < end) {
        const Line& line = lines_[i];
        if (line.indent < depth)
            return;
        if (line.indent > depth) {
            OverIndented(block, i, end, depth, level);
            continue;
        }
        Statement(block, i, end, level);
    }
}

// Passes over what stands below a line at depth without reading it, so problems in there are not
// reported.
void StoryParser::SkipDeeper(size_t& i, size_t end, int depth) {
    while (i < end && lines_[i].indent > depth)
        ++i;
}

// Handles a line deeper than its sequence with no header to explain it. It is reported once and
// gets a Broken command. The index i has not moved by then, so the line itself is also read as a
// command, after the Broken one.
void StoryParser::OverIndented(Block& block, size_t& i, size_t end, int depth, int level) {
    const Line& line = lines_[i];
    // What would have fitted: the depth of the line above and of each line it stands under, up to this
    // sequence's own (looked for a little way back only, so that a file of such lines stays linear).
    std::string fits;
    int below = line.indent;
    // Walks up from the line above, noting each smaller indent. With depth 0, lines above at 0 and
    // 4 and this one at 2, the 4 is passed over and the message says "2 spaces, expected 0".
    for (size_t k = i, looked = 0; k-- > 0 && below > depth && looked++ < 256;) {
        if (lines_[k].indent >= below)
            continue;
        below = lines_[k].indent;
        fits += (fits.empty() ? "" : " or ") + std::to_string(below);
    }
    if (below > depth)
        fits += (fits.empty() ? "" : " or ") + std::to_string(depth);
    std::string problem =
        "unexpected indentation: " + std::to_string(line.indent) + " spaces, expected " + fits;
    Error(line, Offset(line, line.text), problem);
    AddBroken(block, line, Offset(line, line.text), level, std::move(problem));
    // The lines that follow at that depth are read as they stand, without an error each.
    if (level + 1 >= kMaxNesting) {
        SkipDeeper(i, end, depth);
        return;
    }
    // A sequence may stop at a line that is shallower than its own depth but still deeper than
    // ours, such as indents of 6 and then 4 under a depth of 2. Each such line begins a new
    // sequence.
    while (i < end && lines_[i].indent > depth)
        Sequence(block, i, end, lines_[i].indent, level + 1);
}

// Expects i at the header line and moves it past the header and its body. The first deeper line
// sets the body's depth. False means that there is no body, and the caller decides what that
// means: IfChain reports it, while a choice may do without one.
bool StoryParser::Body(Block& block, size_t& i, size_t end, int level) {
    int depth = lines_[i].indent;
    ++i;
    if (i >= end || lines_[i].indent <= depth)
        return false;
    // The whole body is replaced by one Broken command and skipped, so the recursion ends here.
    if (level + 1 >= kMaxNesting) {
        const Line& line = lines_[i];
        std::string problem = "bodies nest at most " + std::to_string(kMaxNesting) + " deep";
        Error(line, Offset(line, line.text), problem);
        AddBroken(block, line, Offset(line, line.text), level + 1, std::move(problem));
        SkipDeeper(i, end, depth);
        return true;
    }
    Sequence(block, i, end, lines_[i].indent, level + 1);
    // A line between the header's depth and its body's belongs to neither.
    if (i < end && lines_[i].indent > depth)
        OverIndented(block, i, end, depth, level + 1);
    return true;
}

// Reads the statement at i and moves i past it and its body. Order counts: the fixed forms are
// tried first, and what is left must be a say line.
void StoryParser::Statement(Block& block, size_t& i, size_t end, int level) {
    const Line& line = lines_[i];
    // Any error added after this belongs to the statement. The first one becomes the text of the
    // Broken command that takes its place.
    const size_t errorsBefore = errors_.size();
    std::string_view t = line.text;
    size_t at = Offset(line, t);
    if (StartsWithWord(t, "if")) {
        IfChain(block, i, end, level);
        return;
    }
    // IfChain takes the else lines of its own chain, so one that arrives here has no if. Its body
    // is still read, so that problems in it are found as well.
    if (StartsWithWord(t, "else") || t.starts_with("else if ")) {
        Error(line, at, "else without an if above it at the same depth");
        Body(block, i, end, level);
        return;
    }
    if (t.starts_with("*")) {
        Choices(block, i, end, line.indent, level);
        return;
    }
    if (t.starts_with("?")) {
        std::string_view rest = Trim(t.substr(1));
        bool isSay = false;
        // "? Ann: Where to?" is a say line with a speaker. "? Where to?" does not have that form,
        // so all of it becomes narration. A lone "?" adds no say command, only its choices.
        auto question = SayLine(line, rest, Offset(line, rest), isSay);
        if (!isSay && !rest.empty()) {
            question = std::make_unique<Say>();
            question->storyText = Unescape(rest);
        }
        size_t next = i + 1;
        // Choices may stand at the question's own depth or deeper; Choices is given the depth
        // found here.
        bool hasChoices =
            next < end && lines_[next].text.starts_with("*") && lines_[next].indent >= line.indent;
        if (!hasChoices)
            Error(line, at, "expected choices (* ...) below the question");
        if (!line.id.empty() && !ids_.insert(line.id).second)
            Error(line, line.idAt, "line identifier #" + line.id + " is used twice");
        if (errors_.size() > errorsBefore) {
            AddBroken(block, line, at, level, errors_[errorsBefore].message);
        } else if (question) {
            // Without a click to wait for or a fade, the choices can follow at once, with the
            // question still in view.
            question->waitForClick = false;
            question->fadeWhenDone = false;
            question->lineId = line.id;
            Add(block, std::move(question), "Say", line, at, level);
        }
        // Nothing has moved i until now: the question's own line comes first, whether it became a
        // Say or a Broken command.
        i = next;
        if (!hasChoices) {
            // What stands below was meant as its choices.
            SkipDeeper(i, end, line.indent);
            return;
        }
        Choices(block, i, end, lines_[i].indent, level);
        return;
    }
    std::unique_ptr<Command> command;
    const char* typeName = nullptr;
    bool takesId = false;
    if (t.starts_with("->")) {
        std::string_view name = Trim(t.substr(2));
        Block* target = FindBlock(name);
        if (!target) {
            Error(line, name.empty() ? at + 2 : Offset(line, name),
                  "jump to a missing block " + Quote(name) + BlockNearest(name));
        } else {
            auto jump = std::make_unique<Jump>();
            jump->target = target;
            command = std::move(jump);
            typeName = "Jump";
        }
    } else if (StartsWithWord(t, "call")) {
        std::string_view rest = Trim(t.substr(4));
        command = CallLine(line, rest, Offset(line, rest), nullptr);
    } else if (t == "return") {
        command = std::make_unique<Return>();
        typeName = "Return";
    } else if (t == "stop") {
        command = std::make_unique<Stop>();
        typeName = "Stop";
    } else if (t.starts_with("$")) {
        command = SetVariableLine(line, t, at);
    } else if (t.starts_with("@")) {
        command = Directive(line, t, at);
        // Whether a directive takes an identifier is up to its command type: only those with a
        // lineId setter do.
        takesId = command && command->info_ && command->info_->lineId;
    } else {
        // Tells apart the two reasons for a null result: false means that the line is no say line
        // and nothing was reported yet, true that SayLine has reported the problem.
        bool isSay = false;
        auto say = SayLine(line, t, at, isSay);
        if (!isSay)
            Error(line, at,
                  "expected a command: a say line (Name: text or : text), @command, $variable, ->, call, if, "
                  "? or *");
        if (say) {
            say->lineId = line.id;
            command = std::move(say);
            typeName = "Say";
            takesId = true;
        }
    }
    if (!line.id.empty()) {
        if (!takesId)
            Error(line, line.idAt,
                  "only say lines, questions, choices and commands with text take a line identifier");
        else if (!ids_.insert(line.id).second)
            Error(line, line.idAt, "line identifier #" + line.id + " is used twice");
    }
    // One error is enough to drop the command built so far, even a usable one, in favour of the
    // Broken command.
    if (errors_.size() > errorsBefore)
        AddBroken(block, line, at, level, errors_[errorsBefore].message);
    else if (command)
        Add(block, std::move(command), typeName, line, at, level);
    // Only statements of a single line come this far; the forms with bodies have moved i
    // themselves and returned.
    ++i;
}

// Reads "SPEAKER (PORTRAIT) [OPTIONS]: TEXT", where all before the colon may be left out, as in
// "Ann (smile) [once]: Hello". Until isSay is set, a line of another form gives null without an
// error, so that the caller can try or report something else.
std::unique_ptr<Say> StoryParser::SayLine(const Line& line, std::string_view text, size_t at, bool& isSay) {
    isSay = false;
    std::string_view speaker, portrait, options;
    size_t k = 0;
    // A colon at the start is narration: k stays 0 and the text begins right after it.
    if (!text.starts_with(":")) {
        while (k < text.size() && IsNameChar(text[k]))
            ++k;
        if (k == 0)
            return nullptr;
        speaker = text.substr(0, k);
        while (k < text.size() && text[k] == ' ')
            ++k;
        if (k < text.size() && text[k] == '(') {
            size_t close = text.find(')', k);
            if (close == std::string_view::npos)
                return nullptr;
            portrait = Trim(text.substr(k + 1, close - k - 1));
            k = close + 1;
            while (k < text.size() && text[k] == ' ')
                ++k;
        }
        if (k < text.size() && text[k] == '[') {
            size_t close = text.find(']', k);
            if (close == std::string_view::npos)
                return nullptr;
            options = text.substr(k + 1, close - k - 1);
            k = close + 1;
            while (k < text.size() && text[k] == ' ')
                ++k;
        }
        // The colon needs a blank or the end after it, as in Tokenize. "12:30 already" is
        // therefore no say line with the speaker 12.
        if (k >= text.size() || text[k] != ':' || (k + 1 < text.size() && !IsSpace(text[k + 1])))
            return nullptr;
    }
    isSay = true;
    auto say = std::make_unique<Say>();
    std::string_view body = Trim(text.substr(k + 1));
    say->storyText = Unescape(body);
    if (body.empty())
        Error(line, at + k, "expected the line's text after \":\"");
    if (!speaker.empty()) {
        say->character = flowchart_.FindCharacter(speaker);
        if (!say->character) {
            std::vector<std::string_view> ids;
            for (const auto& c : flowchart_.Characters())
                ids.push_back(c->id);
            Error(line, at, "unknown character " + Quote(speaker) + DidYouMean(speaker, ids));
            return nullptr;
        }
        // With no portrait named, the character's default one is shown.
        if (portrait.empty()) {
            say->portrait = say->character->DefaultPortrait();
        } else {
            const toolkit::Character::Portrait* p = say->character->FindPortrait(portrait);
            // Reading goes on after a wrong portrait, so that wrong options in the same line are
            // reported too.
            if (!p)
                Error(line, Offset(line, portrait),
                      say->character->id + " has no portrait " + Quote(portrait));
            else
                say->portrait = p->sprite;
        }
    }
    std::vector<Token> tokens;
    std::optional<std::string> none;
    size_t noneAt = 0;
    if (!options.empty() && Tokenize(line, options, Offset(line, options), tokens, none, noneAt)) {
        for (const Token& t : tokens) {
            // A lone word has its text in value and no key. The tests of hasKey below keep the
            // forms apart: "voice" without a value and "once" with one are both refused.
            std::string_view key = t.hasKey ? std::string_view(t.key) : std::string_view(t.value);
            if (key == "voice" && t.hasKey) {
                BindContext ctx{flowchart_, assets_};
                // The codec returns the problem as text, empty when the value was read.
                std::string e = ArgCodec<std::shared_ptr<engine::AudioClip>>::Read({t.value, t.quoted, {}},
                                                                                   say->voiceOverClip, ctx);
                if (!e.empty())
                    Error(line, t.at, e);
            } else if (key == "count" && t.hasKey) {
                BindContext ctx{flowchart_, assets_};
                std::string e = ArgCodec<int>::Read({t.value, false, {}}, say->showCount, ctx);
                say->showAlways = false;
                if (!e.empty())
                    Error(line, t.at, e);
            } else if (t.hasKey) {
                Error(line, t.at, "a say line has no option " + Quote(t.key));
            } else if (key == "once") {
                // Short for count=1.
                say->showAlways = false;
                say->showCount = 1;
            } else if (key == "extend") {
                say->extendPrevious = true;
            } else if (key == "nowait") {
                say->waitForClick = false;
            } else if (key == "nofade") {
                say->fadeWhenDone = false;
            } else if (key == "waitvoice") {
                say->waitForVO = true;
            } else if (key == "keepvoice") {
                say->stopVoiceover = false;
            } else {
                Error(line, t.at, "a say line has no option " + Quote(key));
            }
        }
    }
    return say;
}

// Reads an if with its else-ifs and else, and lays them out as clause, body, clause, body and a
// single End. The clauses learn where to go only at the end, when all indices are known.
void StoryParser::IfChain(Block& block, size_t& i, size_t end, int level) {
    const int depth = lines_[i].indent;
    // The pointers stay good after the commands are handed to the block, because moving a
    // unique_ptr does not move the command itself.
    std::vector<If*> clauses;
    Else* elseClause = nullptr;
    bool first = true;
    while (i < end) {
        const Line& line = lines_[i];
        std::string_view t = line.text;
        size_t at = Offset(line, t);
        // Only an else at exactly the if's depth goes on with the chain. Any other line is left
        // for the calling sequence.
        if (!first && (line.indent != depth || !(t.starts_with("else if ") || t == "else")))
            break;
        if (t == "else") {
            auto e = std::make_unique<Else>();
            elseClause = e.get();
            Add(block, std::move(e), "Else", line, at, level);
        } else {
            // Cuts off "if", 2 characters, or "else if", 7.
            std::string_view cond = Trim(t.substr(first ? 2 : 7));
            std::unique_ptr<If> clause = first ? std::make_unique<If>() : std::make_unique<ElseIf>();
            // Left empty when it cannot be read: the clause then stops its block when it is reached.
            clause->condition = ParseCondition(line, cond, cond.empty() ? at + t.size() : Offset(line, cond));
            clauses.push_back(clause.get());
            Add(block, std::move(clause), first ? "If" : "Else If", line, at, level);
        }
        if (!line.id.empty())
            Error(line, line.idAt, "a condition takes no line identifier");
        const Line& header = line;
        // Body moves i on, but the header still refers to the clause's line, as lines_ no longer
        // changes once the text is split.
        if (!Body(block, i, end, level))
            Error(header, at, "expected an indented body below");
        // An else closes the chain. A second one at the same depth goes back to Statement, which
        // reports it as an else without an if.
        bool wasElse = elseClause != nullptr;
        first = false;
        if (wasElse)
            break;
    }
    auto endCommand = std::make_unique<End>();
    // The line last read: i stands one past it, and at least the if itself has been read.
    const Line& last = lines_[std::min(i, end) - 1];
    Command& endRef = Add(block, std::move(endCommand), "End", last, 0, level);
    size_t endIndex = endRef.CommandIndex();
    // Where each clause starts, with the else last. An if with one command and an else with one
    // command, from index 0, are If 0, body 1, Else 2, body 3 and End 4: the if's nextClause is 2,
    // and endIndex is 4 for both.
    std::vector<size_t> starts;
    starts.reserve(clauses.size() + 1);
    for (If* c : clauses)
        starts.push_back(c->CommandIndex());
    if (elseClause)
        starts.push_back(elseClause->CommandIndex());
    for (size_t k = 0; k < clauses.size(); ++k) {
        // The last condition without an else after it goes straight to the End.
        clauses[k]->nextClause = k + 1 < starts.size() ? starts[k + 1] : endIndex;
        clauses[k]->endIndex = endIndex;
    }
    if (elseClause)
        elseClause->endIndex = endIndex;
}

// Reads the choice's own line, such as "* [once if $gold > 3] Buy it", and not its body. The
// result is returned even after an error; Choices compares the number of errors to find out.
std::unique_ptr<Menu> StoryParser::ChoiceLine(const Line& line) {
    size_t at = Offset(line, line.text);
    std::string_view rest = Trim(line.text.substr(1));
    auto choice = std::make_unique<Menu>();
    if (rest.starts_with("[")) {
        size_t close = rest.find(']');
        if (close == std::string_view::npos) {
            Error(line, Offset(line, rest), "this [ is not closed");
        } else {
            std::string_view flags = Trim(rest.substr(1, close - 1));
            // "once" has to come before "if", because everything after "if" is read as the
            // condition.
            if (StartsWithWord(flags, "once")) {
                choice->hideIfVisited = true;
                flags = Trim(flags.substr(4));
            }
            if (StartsWithWord(flags, "if")) {
                std::string_view cond = Trim(flags.substr(2));
                choice->condition = ParseCondition(line, cond, Offset(line, cond));
            } else if (!flags.empty()) {
                Error(line, Offset(line, flags), "expected once or if CONDITION in the brackets");
            }
            rest = Trim(rest.substr(close + 1));
        }
    }
    if (rest.empty())
        Error(line, at + 1, "expected the choice's text");
    choice->text = Unescape(rest);
    choice->lineId = line.id;
    if (!line.id.empty() && !ids_.insert(line.id).second)
        Error(line, line.idAt, "line identifier #" + line.id + " is used twice");
    return choice;
}

// Lays out each choice as Menu, body and End. The first Menu keeps the indices of all the choices,
// its own among them, and the index after the last one. Two choices from index 5, the first with
// one command, are Menu 5, body 6, End 7, Menu 8 and End 9; choices is then 5 and 8, and
// afterIndex and both jumpTo are 10.
void StoryParser::Choices(Block& block, size_t& i, size_t end, int depth, int level) {
    // The choices' own lines first: a menu with one that cannot be read stops its block before offering any.
    std::vector<std::pair<size_t, std::unique_ptr<Menu>>> choices;
    const size_t errorsBefore = errors_.size();
    // Walks with k, so that i still stands at the first choice for the second pass.
    for (size_t k = i; k < end && lines_[k].indent == depth && lines_[k].text.starts_with("*");) {
        choices.emplace_back(k, ChoiceLine(lines_[k]));
        ++k;
        SkipDeeper(k, end, depth);
    }
    if (choices.empty())
        return;
    if (errors_.size() > errorsBefore) {
        // It stands at the first choice, and tells the first problem where it was found.
        const StoryError& problem = errors_[errorsBefore];
        auto broken = std::find_if(choices.begin(), choices.end(),
                                   [&](const auto& c) { return lines_[c.first].number == problem.pos.line; });
        const Line& at = lines_[broken == choices.end() ? i : broken->first];
        AddBroken(block, at, Offset(at, at.text), level, problem.message);
    }
    Menu* first = nullptr;
    std::vector<End*> ends;
    for (auto& [k, choice] : choices) {
        // Body expects i at the header line, here the choice.
        i = k;
        const Line& line = lines_[i];
        Menu* added = choice.get();
        Add(block, std::move(choice), "Menu", line, Offset(line, line.text), level);
        if (!first)
            first = added;
        first->choices.push_back(added->CommandIndex());
        Body(block, i, end, level);
        auto close = std::make_unique<End>();
        ends.push_back(close.get());
        Add(block, std::move(close), "End", lines_[i - 1], 0, level);
    }
    // Known only now that every choice is in the block. Each End needs it to jump over the choices
    // that follow its own.
    first->afterIndex = block.CommandList().size();
    for (End* e : ends)
        e->jumpTo = first->afterIndex;
}

// Reads "$NAME = VALUE", "+=", "-=" and "toggle", and checks the kinds while the line's place is
// still known. Null means that the problem has been reported.
std::unique_ptr<Command> StoryParser::SetVariableLine(const Line& line, std::string_view text, size_t at) {
    size_t k = 1;
    // The name ends at the first character that cannot be part of it, so "$gold+=5" reads like
    // "$gold += 5".
    while (k < text.size() && IsNameChar(text[k]))
        ++k;
    std::string_view name = text.substr(1, k - 1);
    Variable* var = flowchart_.GetVariable(name);
    if (!var) {
        Error(line, at,
              "unknown variable $" + std::string(name) +
                  (VariableNearest(name).empty() ? " (declare it with @var above the blocks)"
                                                 : VariableNearest(name)));
        return nullptr;
    }
    std::string_view rest = Trim(text.substr(k));
    size_t restAt = Offset(line, rest);
    auto set = std::make_unique<SetVariable>();
    // Set here because Statement passes no type name for this kind of line.
    set->info_ = CommandRegistry::Get().Find("Set Variable");
    set->variable = var;
    std::string_view value;
    if (rest == "toggle") {
        if (var->Kind() != VariableKind::Boolean) {
            Error(line, restAt, "only a boolean toggles; $" + var->Name() + " is " + KindName(var->Kind()));
            return nullptr;
        }
        set->op = SetVariable::Op::Toggle;
        return set;
    } else if (rest.starts_with("+=") || rest.starts_with("-=")) {
        set->op = rest[0] == '+' ? SetVariable::Op::Add : SetVariable::Op::Subtract;
        value = Trim(rest.substr(2));
        // Numbers can be added and subtracted, texts only added, booleans neither.
        bool fits = IsNumeric(var->Kind()) ||
                    (var->Kind() == VariableKind::String && set->op == SetVariable::Op::Add);
        if (!fits) {
            Error(line, restAt,
                  std::string("$") + var->Name() + " is " + KindName(var->Kind()) + "; it cannot be " +
                      (set->op == SetVariable::Op::Add ? "added to" : "subtracted from"));
            return nullptr;
        }
    } else if (rest.starts_with("=")) {
        value = Trim(rest.substr(1));
        if (StartsWithWord(value, "call")) {
            std::string_view call = Trim(value.substr(4));
            // The value comes from a method, so the SetVariable made above is dropped and the call
            // itself writes to the variable.
            return CallLine(line, call, Offset(line, call), var);
        }
    } else {
        Error(line, restAt, "expected =, +=, -= or toggle after $" + var->Name());
        return nullptr;
    }
    // With no value the error points just past the end of the line's text.
    size_t valueAt = value.empty() ? at + text.size() : Offset(line, value);
    auto operand = ParseOperand(line, value, valueAt);
    if (!operand)
        return nullptr;
    VariableKind kind = operand->var ? operand->var->Kind() : KindOf(operand->literal);
    // An integer fits a float variable but not the other way round. This holds for += and -= too:
    // adding 1.5 to an integer variable is refused.
    bool fits = kind == var->Kind() || (var->Kind() == VariableKind::Float && kind == VariableKind::Integer);
    if (!fits) {
        Error(line, valueAt,
              "$" + var->Name() + " is " + KindName(var->Kind()) + ", " + std::string(value) + " is " +
                  KindName(kind));
        return nullptr;
    }
    set->value = std::move(*operand);
    return set;
}

// Reads what follows "call": a block's name, or TYPE.METHOD with an optional object path before it
// and an argument after it. A dot in the first word decides between the two. result is the
// variable that takes the method's value, or null.
std::unique_ptr<Command> StoryParser::CallLine(const Line& line, std::string_view text, size_t at,
                                               Variable* result) {
    std::string_view target = Word(text);
    std::string_view argText = Trim(text.substr(target.size()));
    size_t dot = target.rfind('.');
    if (dot == std::string_view::npos) {
        if (result) {
            Error(line, at, "expected TYPE.METHOD to take a result from");
            return nullptr;
        }
        // The whole text and not only its first word, as block names may hold spaces.
        std::string_view name = Trim(text);
        Block* block = FindBlock(name);
        if (!block) {
            Error(line, at, "call of a missing block " + Quote(name) + BlockNearest(name));
            return nullptr;
        }
        auto call = std::make_unique<Call>();
        call->target = block;
        call->info_ = CommandRegistry::Get().Find("Call");
        return call;
    }
    auto invoke = std::make_unique<InvokeMethod>();
    invoke->info_ = CommandRegistry::Get().Find("Invoke Method");
    std::string_view typePart = target.substr(0, dot);
    // The last colon ends the object's path: "Hud/Score:Counter.Reset" has the path "Hud/Score",
    // the type Counter and the method Reset.
    size_t colon = typePart.rfind(':');
    if (colon != std::string_view::npos) {
        invoke->objectPath = std::string(typePart.substr(0, colon));
        typePart = typePart.substr(colon + 1);
    }
    invoke->typeName = std::string(typePart);
    invoke->methodName = std::string(target.substr(dot + 1));
    invoke->result = result;
    // Type and method are looked up while parsing, so a wrong name is reported with its place in
    // the file and not first when the story gets there.
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(invoke->typeName);
    if (!type || type->kind != engine::TypeKind::Component) {
        Error(line, at, "no component type " + Quote(invoke->typeName));
        return nullptr;
    }
    const engine::MethodInfo* method = type->FindMethod(invoke->methodName);
    if (!method) {
        Error(line, at + dot + 1, invoke->typeName + " has no method " + Quote(invoke->methodName));
        return nullptr;
    }
    size_t argAt = argText.empty() ? at + target.size() : Offset(line, argText);
    // Zero stands for a method without an argument.
    if (method->argument == 0) {
        if (!argText.empty())
            Error(line, argAt, invoke->typeName + "." + invoke->methodName + " takes no argument");
        return invoke;
    }
    if (argText.empty()) {
        Error(line, argAt, invoke->typeName + "." + invoke->methodName + " takes an argument");
        return nullptr;
    }
    // Methods taking text accept a bare word, as in "call ChapterManager.ChangeScene Menu".
    constexpr size_t kString = 4;
    if (method->argument == kString && !argText.starts_with("$") && !argText.starts_with("\"")) {
        // All the remaining text is the argument, blanks included, and needs no quotation marks.
        invoke->argument = Operand{nullptr, std::string(argText)};
        return invoke;
    }
    auto operand = ParseOperand(line, argText, argAt);
    if (!operand)
        return nullptr;
    // One is added to match the numbering of method->argument, where 0 is taken by "none". Kinds 1
    // to 3 are accepted for one another, so kind 1 passes for argument 3, while kind 4 passes only
    // for argument 4.
    size_t kind = static_cast<size_t>(operand->var ? operand->var->Kind() : KindOf(operand->literal)) + 1;
    bool numeric = kind <= 3 && method->argument <= 3;
    if (kind != method->argument && !numeric) {
        Error(line, argAt, invoke->typeName + "." + invoke->methodName + " takes another kind of argument");
        return nullptr;
    }
    invoke->argument = std::move(operand);
    return invoke;
}

// Builds a registered command from "@NAME VALUES KEY=VALUE : TEXT", guided by the parameters in
// its CommandInfo. Values are first bound to parameters, then checked for missing ones and only
// then read into the command.
std::unique_ptr<Command> StoryParser::Directive(const Line& line, std::string_view text, size_t at) {
    std::vector<Token> tokens;
    std::optional<std::string> storyText;
    size_t textAt = 0;
    std::string_view body = text.substr(1);
    if (!Tokenize(line, body, at + 1, tokens, storyText, textAt))
        return nullptr;
    // The longest run of leading bare words that names a registered command.
    size_t words = 0;
    while (words < tokens.size() && !tokens[words].hasKey && !tokens[words].quoted)
        ++words;
    const CommandInfo* info = nullptr;
    size_t used = 0;
    // Longer names go first, up to six words, so a command of two words is found before one named
    // by its first word alone. The words not used for the name are its values.
    for (size_t k = std::min<size_t>(words, 6); k > 0 && !info; --k) {
        std::string name;
        for (size_t w = 0; w < k; ++w)
            name += (w ? " " : "") + tokens[w].value;
        if ((info = CommandRegistry::Get().Find(name)))
            used = k;
    }
    if (!info) {
        std::string_view word = Word(body);
        if (word == "character" || word == "var" || word == "tag" || word == "flowchart" || word == "start")
            Error(line, at, "@" + std::string(word) + " belongs above the first block");
        else
            Error(line, at, "unknown command @" + std::string(word));
        return nullptr;
    }
    // These commands have a form of their own in the story, and the message shows it.
    if (!info->writtenAs.empty()) {
        Error(line, at, "@" + info->name + " is not written with @: " + info->writtenAs);
        return nullptr;
    }
    std::unique_ptr<Command> command = info->create();
    command->info_ = info;
    BindContext ctx{flowchart_, assets_};
    // Pointers into the type's parameter list. The check for missing parameters compares these
    // addresses.
    std::vector<const CommandParam*> positional;
    for (auto& p : info->params)
        if (p.positional)
            positional.push_back(&p);
    // A parameter and the token that fills it. Neither is copied, so tokens must not change once
    // binding has begun.
    struct Binding {
        const CommandParam* param;
        const Token* token;
    };
    std::vector<Binding> bindings;
    size_t nextPositional = 0;
    for (size_t k = used; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        const CommandParam* p = nullptr;
        if (t.hasKey) {
            // A named setting does not use up a place among the positional ones.
            p = info->FindParam(t.key);
            if (!p) {
                Error(line, t.at, "@" + info->name + " has no setting " + Quote(t.key));
                continue;
            }
        } else if (nextPositional < positional.size()) {
            p = positional[nextPositional++];
        } else if (const CommandParam* flag = info->FindParam(t.value); flag && !t.quoted) {
            // A setting named alone is switched on: "@sound door.ogg wait".
            static const Token on{"", "true", false, false, 0};
            // The shared token is static because bindings keeps its address. Its offset of 0 means
            // that it has no place of its own in the line.
            bindings.push_back({flag, &on});
            continue;
        } else {
            Error(line, t.at, "@" + info->name + " takes no further value here: " + Quote(t.value));
            continue;
        }
        bindings.push_back({p, &t});
    }
    // All missing parameters are named in one message.
    std::string missing;
    for (const CommandParam& p : info->params)
        if (p.required &&
            std::none_of(bindings.begin(), bindings.end(), [&](const Binding& b) { return b.param == &p; }))
            missing += (missing.empty() ? "" : " and ") + Quote(p.name);
    if (!missing.empty())
        Error(line, at, "@" + info->name + " needs " + missing);
    // Parameters marked as binder are read into the command before the others. The sort is stable,
    // so within both groups the written order stays.
    std::stable_sort(bindings.begin(), bindings.end(),
                     [](const Binding& a, const Binding& b) { return a.param->binder && !b.param->binder; });
    for (const Binding& b : bindings) {
        CommandArg arg{b.token->value, b.token->quoted, {line.number, Column(line, b.token->at)}};
        std::string error = b.param->read(*command, arg, ctx);
        // Offset 0 marks the shared "true" token, whose errors are reported at the start of the
        // command.
        if (!error.empty())
            Error(line, b.token->at ? b.token->at : at, b.param->name + ": " + error);
    }
    if (storyText) {
        if (!info->text)
            Error(line, textAt, "@" + info->name + " takes no text");
        else if (std::string e = info->text(*command, *storyText, ctx); !e.empty())
            Error(line, textAt, e);
    }
    if (!line.id.empty() && info->lineId)
        info->lineId(*command, line.id);
    // Returned even after errors, since Statement sees them in the error count and puts a Broken
    // command in its place.
    return command;
}

// Reads a $variable or a literal. An empty result means that the error has already been reported,
// so callers add none of their own.
std::optional<Operand> StoryParser::ParseOperand(const Line& line, std::string_view text, size_t at) {
    if (text.starts_with("$")) {
        Variable* var = flowchart_.GetVariable(text.substr(1));
        if (!var) {
            Error(line, at, "unknown variable " + std::string(text) + VariableNearest(text.substr(1)));
            return std::nullopt;
        }
        return Operand{var, {}};
    }
    auto literal = ParseLiteral(text);
    if (!literal) {
        Error(line, at,
              text.empty() ? "expected a value"
                           : "expected a value (true, false, a number, a \"quoted text\" or $NAME), not " +
                                 Quote(text));
        return std::nullopt;
    }
    return Operand{nullptr, *literal};
}

namespace {

// A piece of a condition and its byte offset in the line, for error messages.
struct CondToken {
    std::string_view text;
    size_t at;
};

}  // namespace

// Reads a condition by recursive descent: orExpr calls andExpr, that calls notExpr, and that calls
// primary, so "or" binds loosest and "not" tightest. "$a or $b and not $c" is a or (b and (not
// c)). Null means that an error has been reported.
std::unique_ptr<Condition> StoryParser::ParseCondition(const Line& line, std::string_view text, size_t at) {
    std::vector<CondToken> tokens;
    // First cuts the text into tokens, with or without blanks between them: "$gold>=3" gives
    // "$gold", ">=" and "3".
    for (size_t i = 0; i < text.size();) {
        if (IsSpace(text[i])) {
            ++i;
            continue;
        }
        size_t start = i;
        if (text[i] == '(' || text[i] == ')') {
            ++i;
        } else if (text[i] == '"') {
            ++i;
            while (i < text.size() && text[i] != '"')
                i += text[i] == '\\' ? 2 : 1;
            // Skipping two characters after a backslash may step past the end, hence >= and not
            // ==. The token keeps its quotation marks, by which operand knows it as a text.
            if (i >= text.size()) {
                Error(line, at + start, "this quotation mark is not closed");
                return nullptr;
            }
            ++i;
        } else if (std::string_view("=!<>").find(text[i]) != std::string_view::npos) {
            // Takes "==", "!=", "<=" and ">=" whole, and "<", ">" and "!" alone. A single "="
            // becomes a token too, but no rule below accepts it, so it is reported.
            ++i;
            if (i < text.size() && text[i] == '=')
                ++i;
        } else {
            while (i < text.size() && !IsSpace(text[i]) &&
                   std::string_view("()=!<>\"").find(text[i]) == std::string_view::npos)
                ++i;
        }
        tokens.push_back({text.substr(start, i - start), at + start});
    }
    if (tokens.empty()) {
        Error(line, at, "expected a condition");
        return nullptr;
    }
    size_t pos = 0;
    bool failed = false;
    // Reports only the first problem of a condition, and returns null so that callers can report
    // and leave in one statement.
    auto fail = [&](size_t where, std::string message) {
        if (!failed)
            Error(line, where, std::move(message));
        failed = true;
        return nullptr;
    };
    auto peek = [&]() -> std::string_view {
        return pos < tokens.size() ? tokens[pos].text : std::string_view();
    };
    // At the end of the tokens the place is just past the condition's text.
    auto hereAt = [&] { return pos < tokens.size() ? tokens[pos].at : at + text.size(); };
    // Parentheses, nots and each and or joined to what is left of it make the condition one level deeper.
    int nesting = 0;
    auto deeper = [&] {
        if (++nesting <= kMaxNesting)
            return true;
        fail(hereAt(), "a condition nests at most " + std::to_string(kMaxNesting) +
                           " deep (parentheses, not, and, or): split it with a variable");
        return false;
    };

    // Declared together and as std::function because they call one another in a circle: primary
    // needs orExpr for what stands in parentheses, before orExpr has been given its body.
    std::function<std::unique_ptr<Condition>()> orExpr, andExpr, notExpr, primary;
    auto operand = [&]() -> std::optional<Operand> {
        if (pos >= tokens.size()) {
            fail(hereAt(), "expected a value");
            return std::nullopt;
        }
        const CondToken& t = tokens[pos++];
        std::string_view s = t.text;
        if (s.starts_with("\"")) {
            std::string unquoted;
            // Leaves out the outer marks and the backslash before an escaped character. The test k
            // + 2 keeps the closing mark from being taken as escaped.
            for (size_t k = 1; k + 1 < s.size(); ++k)
                unquoted += s[k] == '\\' && k + 2 < s.size() ? s[++k] : s[k];
            return Operand{nullptr, unquoted};
        }
        // ParseOperand reports by itself. If it did, failed is set, so that no second message
        // follows for the same condition.
        size_t before = errors_.size();
        auto o = ParseOperand(line, s, t.at);
        if (!o)
            failed = failed || errors_.size() > before;
        return o;
    };
    // A condition in parentheses, a single value or a comparison of two. A single value becomes a
    // Condition with only a filled in.
    primary = [&]() -> std::unique_ptr<Condition> {
        if (peek() == "(") {
            if (!deeper())
                return nullptr;
            ++pos;
            auto inner = orExpr();
            if (!inner)
                return nullptr;
            if (peek() != ")")
                return fail(hereAt(), "expected \")\"");
            ++pos;
            // Taken back only on success. After a failure the whole condition is given up, so the
            // count no longer matters.
            --nesting;
            return inner;
        }
        size_t leftAt = hereAt();
        auto a = operand();
        if (!a)
            return nullptr;
        static const std::pair<std::string_view, CompareOp> ops[] = {
            {"==", CompareOp::Equal},          {"!=", CompareOp::NotEqual}, {"<=", CompareOp::LessOrEqual},
            {">=", CompareOp::GreaterOrEqual}, {"<", CompareOp::Less},      {">", CompareOp::Greater}};
        auto c = std::make_unique<Condition>();
        c->a = *a;
        for (auto& [textOp, op] : ops) {
            // Tokens are compared whole, so "<=" is not mistaken for "<".
            if (peek() != textOp)
                continue;
            ++pos;
            auto b = operand();
            if (!b)
                return nullptr;
            VariableKind ka = a->var ? a->var->Kind() : KindOf(a->literal);
            VariableKind kb = b->var ? b->var->Kind() : KindOf(b->literal);
            // Integers and floats compare with each other; other kinds only with their own.
            if (!(IsNumeric(ka) && IsNumeric(kb)) && ka != kb)
                return fail(leftAt, std::string("cannot compare ") + KindName(ka) + " with " + KindName(kb));
            if (ka == VariableKind::Boolean && op != CompareOp::Equal && op != CompareOp::NotEqual)
                return fail(leftAt, "booleans compare only with == and !=");
            c->kind = Condition::Kind::Compare;
            c->op = op;
            c->b = *b;
            return c;
        }
        return c;
    };
    notExpr = [&]() -> std::unique_ptr<Condition> {
        if (peek() == "not" || peek() == "!") {
            if (!deeper())
                return nullptr;
            ++pos;
            // Calls itself, so "not not $a" is read, one level deeper for each. Otherwise primary
            // takes a full comparison, so "not $a == $b" negates the comparison and not $a.
            auto inner = notExpr();
            if (!inner)
                return nullptr;
            --nesting;
            auto c = std::make_unique<Condition>();
            c->kind = Condition::Kind::Not;
            c->left = std::move(inner);
            return c;
        }
        return primary();
    };
    // Reads operands joined by word, grouped from the left: "a and b and c" is (a and b) and c.
    // The loop does not recurse for each join, but the tree it builds grows one level deeper, so
    // each join counts as nesting.
    auto binary = [&](std::string_view word, Condition::Kind kind, auto& next) -> std::unique_ptr<Condition> {
        auto left = next();
        int joined = 0;
        while (left && peek() == word) {
            if (!deeper())
                return nullptr;
            ++joined;
            ++pos;
            auto right = next();
            if (!right)
                return nullptr;
            auto c = std::make_unique<Condition>();
            c->kind = kind;
            c->left = std::move(left);
            c->right = std::move(right);
            left = std::move(c);
        }
        // Gives back the levels of this chain, so that one beside it starts from the same count.
        // On its own a chain may have 64 joins; the 65th is refused.
        nesting -= joined;
        return left;
    };
    andExpr = [&] { return binary("and", Condition::Kind::And, notExpr); };
    orExpr = [&] { return binary("or", Condition::Kind::Or, andExpr); };
    auto result = orExpr();
    // A complete condition followed by something else, as in "$a $b" or "$a )".
    if (result && pos < tokens.size())
        return fail(tokens[pos].at,
                    "expected and, or, or the end of the condition, not " + Quote(tokens[pos].text));
    // Makes sure that a null result comes with at least one error, since callers count the errors
    // to notice it.
    if (!result && !failed)
        Error(line, at, "expected a condition");
    return result;
}

}  // namespace toolkit
