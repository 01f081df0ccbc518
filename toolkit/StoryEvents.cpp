/*
 * Holds the process-wide events through which the story reports what it shows; each accessor
 * returns its own function-local static, built on the first call, so all callers share one object.
 */
#include "toolkit/StoryEvents.h"

namespace toolkit {

engine::Event<const std::string&, const std::string&>& StoryEvents::LineWritten() {
    static engine::Event<const std::string&, const std::string&> e;
    return e;
}

engine::Event<const std::vector<std::string>&>& StoryEvents::MenuShown() {
    static engine::Event<const std::vector<std::string>&> e;
    return e;
}

engine::Event<const std::string&>& StoryEvents::ChoiceTaken() {
    static engine::Event<const std::string&> e;
    return e;
}

engine::Event<const std::string&>& StoryEvents::InputOpened() {
    static engine::Event<const std::string&> e;
    return e;
}

}  // namespace toolkit
