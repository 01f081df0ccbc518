#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "toolkit/Flowchart.h"

namespace {

// The ```story examples of a document, read in order as one story file: an example that starts with a
// command gets a block heading of its own. Pictures and sounds are not loaded.
std::string ExamplesOf(const char* doc) {
    std::ifstream in(doc);
    std::string story, line;
    bool inside = false, first = false;
    int examples = 0;
    while (std::getline(in, line)) {
        if (!inside && line == "```story") {
            inside = first = true;
            continue;
        }
        if (inside && line == "```") {
            inside = false;
            continue;
        }
        if (!inside)
            continue;
        bool opens = line.starts_with("==") || line.starts_with("@character") || line.starts_with("@var") ||
                     line.starts_with("@flowchart") || line.starts_with("//");
        if (first && !opens)
            story += "== Example" + std::to_string(++examples) + "\n";
        first = false;
        story += line + "\n";
    }
    return story;
}

TEST(DocsExamples, TheExamplesOfTheStoryFormatAndTheWritersGuideLoad) {
    for (const char* doc : {"docs/story-format.md", "docs/writers-guide.md"}) {
        std::string story = ExamplesOf(doc);
        ASSERT_NE(story.find("@Say Animation"), std::string::npos) << doc << " shows the game's own line";
        toolkit::Flowchart f;
        f.source = doc;
        std::ostringstream problems;
        for (const auto& e : f.LoadStory(story, nullptr))
            problems << toolkit::FormatError(doc, e) << "\n";
        EXPECT_EQ(problems.str(), "") << story;
    }
}

}  // namespace
