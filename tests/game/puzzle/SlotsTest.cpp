/*
 * Builds a puzzle board and checks how slots get their indices, how a shared list follows piece
 * contacts and how the closest slot is picked. Put moves a physics body and then steps frames,
 * because contacts change while the engine runs. The tests compare the list through Names, which
 * keeps order and duplicates visible. Overlapped loads the same list asset that the running board
 * updates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BoardFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "game/puzzle/core/DragHelper.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/Slot.h"
#include "game/puzzle/core/SlotList.h"
#include "game/puzzle/core/SlotSystem.h"

using puzzle_test::Board;
using puzzle_test::BoardOptions;

namespace {

std::vector<std::string> Names(const SlotList& list) {
    std::vector<std::string> names;
    for (auto& slot : list)
        names.push_back(slot ? slot->Owner().name : "gone");
    return names;
}

std::shared_ptr<SlotList> Overlapped(Board& b) {
    return b.Engine()->GetAssets().Load<SlotList>("lists/slots.json");
}

void Put(Board& b, int piece, engine::Vec3 p) {
    b.Piece(piece).Body->MovePosition({p.x, p.y});
    b.Frames(3);
}

}  // namespace

TEST(SlotSystem, NumbersTheActiveSlotsInHierarchyOrder) {
    Board b({.columns = 4, .inactiveSlots = {1}});
    auto& system = *b.Object("Board/Slots").GetComponent<SlotSystem>();
    // With slot 1 inactive, slots 0, 2 and 3 receive the consecutive indices 0, 1 and 2, so an
    // index is not the column number.
    ASSERT_EQ(system.slots.size(), 3u);
    EXPECT_EQ(b.SlotAt(0).Index, 0);
    EXPECT_EQ(b.SlotAt(2).Index, 1);
    EXPECT_EQ(b.SlotAt(3).Index, 2);
    EXPECT_EQ(b.SlotAt(3).SlotSystem.Get(), &system);

    auto* inactive = b.Object("Board/Slots/Slot-1").GetComponent<Slot>();
    EXPECT_EQ(inactive->Index, 7);
    EXPECT_FALSE(inactive->SlotSystem);
}

TEST(SlotSystem, TheListFollowsRealOverlapsInTheOrderTheyBegan) {
    Board b;
    b.Settle();
    auto list = Overlapped(b);
    ASSERT_EQ(list->Count(), 0);

    // The settled pieces rest in the scatter area; wake them one at a time over the slots.
    b.Piece(0).Collider->SetEnabled(true);
    // At 0.8 the piece touches two slots at once; at 1.6 it has left the first, and that entry
    // goes.
    Put(b, 0, {0.8f, 3, 0});
    EXPECT_EQ(Names(*list), (std::vector<std::string>{"Slot-1", "Slot-2"}));
    Put(b, 0, {1.6f, 3, 0});
    EXPECT_EQ(Names(*list), std::vector<std::string>{"Slot-2"});

    // The list holds one entry per contact, so two pieces over Slot-2 list it twice, and one piece
    // leaving removes a single entry.
    Put(b, 1, {1.7f, 3, 0});
    EXPECT_EQ(Names(*list), (std::vector<std::string>{"Slot-2", "Slot-2"}));
    Put(b, 1, {1.7f, -3, 0});
    EXPECT_EQ(Names(*list), std::vector<std::string>{"Slot-2"});

    // No frame is stepped here: disabling the collider must end its contact at once.
    b.Piece(0).Collider->SetEnabled(false);
    EXPECT_EQ(list->Count(), 0);
}

TEST(SlotSystem, LeavingTheSceneLeavesAnEmptyListForTheNextBoard) {
    Board b;
    b.Settle();
    Put(b, 2, {1.6f, 3, 0});
    auto list = Overlapped(b);
    ASSERT_EQ(list->Count(), 1);
    b.Engine()->GetScenes().LoadScene("Other");
    b.Frames(1);
    EXPECT_EQ(list->Count(), 0);
}

TEST(DragHelper, PicksTheNearestSlotKeepingTheEarlierOnTiesAndNaN) {
    Board b;
    b.Frames(1);
    SlotList list;
    Puzzle& piece = b.Piece(0);
    auto at = [&](float x) {
        piece.GetTransform().SetPosition({x, 3, 0});
        return DragHelper::GetClosestSlot(piece, list).Owner().name;
    };
    // Insertion order decides ties. At 0.8 Slot-1 and Slot-2 are equally near and Slot-2 was added
    // earlier; with NaN no distance compares as smaller, so the first entry stays.
    list.Add(&b.SlotAt(2));
    list.Add(&b.SlotAt(0));
    list.Add(&b.SlotAt(1));
    list.Add(&b.SlotAt(0));
    EXPECT_EQ(at(-1.4f), "Slot-0");
    EXPECT_EQ(at(0.8f), "Slot-2");
    EXPECT_EQ(at(-0.8f), "Slot-0");
    EXPECT_EQ(at(std::numeric_limits<float>::quiet_NaN()), "Slot-2");
}
