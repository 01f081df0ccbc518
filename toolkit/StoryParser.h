#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "toolkit/SourcePos.h"

namespace engine {
class Assets;
}

namespace toolkit {

class Block;
class Command;
class Flowchart;
struct CommandInfo;
struct Condition;
struct Operand;
class Menu;
class Say;
class Variable;

/// Reads the story format (docs/story-format.md) into a flowchart's blocks, variables, characters and tags.
class StoryParser {
  public:
    /// assets null: pictures, clips and mixers are not loaded.
    StoryParser(Flowchart& flowchart, engine::Assets* assets) : flowchart_(flowchart), assets_(assets) {}
    /// Every problem found; the flowchart holds what could be read.
    std::vector<StoryError> Parse(std::string_view text);

    struct Line {
        int number = 0;
        /// Spaces before the text.
        int indent = 0;
        std::string_view raw;
        /// Without indentation, line identifier and trailing white space.
        std::string_view text;
        std::string id;
        size_t idAt = 0;
    };
    struct Token {
        std::string key;
        std::string value;
        bool hasKey = false;
        bool quoted = false;
        size_t at = 0;
    };

  private:
    void SplitLines(std::string_view text);
    void Header(const Line& line);
    void Character(const Line& line, const std::vector<Token>& tokens);
    void VariableDeclaration(const Line& line, std::string_view rest, size_t at);
    void Tag(const Line& line, const std::vector<Token>& tokens);

    void Sequence(Block& block, size_t& i, size_t end, int depth, int level);
    void Statement(Block& block, size_t& i, size_t end, int level);
    void IfChain(Block& block, size_t& i, size_t end, int level);
    void Choices(Block& block, size_t& i, size_t end, int depth, int level);
    std::unique_ptr<Menu> ChoiceLine(const Line& line);
    /// The body below line i, if it is indented deeper than line i; i moves past it.
    bool Body(Block& block, size_t& i, size_t end, int level);
    /// Lines from i on indented deeper than depth, read after one error for the first of them; i moves past.
    void OverIndented(Block& block, size_t& i, size_t end, int depth, int level);
    /// Lines from i on indented deeper than depth, passed over; i moves past them.
    void SkipDeeper(size_t& i, size_t end, int depth);
    /// Stands for a line that cannot run: reached, it stops its block.
    void AddBroken(Block& block, const Line& line, size_t at, int level, std::string problem);
    Block* FindBlock(std::string_view name) const;
    /// " (did you mean ...?)" naming the block or variable a slip would have made of name; empty when none.
    std::string BlockNearest(std::string_view name) const;
    std::string VariableNearest(std::string_view name) const;

    /// A say line (with or without speaker); null, without an error, when the text is not one.
    std::unique_ptr<Say> SayLine(const Line& line, std::string_view text, size_t at, bool& isSay);
    std::unique_ptr<Command> Directive(const Line& line, std::string_view text, size_t at);
    std::unique_ptr<Command> SetVariableLine(const Line& line, std::string_view text, size_t at);
    std::unique_ptr<Command> CallLine(const Line& line, std::string_view text, size_t at, Variable* result);

    std::unique_ptr<Condition> ParseCondition(const Line& line, std::string_view text, size_t at);
    std::optional<Operand> ParseOperand(const Line& line, std::string_view text, size_t at);

    /// Tokens of KEY=VALUE arguments; the text after ": " goes to text. False after an error.
    bool Tokenize(const Line& line, std::string_view s, size_t at, std::vector<Token>& tokens,
                  std::optional<std::string>& text, size_t& textAt);
    Command& Add(Block& block, std::unique_ptr<Command> command, const char* typeName, const Line& line,
                 size_t at, int level);
    void Error(const Line& line, size_t at, std::string message);
    /// The column of a byte offset into the raw line.
    static int Column(const Line& line, size_t at);
    static size_t Offset(const Line& line, std::string_view part);

    Flowchart& flowchart_;
    engine::Assets* assets_;
    std::vector<Line> lines_;
    std::vector<StoryError> errors_;
    std::unordered_set<std::string_view> ids_;
    std::unordered_map<std::string_view, Block*> blocks_;
    int item_ = 0;
};

}  // namespace toolkit
