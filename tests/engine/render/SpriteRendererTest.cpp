/*
 * Checks the world rectangle of a sprite renderer, which comes from the image's pixel size, the
 * pivot and pixels per unit of the meta file, and the object's position and scale. The images are
 * bare headers built in memory, one with a meta file and one without.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// A 200 x 100 PNG header is all that the loader reads.
std::string PngHeader(uint32_t w, uint32_t h) {
    // The explicit length 16 keeps the zero bytes, at which a plain C string would end: 8 of
    // signature, 4 of chunk length, 4 of chunk name.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the highest byte first, so 200 is written as 00 00 00 C8.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            s += static_cast<char>((v >> shift) & 0xff);
    return s + std::string(13, '\0');
}

}  // namespace

TEST(SpriteRenderer, BoundsFollowSizePivotScaleAndFlip) {
    TestEngine e({{"art/wide.png", PngHeader(200, 100)},
                  {"art/wide.png.meta", R"({"pivot": [0, 0], "pixelsPerUnit": 50, "border": [4, 4, 4, 4]})"},
                  {"art/plain.png", PngHeader(200, 100)},
                  {"build.json", R"({"scenes": ["Main"]})"},
                  {"scenes/Main.json", R"({"objects": [
                    {"name": "S", "position": [1, 2, 0], "scale": [2, 1, 1],
                     "components": [{"type": "SpriteRenderer", "sprite": "art/wide.png"}]},
                    {"name": "P", "components": [{"type": "SpriteRenderer", "sprite": "art/plain.png"}]}]})"}});
    e->GetScenes().LoadScene("Main");
    e.Frames(1);
    auto* s = e->GetScenes().Find("S")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(s->sprite->border, (SpriteBorder{4, 4, 4, 4}));
    // 200 x 100 pixels at 50 per unit.
    EXPECT_EQ(s->Bounds(), (Rect{1, 2, 8, 2})) << "4 x 2 units from the lower left pivot, scaled by 2 in x";
    s->flipX = true;
    // The 8 units now extend left from the pivot at x = 1, so the rectangle starts at -7.
    EXPECT_EQ(s->Bounds(), (Rect{-7, 2, 8, 2})) << "mirrored around the pivot";
    s->flipX = false;
    s->drawMode = SpriteDrawMode::Sliced;
    s->size = {3, 3};
    // When sliced, the size field replaces the image's size and the scale still applies: 3 * 2 = 6
    // wide, 3 high.
    EXPECT_EQ(s->Bounds(), (Rect{1, 2, 6, 3}));

    auto* p = e->GetScenes().Find("P")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(p->Bounds(), (Rect{-1, -0.5f, 2, 1})) << "centred at 100 pixels per unit without a meta file";
}
