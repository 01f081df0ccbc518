/*
 * Checks how saved games are kept in a settings store and how bytes are packed as Base64 text. The
 * slot tests write either through SaveSlots or straight into an in-memory store, and then read
 * back the status, the newest save and the picture. FirstWords, which shortens a line, is checked
 * with accented Latin and Thai text.
 */
#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "toolkit/Base64.h"
#include "toolkit/SaveSlots.h"

namespace {

using toolkit::SaveSlot;
using toolkit::SaveSlots;

// Gives each save the same time, so the ranking of saves in the tests cannot come from that field.
SaveSlot Ready(const std::string& name, const std::string& scene) {
    return {.name = name, .scene = scene, .time = "2026-03-14 10:00", .words = "Hola", .state = "{}"};
}

TEST(SaveSlots, ARecordThatDoesNotReadIsDamaged) {
    struct Case {
        const char* record;
        SaveSlot::Status status;
    } cases[] = {
        {R"({"scene":"C1","time":"t","words":"w","state":"{}","order":3})", SaveSlot::Status::Ready},
        {R"({"scene":"C1","time":"t","words":"w","state":"{}"})", SaveSlot::Status::Damaged},
        {R"({"scene":"C1","time":"t","words":"w","state":7,"order":3})", SaveSlot::Status::Damaged},
        {R"({"scene":"","time":"t","words":"w","state":"{}","order":3})", SaveSlot::Status::Damaged},
        {R"({"scene":"C1","time":"t")", SaveSlot::Status::Damaged},
        {"[]", SaveSlot::Status::Damaged},
    };
    engine::Settings store(":memory:");
    // The records after the first lack the order, hold a number as state, have an empty scene,
    // break off early or are an array instead of an object. Each overwrites the same key, which
    // Get("3") reads back.
    for (const Case& c : cases) {
        store.SetString("story_slot_3", c.record);
        EXPECT_EQ(SaveSlots(store).Get("3").status, c.status) << c.record;
    }
    // A slot with no record is Empty, which is kept apart from Damaged.
    EXPECT_EQ(SaveSlots(store).Get("4").status, SaveSlot::Status::Empty);
}

TEST(SaveSlots, TheNewestOfAnyKindWinsAndEarlierBuildsSavesComeLast) {
    engine::Settings store(":memory:");
    SaveSlots slots(store);
    EXPECT_FALSE(slots.Newest());
    // A per-chapter save of an earlier build is found while there is nothing newer.
    store.SetString("save_datachapter2", R"({"flowcharts":[],"history":[],"scene":"Capitulo2","story":1})");
    // This value contains the word flowcharts but is no save, so the search for saves of earlier
    // builds has to pass over it.
    store.SetString("PlayerName", "{\"flowcharts\" is only a name");
    ASSERT_TRUE(slots.Newest());
    EXPECT_EQ(slots.Newest()->scene, "Capitulo2");
    EXPECT_EQ(slots.Newest()->name, "save_datachapter2");

    slots.Put(Ready("7", "Capitulo1"), "");
    slots.Put(Ready(SaveSlots::kAuto, "Capitulo3"), "");
    slots.Put(Ready(SaveSlots::kQuick, "Capitulo1"), "cGljdHVyZQ==");
    EXPECT_EQ(slots.Newest()->name, "quick");
    // Writing slot 7 again moves it ahead of quick, although its time is unchanged.
    slots.Put(Ready("7", "Capitulo3"), "");
    EXPECT_EQ(slots.Newest()->name, "7");
    EXPECT_EQ(slots.Picture("quick"), "cGljdHVyZQ==");
    EXPECT_EQ(slots.Picture("7"), "");
    // A damaged newest save is passed over.
    store.SetString("story_slot_7", "{");
    EXPECT_EQ(slots.Newest()->name, "quick");
}

TEST(SaveSlots, FirstWordsCutAtASpaceAndNeverInsideACharacter) {
    EXPECT_EQ(SaveSlots::FirstWords("Short line."), "Short line.");
    // The 30th character is the W of "Whose", so the cut goes back to the space after the 28
    // characters of the first sentence.
    EXPECT_EQ(SaveSlots::FirstWords("They're both looking at you. Whose side are you on?", 30),
              "They're both looking at you.…");
    EXPECT_EQ(SaveSlots::FirstWords("¡Otra vez desde el estribillo!", 12), "¡Otra vez…");
    // Thai has no spaces between words: the cut falls between characters, counted as characters.
    const char* thai = "ทั้งสองคนมองมาที่คุณ คุณจะเข้าข้างใคร";
    EXPECT_EQ(SaveSlots::FirstWords(thai, 6), "ทั้งสอ…");
    // Nor between a consonant and the marks above it: ท ั ้ stay together.
    EXPECT_EQ(SaveSlots::FirstWords(thai, 2), "…");
    EXPECT_EQ(SaveSlots::FirstWords(thai, 3), "ทั้…");
}

TEST(Base64, BytesComeBackAndBadTextIsRefused) {
    // Lengths 0 to 4 cover each remainder of a division by three, which decides the padding. The
    // last text adds a byte above 0x7F and control characters.
    for (std::string text : {"", "a", "ab", "abc", "abcd", "\x89PNG\r\n\x1a\n"}) {
        std::vector<unsigned char> bytes(text.begin(), text.end());
        std::optional<std::vector<unsigned char>> back = toolkit::FromBase64(toolkit::Base64(bytes));
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, bytes);
    }
    EXPECT_EQ(toolkit::Base64({'a', 'b'}), "YWI=");
    // In order: a length that is no multiple of four, a character outside the alphabet, padding in
    // the middle, and padding alone.
    for (const char* bad : {"YWI", "Y!I=", "YQ==YQ==", "===="})
        EXPECT_FALSE(toolkit::FromBase64(bad)) << bad;
}

}  // namespace
