/*
 * Checks how UtilsSave leaves a chapter: sound stops and the canvas is hidden at once, and the
 * target scene becomes active a frame later. One test runs with a toolkit manager and one without,
 * since the component has to cope with both.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/menu/UtilsSave.h"
#include "support/TestEngine.h"
#include "toolkit/MusicManager.h"
#include "toolkit/ToolkitManager.h"

using testing_support::TestEngine;

namespace {

// The canvas and UtilsSave share one object; back_scene names the scene that BackScene loads, so
// it must also be in the build list.
const char* kEnd = R"({"objects": [{"name": "End", "components": [{"type": "Canvas"},
                                     {"type": "UtilsSave", "back_scene": "Menu"}]}]})";

struct Story {
    TestEngine e{TestEngine::Files{{"build.json", R"({"scenes": ["Chapter", "Menu"]})"},
                                   {"scenes/Chapter.json", kEnd},
                                   {"scenes/Menu.json", R"({"objects": []})"}}};
    Story() {
        e->GetScenes().LoadScene("Chapter");
        e.Frames(1);
    }
    UtilsSave& Utils() { return *e->GetScenes().Find("End")->GetComponent<UtilsSave>(); }
};

// Long enough not to run out during the single frame played, so a silent source afterwards is due
// to BackScene.
std::shared_ptr<engine::AudioClip> Clip() {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->length = 30;
    clip->frequency = 44100;
    clip->channels = 1;
    return clip;
}

}  // namespace

TEST(UtilsSave, BackSceneStopsAmbienceAndMusicHidesThePanelAndLoadsTheScene) {
    Story s;
    // The Chapter scene holds no toolkit manager, so it is Instance that provides one here; the
    // other test relies on never calling it.
    toolkit::MusicManager& music =
        *toolkit::ToolkitManager::Instance(s.e->GetServices()).Owner().GetComponent<toolkit::MusicManager>();
    music.PlayMusic(Clip(), true, 0);
    music.PlayAmbianceSound(Clip(), true, 1);
    s.e.Frames(1);
    // Asserted first, because the later checks for silence would also pass if nothing had ever
    // played.
    ASSERT_TRUE(music.MusicSource()->IsPlaying());
    ASSERT_TRUE(music.AmbienceSource()->IsPlaying());

    // Fetched before BackScene and read before the next frame, while the Chapter scene still
    // exists.
    engine::Canvas* canvas = s.e->GetScenes().Find("End")->GetComponent<engine::Canvas>();
    s.Utils().BackScene();
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FALSE(music.MusicSource()->IsPlaying());
    EXPECT_FALSE(music.AmbienceSource()->IsPlaying());
    s.e.Frames(1);
    EXPECT_EQ(s.e->GetScenes().ActiveScene()->Name(), "Menu");
}

TEST(UtilsSave, WithoutTheToolkitManagerStoppingTheMusicDoesNothing) {
    Story s;
    // Makes sure the case is the intended one; StopSceneMusic is then tried on its own and again
    // as part of BackScene, which must still change the scene.
    ASSERT_FALSE(toolkit::ToolkitManager::Find(s.e->GetServices()));
    s.Utils().StopSceneMusic();
    s.Utils().BackScene();
    s.e.Frames(1);
    EXPECT_EQ(s.e->GetScenes().ActiveScene()->Name(), "Menu");
}
