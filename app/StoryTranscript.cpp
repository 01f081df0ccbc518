/*
 * Turns story events into transcript lines: the constructor subscribes four delegates, each of
 * which writes to the harness, and the destructor takes them off again. The harness must outlive
 * this object.
 */
#include "app/StoryTranscript.h"

#include "app/Harness.h"
#include "game/story/SelfVoicing.h"
#include "toolkit/StoryEvents.h"

namespace {

// Keeps an entry on one transcript line by writing a newline as the two characters \n. A backslash
// already in the text is not doubled.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

}  // namespace

StoryTranscript::StoryTranscript(Harness& harness) : harness_(harness) {
    // Without a speaker the name and its colon are left out: "say: TEXT".
    line_ = decltype(line_)::Closure([this](const std::string& name, const std::string& text) {
        harness_.Line("say: " + (name.empty() ? "" : name + ": ") + OneLine(text));
    });
    menu_ = decltype(menu_)::Closure([this](const std::vector<std::string>& texts) {
        // Choices are numbered from 1, so index 0 is written as "menu: 1: ...".
        for (size_t i = 0; i < texts.size(); ++i)
            harness_.Line("menu: " + std::to_string(i + 1) + ": " + OneLine(texts[i]));
    });
    input_ = decltype(input_)::Closure(
        [this](const std::string& label) { harness_.Line("input: " + OneLine(label)); });
    speak_ = decltype(speak_)::Closure(
        [this](const std::string& text) { harness_.Line("speak: " + OneLine(text)); });
    toolkit::StoryEvents::LineWritten().Add(line_);
    toolkit::StoryEvents::MenuShown().Add(menu_);
    toolkit::StoryEvents::InputOpened().Add(input_);
    SelfVoicing::Spoken().Add(speak_);
}

StoryTranscript::~StoryTranscript() {
    // The closures hold this, so one left subscribed would be called on a destroyed object.
    toolkit::StoryEvents::LineWritten().Remove(line_);
    toolkit::StoryEvents::MenuShown().Remove(menu_);
    toolkit::StoryEvents::InputOpened().Remove(input_);
    SelfVoicing::Spoken().Remove(speak_);
}
