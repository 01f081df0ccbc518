/*
 * Follows the on-screen warning strip through its life: absent at first, still absent after an
 * information message, present one frame after warnings are logged, and gone when their time is
 * up.
 */
#include <gtest/gtest.h>

#include "app/WarningLine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

namespace {

TEST(WarningLine, ShowsEachWarningOfPlayForAWhileAndNoInformation) {
    testing_support::TestEngine engine;
    WarningLine::AddTo(*engine);
    engine.Frames(1);
    auto strip = [&] { return engine->GetScenes().Find("WarningStrip"); };
    EXPECT_EQ(strip(), nullptr);

    engine::Log::Info("Languaje load english");
    engine.Frames(1);
    EXPECT_EQ(strip(), nullptr);

    // Two warnings in the same frame share one text, a line each and in the order logged.
    engine::Log::Warning("Game services: this game has no achievement \"answer_call\"");
    engine::Log::Warning("story/c2.story:4:1: no method Hello on ChapterManager; block \"Start\" stops");
    engine.Frames(1);
    ASSERT_NE(strip(), nullptr);
    EXPECT_EQ(engine->GetScenes().Find("WarningText")->GetComponent<engine::Text>()->text,
              "warning: Game services: this game has no achievement \"answer_call\"\n"
              "warning: story/c2.story:4:1: no method Hello on ChapterManager; block \"Start\" stops");

    // Turns the display time into frames at 60 a second; the two extra frames cover the fraction
    // cut off by the cast and the frame that removes the strip.
    engine.Frames(static_cast<int>(WarningLine::kShownFor * 60) + 2);
    EXPECT_EQ(strip(), nullptr);
}

}  // namespace
