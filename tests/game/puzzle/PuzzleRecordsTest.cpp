/*
 * Checks the stored best times and finished marks of the pictures, and the choice of the level.
 * Both live in the engine's settings, and each test makes its own engine, so no record carries
 * over. Records are kept by picture and number of pieces, with a slower time leaving the stored
 * one as it is.
 */
#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "game/puzzle/core/PuzzleLevel.h"
#include "game/puzzle/view/PuzzleRecords.h"
#include "game/start/LanguageManager.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

TEST(PuzzleRecords, KeepsTheFastestTimePerPictureAndMarksItDone) {
    TestEngine e;
    PuzzleRecords records(e->GetServices());
    EXPECT_FALSE(records.BestTime(2, 9));
    EXPECT_FALSE(records.IsDone(2, 9));
    EXPECT_EQ(records.BestText(2, 9), "");

    // The steps build on one another in a single record: 80 is slower than 75, and an equal 75 is
    // no new best either, so only 75 at first and then 61 count.
    struct Step {
        int seconds;
        bool newBest;
        int best;
    } steps[] = {{75, true, 75}, {80, false, 75}, {75, false, 75}, {61, true, 61}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.seconds);
        EXPECT_EQ(records.Record(2, 9, s.seconds), s.newBest);
        EXPECT_EQ(records.BestTime(2, 9), s.best);
        EXPECT_TRUE(records.IsDone(2, 9));
    }
    EXPECT_FALSE(records.IsDone(1, 9));
    // The level with 9 pieces uses a key made of the picture number alone.
    EXPECT_EQ(e->GetSettings().GetInt("puzzle_best_2"), 61);
    EXPECT_EQ(PuzzleRecords::Format(61), "01:01");
    // 3661 seconds are 61 minutes and 1 second; whole hours are left out, so the text is the same
    // as for 61 seconds.
    EXPECT_EQ(PuzzleRecords::Format(3661), "01:01");
}

TEST(PuzzleRecords, EachLevelHasItsOwnRecordAndTheFirstKeepsTheStoredOnes) {
    TestEngine e;
    // Values written straight to the settings must be read as records of the 9-piece level and of
    // no other.
    e->GetSettings().SetInt("puzzle_best_0", 40);
    e->GetSettings().SetInt("puzzle_done_0", 1);
    PuzzleRecords records(e->GetServices());
    EXPECT_EQ(records.BestTime(0, 9), 40);
    EXPECT_TRUE(records.IsDone(0, 9));
    EXPECT_FALSE(records.IsDone(0, 16));
    EXPECT_FALSE(records.BestTime(0, 36));

    EXPECT_TRUE(records.Record(0, 36, 300));
    EXPECT_EQ(records.BestTime(0, 36), 300);
    EXPECT_TRUE(records.IsDone(0, 36));
    EXPECT_FALSE(records.IsDone(0, 25));
    EXPECT_EQ(records.BestTime(0, 9), 40);
    // A better time at 9 pieces must leave the 36-piece record at 300, just as the reverse was
    // checked above.
    EXPECT_TRUE(records.Record(0, 9, 35));
    EXPECT_EQ(records.BestTime(0, 36), 300);
}

TEST(PuzzleLevel, TheStoredLevelIsOneOfTheFourAndTheFirstByDefault) {
    TestEngine e;
    engine::Settings& settings = e->GetSettings();
    EXPECT_EQ(PuzzleLevel::Chosen(settings), 9);
    for (int stored : {16, 25, 36}) {
        PuzzleLevel::Choose(settings, stored);
        EXPECT_EQ(PuzzleLevel::Chosen(settings), stored);
    }
    // Writing to the settings directly gets past Choose, so reading has to handle a number that is
    // no level, and below even a text, by falling back to 9.
    settings.SetInt(PuzzleLevel::kKey, 12);
    EXPECT_EQ(PuzzleLevel::Chosen(settings), 9) << "no level of 12 pieces";
    settings.SetString(PuzzleLevel::kKey, "many");
    EXPECT_EQ(PuzzleLevel::Chosen(settings), 9);
    EXPECT_EQ(PuzzleLevel::Next(9), 16);
    // After the last level the choice starts again at the first.
    EXPECT_EQ(PuzzleLevel::Next(36), 9);
    EXPECT_EQ(PuzzleLevel::Side(25), 5);
}
