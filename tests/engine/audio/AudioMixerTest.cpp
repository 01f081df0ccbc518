/*
 * Checks how loud a source ends up once its own volume, its mixer groups, snapshots, mute and
 * category gain are combined. A small scene runs in a real engine over the null backend, whose
 * audio output is replaced by one that records what each voice was told. Tests change the mixer, a
 * source or the category gains, step frames where the change needs one, and read the recorded
 * volume back by the source's voice number. A frame lasts a tenth of a second, so ten frames are
 * one second of a transition.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/platform/AudioOutput.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TempContent;

namespace {

// The null backend, with an output that remembers what each voice was last told.
class RecordingBackend : public NullBackend {
  public:
    struct Voice {
        // Borrowed, and compared by address to tell which clip a voice was given.
        const AudioClip* clip = nullptr;
        float volume = 0;
        bool loop = false;
        // Changes through Play and Stop alone. Time does not end a voice here, so a one-second
        // clip without loop still counts as playing after any number of frames.
        bool playing = false;
    };
    class Output : public AudioOutput {
      public:
        void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) override {
            voices[voice] = {&clip, volume, loop, true};
        }
        void Stop(uint64_t voice) override { voices[voice].playing = false; }
        void SetVolume(uint64_t voice, float volume) override { voices[voice].volume = volume; }
        bool IsPlaying(uint64_t voice) const override {
            // Uses find because the method is const; an unknown voice is simply not playing.
            auto it = voices.find(voice);
            return it != voices.end() && it->second.playing;
        }
        std::map<uint64_t, Voice> voices;
    };
    AudioOutput& GetAudioOutput() override { return output; }
    Output output;
};

// MusicVolume gives no value and starts at 0, the level of its group, while Reverb has no group
// and carries its own value. Loud leaves Reverb out on purpose: a test relies on the snapshot not
// touching it.
const char* kMixer = R"({"type": "AudioMixer",
  "groups": [{"name": "Master", "volume": -6}, {"name": "Music", "parent": "Master"}],
  "parameters": [{"name": "MusicVolume", "group": "Music"}, {"name": "Reverb", "value": 0.25}],
  "snapshots": [{"name": "Quiet", "values": {"MusicVolume": -20, "Reverb": 1}},
                {"name": "Loud", "values": {"MusicVolume": 0}}]})";

// Four routes to the output: Music through a child group, Sfx with neither clip nor mixer, Radio
// with a category but no mixer, and Waves straight into Master.
const char* kScene = R"({"objects": [
  {"name": "Music", "components": [{"type": "AudioSource", "clip": "sounds/tune.wav", "volume": 0.5, "loop": true,
                                    "mixer": "audio/Main.mixer.json", "outputGroup": "Music"}]},
  {"name": "Sfx", "components": [{"type": "AudioSource", "playOnAwake": false}]},
  {"name": "Radio", "components": [{"type": "AudioSource", "clip": "sounds/tune.wav", "category": "Music"}]},
  {"name": "Waves", "components": [{"type": "AudioSource", "clip": "sounds/tune.wav",
                                    "mixer": "audio/Main.mixer.json", "outputGroup": "Master"}]}
]})";

// 1 s of 8 kHz mono silence.
std::string Wav() {
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    // 8000 samples of two bytes make the 16000 data bytes, and the byte rate is the same number
    // because the clip lasts one second.
    std::string body = "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) + le(2, 2) +
                       le(16, 2) + "data" + le(16000, 4) + std::string(16000, '\0');
    return "RIFF" + le(body.size(), 4) + body;
}

class AudioMixerTest : public ::testing::Test {
  protected:
    AudioMixerTest() {
        // The files have to be in place before the engine is built and the scene loaded.
        content.Write("build.json", R"({"scenes": ["Main"]})");
        content.Write("scenes/Main.json", kScene);
        content.Write("audio/Main.mixer.json", kMixer);
        content.Write("sounds/tune.wav", Wav());
        EngineOptions options;
        options.content = content.Content();
        options.settingsPath = content.Root() / "settings.db";
        options.frameDuration = 0.1f;
        auto b = std::make_unique<RecordingBackend>();
        // The engine takes ownership in the next step, so the plain pointer is kept now; it is
        // valid as long as the engine lives.
        backend = b.get();
        engine = std::make_unique<Engine>(options, std::move(b));
        engine->GetScenes().LoadScene("Main");
        // One frame lets sources that play on awake start, so the tests find their voices already
        // recorded.
        engine->Frame();
        music = engine->GetScenes().Find("Music")->GetComponent<AudioSource>();
        mixer = music->mixer.get();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Frame();
    }
    float VoiceVolume(uint64_t voice) { return backend->output.voices[voice].volume; }

    // Declared before the engine and so destroyed after it, which keeps the directory object alive
    // while the engine shuts down.
    TempContent content;
    RecordingBackend* backend = nullptr;
    std::unique_ptr<Engine> engine;
    AudioSource* music = nullptr;
    AudioMixer* mixer = nullptr;
};

// Decibels to a factor: 10^(-6/20) is about 0.501, so 6 dB down roughly halves the volume.
const float kMinus6dB = std::pow(10.0f, -6.0f / 20);

}  // namespace

TEST_F(AudioMixerTest, SourceVolumeIsScaledByItsGroupAndItsParents) {
    ASSERT_TRUE(music->IsPlaying()) << "plays on awake";
    EXPECT_EQ(mixer->name, "Main");
    // Master's -6 dB reaches the source through its child group: 0.5 * 0.501 is about 0.251. With
    // MusicVolume at -6 as well, the factors multiply to about 0.126.
    EXPECT_NEAR(VoiceVolume(music->Voice()), 0.5f * kMinus6dB, 1e-6f);

    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -6));
    Frames(1);
    EXPECT_NEAR(VoiceVolume(music->Voice()), 0.5f * kMinus6dB * kMinus6dB, 1e-6f)
        << "applied on the next frame";

    music->mute = true;
    Frames(1);
    EXPECT_EQ(VoiceVolume(music->Voice()), 0);
    music->mute = false;
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80));
    // Exactly 0 is expected, although the plain formula would give 0.0001: the bottom of the scale
    // is treated as silence. EffectiveVolume works it out when asked, so no frame is needed.
    EXPECT_EQ(music->EffectiveVolume(), 0) << "-80 dB is silence";

    EXPECT_FALSE(mixer->SetFloat("Nothing", 1));
    EXPECT_FALSE(mixer->GetFloat("Nothing").has_value());
}

TEST_F(AudioMixerTest, SnapshotTransitionRunsByItselfOverTime) {
    const AudioMixerSnapshot* quiet = mixer->FindSnapshot("Quiet");
    ASSERT_NE(quiet, nullptr);
    EXPECT_EQ(mixer->FindSnapshot("Party"), nullptr);
    mixer->TransitionToSnapshot(*quiet, 2);
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), 0) << "nothing moves before a frame";

    // One second of two is half way: MusicVolume from 0 to -20 stands at -10, Reverb from 0.25 to
    // 1 at 0.625. The blend is linear in decibels, not in the resulting factor.
    Frames(10);
    EXPECT_NEAR(*mixer->GetFloat("MusicVolume"), -10, 1e-4f);
    EXPECT_NEAR(*mixer->GetFloat("Reverb"), 0.625f, 1e-5f);
    EXPECT_NEAR(VoiceVolume(music->Voice()), 0.5f * kMinus6dB * std::pow(10.0f, -10.0f / 20), 1e-5f);

    // Runs to 2.5 seconds, past the end, to show that the values stop at the snapshot without
    // overshooting.
    Frames(15);
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -20) << "ends exactly on the snapshot";
    EXPECT_EQ(mixer->GetFloat("Reverb"), 1);
    EXPECT_FALSE(mixer->InTransition());
}

TEST_F(AudioMixerTest, NewTransitionStartsFromWhereTheMixStandsAndSetFloatTakesOver) {
    mixer->TransitionToSnapshot(*mixer->FindSnapshot("Quiet"), 1);
    Frames(5);
    // The first transition is half done, at -10 and 0.625. The new one starts there, so half of
    // its way to 0 gives -5.
    mixer->TransitionToSnapshot(*mixer->FindSnapshot("Loud"), 1);
    Frames(5);
    EXPECT_NEAR(*mixer->GetFloat("MusicVolume"), -5, 1e-4f);
    EXPECT_NEAR(*mixer->GetFloat("Reverb"), 0.625f, 1e-5f) << "Loud holds no reverb, so it stays";

    // Set with half a second of the transition left. The following ten frames outlast it, so a
    // transition still driving this parameter would have moved it off -3.
    mixer->SetFloat("MusicVolume", -3);
    Frames(10);
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -3);

    mixer->TransitionToSnapshot(*mixer->FindSnapshot("Quiet"), 0);
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -20) << "no time: at once";
}

TEST_F(AudioMixerTest, SourcesPlayStopAndGoQuietWhenDisabled) {
    auto* sfx = engine->GetScenes().Find("Sfx")->GetComponent<AudioSource>();
    EXPECT_FALSE(sfx->IsPlaying());
    auto tune = engine->GetAssets().Load<AudioClip>("sounds/tune.wav");
    sfx->clip = tune;
    sfx->Play();
    EXPECT_TRUE(sfx->IsPlaying());
    EXPECT_EQ(backend->output.voices[sfx->Voice()].clip, tune.get());
    EXPECT_NE(sfx->Voice(), music->Voice());
    sfx->Stop();
    EXPECT_FALSE(sfx->IsPlaying());

    auto playing = [&] {
        size_t n = 0;
        for (auto& [voice, v] : backend->output.voices)
            n += v.playing;
        return n;
    };
    // Counted just before the one-shot, as a difference, so the voices the scene started itself do
    // not matter.
    size_t before = playing();
    sfx->PlayOneShot(tune, 0.5f);
    EXPECT_EQ(playing(), before + 1) << "a one-shot has a voice of its own";

    music->SetEnabled(false);
    EXPECT_FALSE(music->IsPlaying());
    music->SetEnabled(true);
    EXPECT_TRUE(music->IsPlaying()) << "play on awake plays again when enabled";
}

TEST_F(AudioMixerTest, CategoryGainScalesEverySourceOfTheCategoryWhateverItsMixer) {
    auto* radio = engine->GetScenes().Find("Radio")->GetComponent<AudioSource>();
    auto* waves = engine->GetScenes().Find("Waves")->GetComponent<AudioSource>();
    auto* sfx = engine->GetScenes().Find("Sfx")->GetComponent<AudioSource>();
    EXPECT_EQ(music->Category(), AudioCategory::Music) << "by its group";
    EXPECT_EQ(radio->Category(), AudioCategory::Music) << "by its setting, without a mixer";
    EXPECT_EQ(waves->Category(), AudioCategory::Sound) << "a group named after no category";
    EXPECT_EQ(sfx->Category(), AudioCategory::Sound);

    Audio& audio = engine->GetAudio();
    // No frame is stepped before the checks: a category gain reaches playing voices at once,
    // whereas SetFloat on the mixer is heard on the next frame.
    audio.SetCategoryGain(AudioCategory::Music, 0.4f);
    EXPECT_NEAR(VoiceVolume(music->Voice()), 0.5f * kMinus6dB * 0.4f, 1e-6f)
        << "at once, over the mixer's gain";
    EXPECT_NEAR(VoiceVolume(radio->Voice()), 0.4f, 1e-6f);
    EXPECT_NEAR(VoiceVolume(waves->Voice()), kMinus6dB, 1e-6f) << "another category stays";

    audio.SetCategoryGain(AudioCategory::Sound, 0);
    EXPECT_EQ(VoiceVolume(waves->Voice()), 0);
    mixer->SetFloat("MusicVolume", -6);
    Frames(1);
    // Volume, Master, Music and category multiply: 0.5 * 0.501 * 0.501 * 0.4 is about 0.05.
    EXPECT_NEAR(VoiceVolume(music->Voice()), 0.5f * kMinus6dB * kMinus6dB * 0.4f, 1e-6f)
        << "the mixer still moves under the category";

    audio.SetCategoryGain(AudioCategory::Music, 3);
    EXPECT_EQ(audio.CategoryGain(AudioCategory::Music), 1) << "a gain beyond 1 is 1";
}
