/*
 * Checks how the stored volumes reach the audio sources of a scene. The settings are whole
 * percentages that are written before the scene loads, and the test reads the effective volume of
 * three sources: one in the music group, one in another group and one without a mixer. A step down
 * is then made through GamePreferences to see the setting and the sources change together.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "game/story/GamePreferences.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// Music and Ambience are siblings under Master, so one can be scaled without touching the other.
const char* kMixer = R"({"type": "AudioMixer",
  "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, {"name": "Ambience", "parent": "Master"}]})";

const char* kChapter = R"({"objects": [
  {"name": "Prefs", "components": [{"type": "GamePreferences"}]},
  {"name": "Theme", "components": [{"type": "AudioSource", "volume": 0.5,
                                    "mixer": "audio/Story.mixer.json", "outputGroup": "Music"}]},
  {"name": "Sea", "components": [{"type": "AudioSource", "mixer": "audio/Story.mixer.json",
                                  "outputGroup": "Ambience"}]},
  {"name": "Bell", "components": [{"type": "AudioSource"}]}
]})";

}  // namespace

TEST(GamePreferencesTest, StoredVolumesScaleStoryMixerAndPlainSourcesFromTheStartAndAtOnce) {
    TestEngine e{TestEngine::Files{{"build.json", R"({"scenes": ["Chapter"]})"},
                                   {"scenes/Chapter.json", kChapter},
                                   {"audio/Story.mixer.json", kMixer}}};
    e->GetSettings().SetInt("volume_Music", 40);
    e->GetSettings().SetInt("volume_Sound", 70);
    e->GetScenes().LoadScene("Chapter");
    e.Frames(1);
    auto volume = [&](const char* object) {
        return e->GetScenes().Find(object)->GetComponent<engine::AudioSource>()->EffectiveVolume();
    };
    // The source's own volume and the setting multiply: 0.5 times 40 percent is 0.2.
    EXPECT_FLOAT_EQ(volume("Theme"), 0.5f * 0.4f) << "a source on the story's mixer";
    EXPECT_FLOAT_EQ(volume("Sea"), 0.7f);
    EXPECT_FLOAT_EQ(volume("Bell"), 0.7f) << "a source without a mixer";

    // One step takes ten points off, 70 to 60. No frame runs before the checks, and the music
    // source keeps its 0.2.
    e->GetScenes().Find("Prefs")->GetComponent<GamePreferences>()->QuieterSound();
    EXPECT_EQ(e->GetSettings().GetInt("volume_Sound", 0), 60);
    EXPECT_FLOAT_EQ(volume("Sea"), 0.6f) << "at once";
    EXPECT_FLOAT_EQ(volume("Bell"), 0.6f);
    EXPECT_FLOAT_EQ(volume("Theme"), 0.2f);
}
