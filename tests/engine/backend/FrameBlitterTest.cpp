/*
 * Holds FrameBlitter's direct pixel copies against SDL's software renderer, pixel for pixel, over
 * the same background. One test runs pictures, tints and placements through both paths, the next
 * covers the copies that are turned down and the clearing of the frame, and the last reads a
 * tinted sprite back from a whole engine frame. The helpers return surfaces that the caller must
 * free, and a renderer has to be destroyed before the surface it draws on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SpriteScreen.h"
#include "engine/backend/sdl/FrameBlitter.h"
#include "engine/backend/sdl/PixelRuns.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

constexpr int kFrameW = 16, kFrameH = 12;

SDL_Surface* Argb(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

Uint32& Pixel(SDL_Surface* s, int x, int y) {
    // The pitch counts bytes, so the row offset is added to a byte pointer before the cast to
    // 32-bit pixels. Nothing checks x and y against the surface.
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                     static_cast<ptrdiff_t>(y) * s->pitch)[x];
}

// A frame whose every pixel differs, some of them not opaque, as a frame is after earlier blends.
SDL_Surface* Background() {
    // Alpha falls from 255 at the left to 210 at x = 15, red climbs to 225 and green to 220, so
    // none spills into the next channel. Blue needs its mask, since x * y * 7 reaches 1155.
    SDL_Surface* s = Argb(kFrameW, kFrameH);
    for (int y = 0; y < kFrameH; ++y)
        for (int x = 0; x < kFrameW; ++x)
            Pixel(s, x, y) = (Uint32(255 - x * 3) << 24) | (Uint32(x * 15) << 16) | (Uint32(y * 20) << 8) |
                             Uint32((x * y * 7) & 0xFF);
    return s;
}

// A picture with runs of every kind: solid, partly see-through at the extremes of alpha, and clear.
SDL_Surface* Picture(bool opaque) {
    static const Uint32 alphas[] = {0, 1, 77, 128, 254, 255, 255, 0};
    SDL_Surface* s = Argb(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // Adding y shifts the alpha table by one place per row, so runs begin and end in
            // different columns: row 0 ends 255, 255, 0 and row 1 ends 255, 0, 0.
            Uint32 a = opaque ? 255 : alphas[(x + y) % 8];
            Pixel(s, x, y) = (a << 24) | (Uint32(40 + x * 25) << 16) | (Uint32(250 - y * 30) << 8) | 0x7F;
        }
    return s;
}

struct Case {
    const char* name;
    SDL_Rect src;
    SDL_Point at;
};

// The frame is 16 by 12. At (-3, -2) the picture loses three columns and two rows, at (12, 9) only
// 4 by 3 pixels remain, and x = 20 lies wholly beyond the right edge.
const Case kCases[] = {
    {"inside", {0, 0, 8, 6}, {3, 2}},
    {"past the left and top", {0, 0, 8, 6}, {-3, -2}},
    {"past the right and bottom", {0, 0, 8, 6}, {12, 9}},
    {"a part of the picture", {2, 1, 5, 4}, {1, 5}},
    {"outside", {0, 0, 8, 6}, {20, 3}},
};

}  // namespace

TEST(FrameBlitter, DrawsThePixelsThatSdlsRendererDraws) {
    const Color tints[] = {{1, 1, 1, 1}, {1, 1, 1, 0.5f}, {1, 0.5f, 0.25f, 1}, {0, 0, 0, 0.35f}};
    for (bool opaque : {false, true}) {
        SDL_Surface* picture = Picture(opaque);
        TextureCache::Entry entry;
        entry.width = picture->w;
        entry.height = picture->h;
        entry.opaque = opaque;
        entry.pixels = picture;
        if (!opaque)
            entry.runs = std::make_unique<PixelRuns>(*picture);
        for (Color tint : tints) {
            // Of the four tints this drops only {1, 0.5, 0.25, 1}. The black one has alpha 0.35,
            // so it is still compared on the opaque picture.
            if (opaque && tint.a == 1 && tint.g < 1)
                continue;  // left to the renderer, below
            for (const Case& c : kCases) {
                SDL_Surface* expected = Background();
                SDL_Renderer* reference = SDL_CreateSoftwareRenderer(expected);
                SDL_Texture* texture = SDL_CreateTextureFromSurface(reference, picture);
                // The texture belongs to this round's reference renderer, so the entry's pointer
                // is good only until the end of the loop body.
                entry.texture = texture;
                SDL_SetTextureColorMod(texture, TextureCache::Channel(tint.r), TextureCache::Channel(tint.g),
                                       TextureCache::Channel(tint.b));
                SDL_SetTextureAlphaMod(texture, TextureCache::Channel(tint.a));
                SDL_SetTextureBlendMode(texture, TextureCache::BlendOf(entry, tint.a));
                // The target keeps the size of the source part, so SDL copies without scaling.
                SDL_Rect dst{c.at.x, c.at.y, c.src.w, c.src.h};
                SDL_RenderCopy(reference, texture, &c.src, &dst);

                SDL_Surface* drawn = Background();
                SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(drawn);
                FrameBlitter blitter(renderer, drawn);
                std::string what = std::string(c.name) + (opaque ? ", opaque" : "") + ", tint " +
                                   std::to_string(tint.g) + " alpha " + std::to_string(tint.a);
                // Copy must report success for the picture outside the frame too, where both
                // surfaces simply keep the background.
                EXPECT_TRUE(blitter.Copy(entry, c.src, c.at, tint)) << what;
                for (int y = 0; y < kFrameH; ++y)
                    for (int x = 0; x < kFrameW; ++x)
                        ASSERT_EQ(Pixel(drawn, x, y), Pixel(expected, x, y))
                            << what << " at " << x << "," << y;

                SDL_DestroyRenderer(renderer);
                SDL_FreeSurface(drawn);
                // The texture goes before the renderer that owns it, because destroying a renderer
                // frees its textures and would leave this pointer dangling.
                SDL_DestroyTexture(texture);
                SDL_DestroyRenderer(reference);
                SDL_FreeSurface(expected);
            }
        }
        // Cleared first, so that the entry never points at a freed surface.
        entry.pixels = nullptr;
        SDL_FreeSurface(picture);
    }
}

TEST(FrameBlitter, LeavesStretchesAndTintedOpaquePicturesToTheRendererAndClearsAsItDoes) {
    SDL_Surface* picture = Picture(true);
    TextureCache::Entry entry;
    entry.opaque = true;
    entry.pixels = picture;
    SDL_Surface* drawn = Background();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(drawn);
    FrameBlitter blitter(renderer, drawn);
    SDL_Surface* expected = Background();
    EXPECT_FALSE(blitter.Copy(entry, {0, 0, 8, 6}, {0, 0}, {1, 0.5f, 1, 1})) << "copied tinted, unblended";
    // The part starts at (4, 3) and would end at (12, 9) in a picture of 8 by 6. SDL cuts the
    // source to 4 by 3 but keeps the 8 by 6 target, hence the stretch.
    EXPECT_FALSE(blitter.Copy(entry, {4, 3, 8, 6}, {0, 0}, {1, 1, 1, 1}))
        << "the renderer stretches such a part";
    EXPECT_EQ(std::memcmp(drawn->pixels, expected->pixels, static_cast<size_t>(drawn->pitch) * kFrameH), 0)
        << "nothing drawn";

    SDL_Renderer* reference = SDL_CreateSoftwareRenderer(expected);
    // These are the float channels below in bytes, rounded to nearest: 0.2 gives 51, 0.1 gives
    // 25.5 and so 26, 0.25 gives 63.75 and so 64.
    SDL_SetRenderDrawColor(reference, 51, 26, 64, 255);
    SDL_RenderClear(reference);
    blitter.Clear({0.2f, 0.1f, 0.25f, 1});
    EXPECT_EQ(std::memcmp(drawn->pixels, expected->pixels, static_cast<size_t>(drawn->pitch) * kFrameH), 0);

    SDL_DestroyRenderer(reference);
    SDL_FreeSurface(expected);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(drawn);
    entry.pixels = nullptr;
    SDL_FreeSurface(picture);
}

namespace {

class TintedSprite : public testing_support::SpriteScreen {
  protected:
    void SetUp() override {
        SpriteScreen::SetUp();
        sprite_ = engine_->GetScenes().Find("Card")->GetComponent<SpriteRenderer>();
    }

    Color Middle() {
        engine_->Frame();
        return backend_->ReadFrame().At(kWidth / 2, kHeight / 2);
    }

    SpriteRenderer* sprite_ = nullptr;
};

}  // namespace

TEST_F(TintedSprite, ColourAndFadeShowOnTheFirstFrameAndOnceTheLookIsBaked) {
    Middle();
    Color plain = Middle();
    // A dark middle would let the scaled expectations below pass on an almost black frame.
    ASSERT_GT(plain.r + plain.g + plain.b, 0.5f);
    for (float scale : {1.0f, 1.5f}) {
        sprite_->GetTransform().localScale = {scale, scale, 1};
        sprite_->color = {1, 0.5f, 0.25f, 0.5f};
        // Frame 0 is the first one after the change of scale and colour, and frame 1 draws the
        // same look again; both must agree with the plain colour.
        for (int frame = 0; frame < 2; ++frame) {
            Color c = Middle();
            EXPECT_NEAR(c.r, plain.r * 0.5f, 2.5f / 255) << "scale " << scale << ", frame " << frame;
            // The factor is tint times alpha, 0.5 * 0.5 for green and 0.25 * 0.5 for blue. Nothing
            // is added for what lies behind the card, so it must be black there. The tolerance
            // allows two colour levels of rounding.
            EXPECT_NEAR(c.g, plain.g * 0.25f, 2.5f / 255) << "scale " << scale << ", frame " << frame;
            EXPECT_NEAR(c.b, plain.b * 0.125f, 2.5f / 255) << "scale " << scale << ", frame " << frame;
        }
        sprite_->color = {1, 1, 1, 1};
    }
}
