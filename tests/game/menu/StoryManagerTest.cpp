/*
 * Checks that one story object survives scene changes and that it switches the save menu of
 * whichever scene is current. Three small scenes are used: two are complete and have the same
 * objects, and one holds just the save menu. Each test loads First before it reads the static
 * instance, because that scene brings the story object.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/menu/StoryManager.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;
using Velbrin::Game::utils::StoryManager;

namespace {

const char* kStory = R"({"name": "Story", "components": [{"type": "StoryManager"}]})";
const char* kSaveMenu = R"({"name": "SaveMenu", "components": [{"type": "Canvas"}]})";
const char* kManager = R"({"name": "ToolkitManager"})";

// Wraps the objects in a scene and puts a comma before each but the first, so an empty list still
// gives valid JSON.
std::string Scene(std::initializer_list<const char*> objects) {
    std::string s = R"({"objects": [)";
    bool first = true;
    for (const char* o : objects) {
        s += (first ? "" : ",") + std::string(o);
        first = false;
    }
    return s + "]}";
}

struct Story {
    TestEngine e{TestEngine::Files{{"build.json", R"({"scenes": ["First", "Second", "Bare"]})"},
                                   {"scenes/First.json", Scene({kStory, kSaveMenu, kManager})},
                                   {"scenes/Second.json", Scene({kStory, kSaveMenu, kManager})},
                                   {"scenes/Bare.json", Scene({kSaveMenu})}}};
    // Replaces the current scene, so pointers into it must be fetched again afterwards.
    void Load(const char* scene) {
        e->GetScenes().LoadScene(scene);
        e.Frames(2);
    }
    // Looks the canvas up on each call, which makes it follow the scene that is loaded now.
    engine::Canvas* SaveMenu() { return e->GetScenes().Find("SaveMenu")->GetComponent<engine::Canvas>(); }
};

}  // namespace

TEST(StoryManager, TheFirstStoryObjectOutlivesSceneChangesAndStaysTheOnlyOne) {
    Story s;
    s.Load("First");
    StoryManager* first = StoryManager::instanceRef.Get();
    ASSERT_TRUE(first);
    s.Load("Second");
    EXPECT_EQ(StoryManager::instanceRef.Get(), first);
    int stories = 0;
    // Each object with the name adds 1, so the second scene's own copy would raise the count to 2
    // if it were kept.
    s.e->GetScenes().VisitObjects([&](const engine::SceneObject& o) { stories += o.name == "Story"; });
    EXPECT_EQ(stories, 1);
}

TEST(StoryManager, ShowsAndHidesTheSaveMenuOfTheCurrentScene) {
    Story s;
    s.Load("First");
    // Can be used after the next load too, because this object is kept across scenes.
    StoryManager& story = *StoryManager::instanceRef;
    story.MenuEnable(false);
    EXPECT_FALSE(s.SaveMenu()->Enabled());

    s.Load("Second");
    // Picks up the canvas of the new scene and shows it; the hiding below then proves that the old
    // canvas is no longer the target.
    story.FindMenu();
    EXPECT_TRUE(s.SaveMenu()->Enabled());
    story.MenuEnable(false);
    EXPECT_FALSE(s.SaveMenu()->Enabled()) << "the new scene's save menu was found";
}

TEST(StoryManager, WithoutTheToolkitManagerTheSaveMenuIsLeftAlone) {
    Story s;
    s.Load("First");
    // Bare has neither a story object nor a toolkit manager. The story kept from First is used,
    // and its calls must leave the canvas enabled.
    s.Load("Bare");
    StoryManager& story = *StoryManager::instanceRef;
    story.FindMenu();
    story.MenuEnable(false);
    EXPECT_TRUE(s.SaveMenu()->Enabled());
}
