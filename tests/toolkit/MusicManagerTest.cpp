/*
 * Plays music and ambience in a test engine and checks what the audio sources do as frames pass.
 * The music test calls ToolkitManager::Instance and runs a frame before it asks for the
 * MusicManager, which must exist by then. The second test checks that a further ToolkitManager
 * does not replace the first.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/TestEngine.h"
#include "toolkit/MusicManager.h"
#include "toolkit/ToolkitManager.h"

namespace {

std::shared_ptr<engine::AudioClip> Clip(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->length = seconds;
    return clip;
}

TEST(MusicManager, CrossFadesAndStopsMusicAndAmbience) {
    testing_support::TestEngine engine;
    toolkit::ToolkitManager::Instance(engine->GetServices());
    engine.Frames(1);
    toolkit::MusicManager* music = toolkit::MusicManager::Get(engine->GetServices());
    ASSERT_NE(music, nullptr);
    auto first = Clip(60), second = Clip(60);
    music->PlayMusic(first, true, 0);
    engine::AudioSource* a = music->MusicSource();
    music->PlayMusic(second, true, 1);
    engine::AudioSource* b = music->MusicSource();
    ASSERT_NE(a, b) << "the new music plays on the other source";
    // Halfway through a fade of 1 both sources are near volume 0.5, so 30 frames are about half of
    // it. With 40 more the count is 70, past the end near 60.
    engine.Frames(30);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_NEAR(a->volume, 0.5f, 0.05f);
    EXPECT_NEAR(b->volume, 0.5f, 0.05f);
    engine.Frames(40);
    EXPECT_FALSE(a->IsPlaying()) << "the old music stops once faded out";
    EXPECT_FLOAT_EQ(b->volume, 1);

    music->PlayAmbianceSound(Clip(10), true, 0.6f);
    EXPECT_TRUE(music->AmbienceSource()->IsPlaying());
    music->StopAmbientSound();
    music->StopMusic();
    EXPECT_FALSE(music->AmbienceSource()->IsPlaying());
    EXPECT_FALSE(b->IsPlaying());
}

TEST(ToolkitManager, TheFirstManagerOfTheRunStaysTheOnlyOne) {
    testing_support::TestEngine engine;
    toolkit::ToolkitManager& first = toolkit::ToolkitManager::Instance(engine->GetServices());
    EXPECT_EQ(&toolkit::ToolkitManager::Instance(engine->GetServices()), &first);
    // This adds a manager without going through Instance. One frame later a single one is left,
    // and it is the first.
    engine->GetScenes().CreateObject("ToolkitManager").AddComponent<toolkit::ToolkitManager>();
    engine.Frames(1);
    EXPECT_EQ(toolkit::ToolkitManager::Find(engine->GetServices()), &first);
    EXPECT_EQ(engine->GetScenes().FindObjectsOfType<toolkit::ToolkitManager>().size(), 1u);
}

}  // namespace
