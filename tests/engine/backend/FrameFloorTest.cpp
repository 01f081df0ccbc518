#include <gtest/gtest.h>

#include "SpriteScreen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

using testing_support::SpriteScreen;

// The floor counts what the frame drew: the cleared screen and the card's pixels, each picture where it lay.
TEST_F(SpriteScreen, TheFloorCountsThePixelsTheFrameDrew) {
    engine_->Frame();
    engine::SdlBackend::Floor one = backend_->MeasureFloor(3);
    EXPECT_EQ(one.pixels, 320 * 120);
    EXPECT_GT(one.seconds, 0);
    engine::SceneObject* card = engine_->GetScenes().Find("Card");
    ASSERT_NE(card, nullptr);
    card->SetActive(false);
    engine_->Frame();
    EXPECT_EQ(backend_->MeasureFloor(3).pixels, 0) << "a frame that only clears";
}
