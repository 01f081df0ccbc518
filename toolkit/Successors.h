#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Condition.h"

namespace toolkit {

class Block;
class Command;
class Localizable;

/// A way the story can go on from a command, for tools that walk a story without playing it.
struct Successor {
    enum class Kind {
        /// Goes on at index in the command's block (past its end: the block finishes).
        Next,
        /// Goes on at the start of block; the command's block is done.
        Jump,
        /// Runs block, then goes on at index.
        Call,
        /// Ends the command's block; a block that called it goes on.
        Return,
        /// Ends the block and every block that called it.
        Stop,
        /// The player may take this choice; the story goes on at index.
        Choice,
        /// The story leaves its scene.
        Leave,
    };
    Kind kind = Kind::Next;
    size_t index = 0;
    const Block* block = nullptr;
    /// Taken only while it holds; null: always.
    const Condition* when = nullptr;
    /// The command that holds the condition (a clause of an if chain), or the choice.
    const Command* via = nullptr;
    /// Choice: hidden once it was taken.
    bool once = false;
};

/// What a command does when it runs, as a walk of the story sees it. Of its successors the first whose
/// condition holds is taken; choices are offered together (those whose condition holds and that are not
/// hidden), and the other successors are taken only when none is offered.
struct Step {
    std::vector<Successor> next;
    /// The text the player reads here: a line in the dialogue box, or a choice on a button.
    const Localizable* text = nullptr;
    bool choice = false;
    /// The variables whose values the command passes on (to another variable, to the scene).
    std::vector<const Variable*> reads;
    /// The variable the command sets, and its new value from the variables' present values; value empty:
    /// the player (input) or the scene (a method's result) gives it.
    Variable* sets = nullptr;
    std::function<VariableValue()> value;
    /// The value set when it does not depend on the present values.
    std::optional<VariableValue> constant;
    /// A method of the scene called by name ("TYPE.METHOD"), and its argument (null: none).
    std::string calls;
    const Operand* argument = nullptr;
    /// A scene object switched on or off by its path.
    std::string object;
    bool active = false;
};

}  // namespace toolkit
