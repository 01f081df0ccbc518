/*
 * Cuts a part out of a sprite, draws it on the scene's card and compares the screen's middle row
 * with the row the whole picture gave. Row renders and reads the pixels back, and Near compares
 * them with a tolerance. The order matters: the full row has to be read before the card gets the
 * part, and the tint comes last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SpriteScreen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// The picture is 320 x 120 pixels, drawn at its own size.
class SpritePart : public testing_support::SpriteScreen {
  protected:
    SpriteRenderer& Card() { return *engine_->GetScenes().Find("Card")->GetComponent<SpriteRenderer>(); }
    /// The middle row of the screen, once the picture's look has been baked too.
    std::vector<Color> Row() {
        for (int i = 0; i < 3; ++i)
            engine_->Frame();
        FramePixels frame = backend_->ReadFrame();
        std::vector<Color> row;
        row.reserve(kWidth);
        for (int x = 0; x < kWidth; ++x)
            row.push_back(frame.At(x, kHeight / 2));
        return row;
    }
};

// Adds up the differences of red, green and blue and ignores alpha: 0.01 off in all three channels
// makes 0.03 and fails.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.02f;
}

}  // namespace

TEST_F(SpritePart, APartDrawsItsOwnRectangleOfThePictureCentredOnItsPivot) {
    std::shared_ptr<Sprite> whole = Card().sprite;
    std::vector<Color> full = Row();
    std::shared_ptr<Sprite> right = whole->Part(160, 0, 160, 120);
    EXPECT_EQ(right->Size().x, whole->Size().x / 2);
    EXPECT_EQ(right->path, whole->path);
    Card().sprite = right;
    std::vector<Color> half = Row();
    int mismatches = 0;
    // The picture covers centre - 160 to centre + 160, so its right half starts at the centre
    // column; the part, 160 wide, starts at centre - 80.
    for (int x = 0; x < 160; ++x)
        mismatches += !Near(half[kWidth / 2 - 80 + x], full[kWidth / 2 + x]);
    EXPECT_LE(mismatches, 2) << "the right half of the picture, moved to the middle";
    EXPECT_TRUE(Near(half[kWidth / 2 - 90], Color{0, 0, 0, 1})) << "nothing left of the part";
    Card().color = {0.5f, 1, 1, 1};
    std::vector<Color> tinted = Row();
    EXPECT_TRUE(Near(tinted[kWidth / 2 + 40], Color{half[kWidth / 2 + 40].r * 0.5f, half[kWidth / 2 + 40].g,
                                                    half[kWidth / 2 + 40].b, 1}))
        << "a tinted part is baked from its own rectangle";
}
