#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace toolkit {

/// What the story shows the player, for the harness, the history and tools.
struct StoryEvents {
    /// A line has been written in full: the speaker's name (empty for narration) and the text as read.
    static engine::Event<const std::string&, const std::string&>& LineWritten();
    /// A choice menu is offered: its texts, in order.
    static engine::Event<const std::vector<std::string>&>& MenuShown();
    /// The player took a choice.
    static engine::Event<const std::string&>& ChoiceTaken();
    /// A text input opens, with its label.
    static engine::Event<const std::string&>& InputOpened();
};

}  // namespace toolkit
