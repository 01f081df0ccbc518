/*
 * Checks the shared value, list and event assets, and the listener component that forwards an
 * event to its own response. The first tests build these objects directly and record notifications
 * through Seen and Calls, so both the order and the number of calls can be compared. The last two
 * run an engine, because they depend on components being enabled and on assets outliving a scene
 * change.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "game/puzzle/core/GameEventListener.h"
#include "game/puzzle/core/IntValue.h"
#include "game/puzzle/core/NativeEvent.h"
#include "game/puzzle/core/ScriptableList.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

struct Seen {
    std::vector<int> values;
    void Take(int v) { values.push_back(v); }
};

// Logs its calls in order. Two of its handlers also change the event that is being raised, so
// event must be set before they run.
struct Calls {
    std::vector<std::string> log;
    NativeEvent<>* event = nullptr;
    void A() { log.push_back("a"); }
    void B() { log.push_back("b"); }
    void RemoveB() {
        log.push_back("remove-b");
        // A freshly bound handler is enough for removal, since handlers compare by object and
        // method rather than by identity.
        event->RemoveListener(NativeEvent<>::Handler::Bind<&Calls::B>(this));
    }
    void AddA() {
        log.push_back("add-a");
        event->AddListener(NativeEvent<>::Handler::Bind<&Calls::A>(this));
    }
};

}  // namespace

TEST(IntValue, WritesNotifyOnlyWhenTheValueChangesAndAfterItIsStored) {
    IntValue v;
    // This write comes before any listener exists, so the later write of 5 is a true repeat and
    // must stay silent.
    v.SetValue(5);
    EXPECT_EQ(v.Value(), 5);

    Seen seen;
    int readInHandler = 0;
    v.AddListener(IntValue::Handler::Bind<&Seen::Take>(&seen));
    // Reads the value back inside the notification; seeing 7 rather than 5 proves that the store
    // happens before the listeners run.
    v.AddListener(IntValue::Handler::Closure([&](int) { readInHandler = v.Value(); }));
    v.SetValue(5);
    EXPECT_TRUE(seen.values.empty());
    v.SetValue(7);
    EXPECT_EQ(seen.values, std::vector<int>{7});
    EXPECT_EQ(readInHandler, 7);
}

TEST(IntValue, OperatorsChangeTheSharedAssetAndReturnIt) {
    struct Case {
        const char* name;
        int start;
        // Even the binary operators return a reference to the operand, because they modify it in
        // place: v + 3 changes v.
        IntValue& (*apply)(IntValue&);
        int expected;
    };
    // Overflow wraps in 32 bits instead of being undefined: 0x40000000 * 4 is 2 to the power 32,
    // which leaves 0. Division by zero yields 0, and INT_MIN / -1, whose true quotient does not
    // fit an int, stays INT_MIN.
    const Case cases[] = {
        {"increment", 4, [](IntValue& v) -> IntValue& { return ++v; }, 5},
        {"decrement to zero", 1, [](IntValue& v) -> IntValue& { return --v; }, 0},
        {"add", 4, [](IntValue& v) -> IntValue& { return v + 3; }, 7},
        {"subtract", 4, [](IntValue& v) -> IntValue& { return v - 6; }, -2},
        {"multiply", -4, [](IntValue& v) -> IntValue& { return v * 3; }, -12},
        {"divide truncates toward zero", -7, [](IntValue& v) -> IntValue& { return v / 2; }, -3},
        {"divide by zero", 9, [](IntValue& v) -> IntValue& { return v / 0; }, 0},
        {"increment wraps", INT_MAX, [](IntValue& v) -> IntValue& { return ++v; }, INT_MIN},
        {"multiply wraps", 0x40000000, [](IntValue& v) -> IntValue& { return v * 4; }, 0},
        {"minimum over -1 wraps", INT_MIN, [](IntValue& v) -> IntValue& { return v / -1; }, INT_MIN},
    };
    for (const Case& c : cases) {
        IntValue v;
        // Sets the field directly before the listener is attached, so that seen records just what
        // the operator does.
        v.value = c.start;
        Seen seen;
        v.AddListener(IntValue::Handler::Bind<&Seen::Take>(&seen));
        IntValue& result = c.apply(v);
        EXPECT_EQ(&result, &v) << c.name;
        EXPECT_EQ(static_cast<int>(result), c.expected) << c.name;
        // A result equal to the start must not notify. Of these cases that applies to INT_MIN /
        // -1, where the expected record is empty.
        EXPECT_EQ(seen.values, c.start == c.expected ? std::vector<int>{} : std::vector<int>{c.expected})
            << c.name;
    }
}

TEST(ScriptableList, RemoveTakesTheFirstEqualElementOnly) {
    ScriptableList<int> list;
    for (int v : {3, 1, 3, 2})
        list.Add(v);
    EXPECT_TRUE(list.Remove(3));
    // The 3 at index 0 goes and the later 3 stays, so {3, 1, 3, 2} becomes {1, 3, 2}.
    EXPECT_EQ(*list.List, (std::vector<int>{1, 3, 2}));
    EXPECT_FALSE(list.Remove(9));
    EXPECT_EQ(*list.List, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(list.IndexOf(2), 2);
    EXPECT_EQ(list.IndexOf(9), -1);
    list.Insert(0, 8);
    // After the insert the list is {8, 1, 3, 2}, so index 2 is the remaining 3.
    list.RemoveAt(2);
    EXPECT_EQ(*list.List, (std::vector<int>{8, 1, 2}));
    // The target is larger than the list and the copy starts at index 1, so the zeros at both ends
    // show that nothing outside the copied range is written.
    std::vector<int> copy(5, 0);
    list.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<int>{0, 8, 1, 2, 0}));
}

TEST(ScriptableList, AnAssignedSequenceIsSharedNotCopied) {
    ScriptableList<int> list;
    auto other = std::make_shared<std::vector<int>>(std::vector<int>{4, 5});
    // The list takes the shared pointer itself. Additions through the list and through other
    // therefore land in the same vector, and the count follows both.
    list.List = other;
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1], 5);
    list.Add(6);
    other->push_back(7);
    EXPECT_EQ(*other, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(list.Count(), 4);
}

TEST(NativeEvent, SubscriptionsFollowTheHandlerListRules) {
    NativeEvent<> event;
    // Raising an event that has no listeners is allowed and does nothing.
    event.Invoke();

    Calls calls;
    calls.event = &event;
    auto a = NativeEvent<>::Handler::Bind<&Calls::A>(&calls);
    event.AddListener(a);
    // Duplicates are kept: the same object and method subscribed twice run twice, and one removal
    // takes away one of the two.
    event.AddListener(NativeEvent<>::Handler::Bind<&Calls::A>(&calls));
    event.Invoke();
    EXPECT_EQ(calls.log, (std::vector<std::string>{"a", "a"}));

    calls.log.clear();
    event.RemoveListener(a);
    event.Invoke();
    EXPECT_EQ(calls.log, std::vector<std::string>{"a"});

    calls.log.clear();
    // Removing a handler that was not added leaves the existing subscription in place.
    event.RemoveListener(NativeEvent<>::Handler::Closure([] {}));
    event.Invoke();
    EXPECT_EQ(calls.log, std::vector<std::string>{"a"});
}

TEST(NativeEvent, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    NativeEvent<> event;
    Calls calls;
    calls.event = &event;
    // The order matters: both changes happen before B's turn. B still runs in this raise although
    // it was just removed, and the added A does not run yet.
    event.AddListener(NativeEvent<>::Handler::Bind<&Calls::RemoveB>(&calls));
    event.AddListener(NativeEvent<>::Handler::Bind<&Calls::AddA>(&calls));
    event.AddListener(NativeEvent<>::Handler::Bind<&Calls::B>(&calls));
    event.Invoke();
    EXPECT_EQ(calls.log, (std::vector<std::string>{"remove-b", "add-a", "b"}));

    calls.log.clear();
    event.Invoke();
    // The second raise starts from RemoveB, AddA and A. It appends another A, which again has to
    // wait for the following raise.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"remove-b", "add-a", "a"}));
}

TEST(NativeEvent, EventsWithArgumentsPassThemUnchanged) {
    NativeEvent<int, std::string> event;
    std::vector<std::string> got;
    event.AddListener(NativeEvent<int, std::string>::Handler::Closure(
        [&](int n, std::string s) { got.push_back(std::to_string(n) + s); }));
    event.Invoke(3, "x");
    EXPECT_EQ(got, std::vector<std::string>{"3x"});
}

TEST(GameEventListener, RaisesItsResponseWhileEnabledAndSubscribesAtMostOnce) {
    TestEngine e({{"build.json", R"({"scenes": ["Main"]})"},
                  {"events/ping.json", R"({"type": "NativeEvent"})"},
                  {"scenes/Main.json", R"({"objects": [
                      {"name": "Listener", "components": [{"type": "GameEventListener", "Event": "events/ping.json"}]},
                      {"name": "Silent", "components": [{"type": "GameEventListener"}]}]})"}});
    e->GetScenes().LoadScene("Main");
    e.Frames(1);
    auto event = e->GetAssets().Load<NativeEvent<>>("events/ping.json");
    auto* listener = e->GetScenes().Find("Listener")->GetComponent<GameEventListener>();
    int responses = 0;
    listener->Response.AddListener(engine::SceneEvent<>::Handler::Closure([&] { ++responses; }));

    // Toggling repeatedly would reveal a subscription added on enable but not taken away on
    // disable: the count would grow beyond 1.
    for (int i = 0; i < 3; ++i) {
        listener->SetEnabled(false);
        listener->SetEnabled(true);
    }
    event->Invoke();
    EXPECT_EQ(responses, 1);
    EXPECT_EQ(event->_event.Count(), 1u);

    listener->SetEnabled(false);
    event->Invoke();
    EXPECT_EQ(responses, 1);
    EXPECT_EQ(event->_event.Count(), 0u);

    auto* silent = e->GetScenes().Find("Silent")->GetComponent<GameEventListener>();
    // This listener has no event assigned, so enabling and disabling must cope with a null Event.
    silent->SetEnabled(false);
    silent->SetEnabled(true);
    EXPECT_EQ(silent->Event, nullptr);
}

TEST(ValueAssets, ContentWrittenInOneSceneIsSeenByTheNext) {
    TestEngine e({{"build.json", R"({"scenes": ["A", "B"]})"},
                  {"values/count.json", R"({"type": "IntValue", "value": 9})"},
                  {"scenes/A.json", R"({"objects": []})"},
                  {"scenes/B.json", R"({"objects": []})"}});
    e->GetScenes().LoadScene("A");
    e.Frames(1);
    auto first = e->GetAssets().Load<IntValue>("values/count.json");
    EXPECT_EQ(first->Value(), 9);
    // The write goes to the loaded object, not to the JSON file, which still says 9.
    first->SetValue(4);
    e->GetScenes().LoadScene("B");
    e.Frames(1);
    auto second = e->GetAssets().Load<IntValue>("values/count.json");
    // The same path returns the same object after the scene change, so the second scene reads 4.
    // Keeping first alive makes the pointer comparison meaningful.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->Value(), 4);
}
