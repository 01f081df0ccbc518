/*
 * Gives ParseJson texts it must refuse and expects false and a one-line error with the file name
 * and the place.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneFile.h"

namespace {

struct Unreadable {
    const char* name;
    std::string text;
    std::string error;
};

}  // namespace

TEST(SceneFile, TextThatIsNotJsonGivesOneLineWithItsPlace) {
    // The column is that of the last character read, counted from 1: two spaces, the quoted key,
    // the colon and a space fill 15 columns, so 1e400 ends at 20. The 300 brackets are balanced,
    // so only their depth is refused.
    const Unreadable cases[] = {
        {"a syntax error", "[1,\n 2",
         "s.json: at line 2, column 3: syntax error while parsing array - unexpected end of input; expected "
         "']'"},
        {"a number beyond a double", "{\n  \"minAspect\": 1e400\n}",
         "s.json: at line 2, column 20: number overflow parsing '1e400'"},
        {"a negative number beyond a double", "[0, -1e400]",
         "s.json: at line 1, column 10: number overflow "
         "parsing '-1e400'"},
        {"nesting too deep", std::string(300, '[') + std::string(300, ']'),
         "s.json: nested deeper than 200 levels at line 1"},
    };
    for (const Unreadable& c : cases) {
        nlohmann::json j;
        std::string error;
        EXPECT_FALSE(engine::SceneBuilder::ParseJson(c.text, "s.json", j, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}
