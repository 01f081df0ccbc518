/*
 * Checks that a picture's best time changes only when it is beaten, that a record marks just that
 * picture as done, and that times print as minutes and seconds.
 */
#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "game/puzzle/view/PuzzleRecords.h"
#include "game/start/LanguageManager.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

TEST(PuzzleRecords, KeepsTheFastestTimePerPictureAndMarksItDone) {
    TestEngine e;
    PuzzleRecords records(e->GetServices());
    EXPECT_FALSE(records.BestTime(2));
    EXPECT_FALSE(records.IsDone(2));
    EXPECT_EQ(records.BestText(2), "");

    struct Step {
        int seconds;
        bool newBest;
        int best;
    } steps[] = {{75, true, 75}, {80, false, 75}, {75, false, 75}, {61, true, 61}};
    // Equalling 75 is no new best; only the faster 61 replaces it.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.seconds);
        EXPECT_EQ(records.Record(2, s.seconds), s.newBest);
        EXPECT_EQ(records.BestTime(2), s.best);
        EXPECT_TRUE(records.IsDone(2));
    }
    EXPECT_FALSE(records.IsDone(1));
    EXPECT_EQ(e->GetSettings().GetInt("puzzle_best_2"), 61);
    EXPECT_EQ(PuzzleRecords::Format(61), "01:01");
    // 3661 seconds are 61 minutes and 1 second: the minutes wrap at 60 and the hour is dropped.
    EXPECT_EQ(PuzzleRecords::Format(3661), "01:01");
}
