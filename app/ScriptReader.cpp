/*
 * Turns a script line into a command of HarnessCommands and its arguments, and lays out the same
 * table as usage text. ReadScriptLine splits the line into words, lets Find match them against the
 * command names, then splits what follows the name again, so that argument 0 is the first word
 * after it.
 */
#include "app/ScriptReader.h"

#include <algorithm>

namespace {

// Counts the words that do not open with a bracket: "NAME [COUNT]" needs one argument.
size_t RequiredCount(std::string_view syntax) {
    ScriptArgs words{syntax};
    size_t n = 0;
    for (size_t i = 0; i < words.Count(); ++i)
        if (words.Word(i).front() != '[')
            ++n;
    return n;
}

// The longest name that the line's first words spell.
const HarnessCommand* Find(const ScriptArgs& words, size_t& nameWords) {
    const HarnessCommand* best = nullptr;
    for (const HarnessCommand& c : HarnessCommands()) {
        ScriptArgs name{c.name};
        bool match = name.Count() <= words.Count();
        for (size_t i = 0; match && i < name.Count(); ++i)
            match = name.Word(i) == words.Word(i);
        // A longer name replaces a shorter one, so a two-word command wins over one named by its
        // first word alone.
        if (match && (!best || name.Count() > nameWords)) {
            best = &c;
            nameWords = name.Count();
        }
    }
    return best;
}

}  // namespace

std::optional<ScriptLine> ReadScriptLine(std::string_view text) {
    // A comment is a line of its own: a "#" inside a command is part of it ("string #FF0000").
    ScriptArgs words{text};
    if (words.Count() == 0 || words.Word(0).front() == '#')
        return std::nullopt;
    size_t nameWords = 0;
    const HarnessCommand* command = Find(words, nameWords);
    if (!command) {
        // If some command starts with this word and a space, the word names a group and the error
        // shows the second word too.
        bool group =
            std::any_of(HarnessCommands().begin(), HarnessCommands().end(),
                        [&](const HarnessCommand& c) { return c.name.starts_with(words.Word(0) + " "); });
        throw ScriptError{"unknown command " + words.Word(0) + (group ? " " + words.Word(1) : "")};
    }
    ScriptLine line{command, ScriptArgs{words.Rest(nameWords)}};
    if (line.args.Count() < RequiredCount(command->syntax))
        throw ScriptError{std::string(command->name) + ": missing arguments, expected " +
                          std::string(command->name) + " " + std::string(command->syntax)};
    return line;
}

std::string HarnessUsage() {
    std::string usage;
    for (const HarnessCommand& c : HarnessCommands()) {
        std::string left = "  " + std::string(c.name) + (c.syntax.empty() ? "" : " ") + std::string(c.syntax);
        // Pads to column 44, but keeps two spaces before the help when the left part is longer: 50
        // characters become 52.
        left.resize(std::max<size_t>(left.size() + 2, 44), ' ');
        usage += left + std::string(c.help) + "\n";
    }
    return usage;
}
