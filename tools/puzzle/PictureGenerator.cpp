// Paints the puzzle's pictures and board art procedurally and writes them as PNG files.
// Usage: picture_generator OUTPUT_DIR
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "Canvas.h"
#include "StoryPictures.h"

using namespace art;

namespace {

// Side of the square pictures in pixels. The painters also use literal coordinates laid out for
// 720, so changing this alone would not rescale them.
constexpr int S = 720;
constexpr float kPi = 3.14159265f;

// Builds a colour ramp over y. The stops need ascending positions and at least one entry, and y1
// must differ from y0; heights outside the range take the end colours. In SunsetLake, y 226 of 452
// gives t = 0.5, which lies between the stops 0.32 and 0.58, so u is about 0.69. The stops are
// captured by value because the returned function outlives the argument.
std::function<Rgba(float, float)> Vertical(std::vector<std::pair<float, Rgba>> stops, float y0, float y1) {
    return [=](float, float y) {
        float t = std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f);
        for (size_t i = 1; i < stops.size(); ++i)
            if (t <= stops[i].first) {
                // The lower bound avoids a division by zero when two neighbouring stops share a
                // position.
                float u = (t - stops[i - 1].first) / std::max(1e-6f, stops[i].first - stops[i - 1].first);
                return Mix(stops[i - 1].second, stops[i].second, u);
            }
        return stops.back().second;
    };
}

// Advances the generator it is given. A painter uses one generator throughout, so adding or
// removing a draw shifts the random details painted after it.
float Rand(std::mt19937& r, float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(r);
}

// Here base is the y of the ground, and y grows downwards. The trunk goes first, then four
// triangles, each 0.2 h lower and wider than the one before. Each is 0.38 h tall, so they overlap,
// and the last ends at 0.02 h above base, hiding most of the trunk.
void PineTree(Canvas& c, float x, float base, float h, Rgba colour) {
    float w = h * 0.42f;
    c.Rect(x - h * 0.03f, base - h * 0.12f, h * 0.06f, h * 0.14f, Mix(colour, Hex(0x000000), 0.3f));
    for (int i = 0; i < 4; ++i) {
        float top = base - h + i * h * 0.2f;
        float bw = w * (0.45f + 0.18f * i);
        c.Polygon({{x, top}, {x + bw, top + h * 0.38f}, {x - bw, top + h * 0.38f}}, colour);
    }
}

// The point (x, y) is the dip between the wings and s is half the span. The strokes share end
// points, so the outline has no gaps.
void Bird(Canvas& c, float x, float y, float s, Rgba colour) {
    c.Line({x - s, y - s * 0.3f}, {x - s * 0.45f, y - s * 0.55f}, s * 0.22f, colour);
    c.Line({x - s * 0.45f, y - s * 0.55f}, {x, y}, s * 0.22f, colour);
    c.Line({x, y}, {x + s * 0.45f, y - s * 0.55f}, s * 0.22f, colour);
    c.Line({x + s * 0.45f, y - s * 0.55f}, {x + s, y - s * 0.3f}, s * 0.22f, colour);
}

void Cloud(Canvas& c, float x, float y, float s, Rgba light, Rgba shade, std::mt19937& r) {
    for (int i = 0; i < 9; ++i) {
        float dx = Rand(r, -1.4f, 1.4f) * s, dy = Rand(r, -0.35f, 0.25f) * s;
        // Puffs shrink towards the sides of the cloud: at the largest offset, 1.4 s, the factor is
        // 1 - 1.4 / 2.2, about 0.36, so the radius stays positive.
        float rad = s * Rand(r, 0.45f, 0.8f) * (1 - std::abs(dx) / (2.2f * s));
        // The shaded circle sits a little lower and is slightly larger than the light one painted
        // over it, which leaves a darker rim under the puff.
        c.Circle({x + dx, y + dy + rad * 0.18f}, rad, shade);
        c.Circle({x + dx, y + dy}, rad * 0.94f, light);
    }
}

// --- 1. Sunset over a mountain lake ------------------------------------------------------------------
void SunsetLake(Canvas& c) {
    // The fixed seeds make a rerun paint the same scene. The steps run from back to front, since
    // later shapes cover earlier ones: sky, sun, clouds, ridges, water, then banks and boat.
    std::mt19937 r(11);
    Noise n(3);
    const float horizon = 452;
    c.Shade(Vertical({{0, Hex(0x241548)},
                      {0.32f, Hex(0x7B2F74)},
                      {0.58f, Hex(0xE8684A)},
                      {0.72f, Hex(0xFFB863)},
                      {1, Hex(0xFFE3A3)}},
                     0, horizon));
    c.Glow({440, 392}, 330, Hex(0xFFD08A, 0.55f), 1.6f);
    c.Glow({440, 392}, 120, Hex(0xFFF2D0, 0.8f), 1.2f);
    c.Circle({440, 392}, 50, Hex(0xFFF6DD));
    for (int i = 0; i < 14; ++i) {
        float y = Rand(r, 60, 300), x = Rand(r, -50, S + 50), w = Rand(r, 60, 200);
        // Height picks the tone: y runs from 60 to 300, so the mix goes from 0.2 for high clouds
        // to 1 for the lowest.
        Rgba tone = Mix(Hex(0xFF9E7A, 0.55f), Hex(0xB85C9E, 0.5f), y / 300);
        c.Ellipse({x, y}, w, Rand(r, 5, 11), tone);
        c.Ellipse({x + w * 0.25f, y - 4}, w * 0.6f, 4, Hex(0xFFD2A8, 0.35f));
    }
    for (int i = 0; i < 7; ++i)
        Bird(c, 70 + i * 34 + Rand(r, -10, 10), 120 + Rand(r, -30, 40), Rand(r, 8, 14), Hex(0x2A1230, 0.9f));
    // Makes a function that returns the y of a ridge line at x. The parameters are copied because
    // they are gone once ridge returns, while n lives as long as the painter and is referenced.
    // Noise of 0.35 gives exactly base and more noise rises above it: with base 398, amp 70 and
    // noise 0.6 the line is at 398 - 70 * 0.25 * 2.2 = 359.5.
    auto ridge = [&](float base, float amp, float scale, float seed) {
        return [=, &n](float x) { return base - amp * (n.Fbm(x / scale + seed, seed) - 0.35f) * 2.2f; };
    };
    // The three ridges come nearer in turn: base goes from 340 to 398 to 436, the amplitude falls
    // from 120 to 70 to 26, and the colours darken. The order lets each one overlap the ridge
    // behind it.
    auto far = ridge(340, 120, 160, 1.3f);
    c.Ground(far, horizon, Vertical({{0, Hex(0x8A4C86)}, {1, Hex(0xB8678A)}}, 200, horizon));
    auto mid = ridge(398, 70, 110, 4.7f);
    c.Ground(mid, horizon, Vertical({{0, Hex(0x5A2E6A)}, {1, Hex(0x7B3E72)}}, 320, horizon));
    auto nearHill = ridge(436, 26, 80, 9.1f);
    c.Ground(nearHill, horizon, Hex(0x3A1D4E));
    c.Shade(Vertical({{0, Hex(0xF6A56A)}, {0.25f, Hex(0xB4567A)}, {1, Hex(0x2A1540)}}, horizon, S), 0,
            static_cast<int>(horizon));
    // The sun's glitter on the water, centred on the same x, 440, as the sun. Its half width grows
    // from 40 at the horizon to about 187 at the bottom edge. Opacity falls to zero at that width,
    // and the sine of y, bent by noise, breaks the column into ripples.
    c.Shade(
        [&](float x, float y) {
            float d = std::abs(x - 440) / (40 + (y - horizon) * 0.55f);
            float ripple = 0.5f + 0.5f * std::sin(y * 0.9f + n.At(x / 30, y / 6) * 6);
            return Hex(0xFFE6B0, std::max(0.0f, 1 - d) * 0.75f * ripple);
        },
        0, static_cast<int>(horizon), S, S);
    c.Shade(
        [&](float x, float y) {
            // Reflects the middle ridge about the horizon: a crest at y 400 gives 400 + 52 * 2 =
            // 504, so the dark reflection there runs from 452 to 504. This needs the same mid
            // function that painted the ridge; other pixels get a fully transparent colour.
            float mirrored = mid(x) + (horizon - mid(x)) * 2;
            return y < mirrored && y > horizon ? Hex(0x3E1E50, 0.45f) : Hex(0, 0);
        },
        0, static_cast<int>(horizon), S, 560);
    for (int i = 0; i < 60; ++i) {
        // Streaks lengthen with distance below the horizon to suggest perspective: the factor is 6
        // / 180 at the top of the range and 258 / 180 at its end. The line width grows the same
        // way.
        float y = Rand(r, horizon + 6, S - 10), x = Rand(r, 0, S), w = Rand(r, 10, 50) * (y - horizon) / 180;
        c.Line({x - w, y}, {x + w, y}, 1.6f + (y - horizon) / 160, Hex(0xFFD6A6, 0.35f));
    }
    c.Polygon({{0, 590}, {120, 600}, {220, 640}, {300, 720}, {0, 720}}, Hex(0x1C0E26));
    c.Polygon({{720, 610}, {600, 630}, {540, 680}, {520, 720}, {720, 720}}, Hex(0x1C0E26));
    // The bases step down 9 pixels per tree here and up 8 in the next loop, following the slopes
    // of the two banks.
    for (int i = 0; i < 6; ++i)
        PineTree(c, 20 + i * 38 + Rand(r, -8, 8), 610 + i * 9, Rand(r, 120, 190), Hex(0x150A1E));
    for (int i = 0; i < 4; ++i)
        PineTree(c, 600 + i * 40 + Rand(r, -8, 8), 650 - i * 8, Rand(r, 110, 170), Hex(0x150A1E));
    // A little boat with a lantern on the water.
    c.Polygon({{330, 600}, {430, 600}, {415, 618}, {345, 618}}, Hex(0x24102C));
    c.Line({380, 600}, {380, 548}, 3, Hex(0x24102C));
    c.Glow({392, 560}, 26, Hex(0xFFD27A, 0.9f));
    c.Circle({392, 560}, 4, Hex(0xFFF0C0));
    c.Ellipse({380, 624}, 60, 4, Hex(0xFFD6A6, 0.3f));
}

// --- 2. A village under the moon ---------------------------------------------------------------------
void House(Canvas& c, float x, float base, float w, float h, Rgba wall, Rgba roof, std::mt19937& r,
           bool chimney) {
    // The wall stands on base and rises h above it. The narrow darker strip on the left gives the
    // house a shaded side.
    c.Rect(x, base - h, w, h, wall);
    c.Rect(x, base - h, w * 0.12f, h, Mix(wall, Hex(0x000000), 0.25f));
    // The roof overhangs the wall by a tenth of the width on both sides. The chimney comes after
    // it so that it shows in front.
    c.Polygon({{x - w * 0.1f, base - h}, {x + w * 0.5f, base - h - w * 0.55f}, {x + w * 1.1f, base - h}},
              roof);
    if (chimney)
        c.Rect(x + w * 0.68f, base - h - w * 0.5f, w * 0.12f, w * 0.3f, Mix(roof, Hex(0x000000), 0.2f));
    // One window column per full 28 pixels of width, but at least one. A width of 90 gives three,
    // centred at 0.2, 0.5 and 0.8 of the wall.
    int cols = std::max(1, static_cast<int>(w / 28));
    for (int i = 0; i < cols; ++i) {
        // A single column goes in the middle; without that case cols - 1 would be a zero divisor.
        // Subtracting 6 turns the centre into the left edge of the 12 pixel pane.
        float wx = x + w * (0.2f + 0.6f * (cols == 1 ? 0.5f : i / float(cols - 1))) - 6;
        bool lit = Rand(r, 0, 1) < 0.75f;
        Rgba glass = lit ? Hex(0xFFD36B) : Hex(0x1E2A44);
        // The halo is painted before the pane, so the glass and its bar stay crisp on top of it.
        if (lit)
            c.Glow({wx + 6, base - h * 0.55f}, 26, Hex(0xFFC857, 0.45f));
        c.Rect(wx, base - h * 0.55f - 8, 12, 16, glass);
        c.Line({wx + 6, base - h * 0.55f - 8}, {wx + 6, base - h * 0.55f + 8}, 1.5f, Hex(0x3A2A20));
    }
    c.Rect(x + w * 0.42f, base - h * 0.32f, w * 0.16f, h * 0.32f, Hex(0x4A2E1E));
}

void MoonlitVillage(Canvas& c) {
    std::mt19937 r(22);
    Noise n(7);
    c.Shade(Vertical({{0, Hex(0x070D26)}, {0.55f, Hex(0x1B3266)}, {1, Hex(0x4A6FA0)}}, 0, 470));
    for (int i = 0; i < 320; ++i) {
        float x = Rand(r, 0, S), y = Rand(r, 0, 380), b = Rand(r, 0.3f, 1);
        c.Circle({x, y}, Rand(r, 0.6f, 1.6f), Hex(0xFFFFFF, b));
        // The opacity doubles as brightness: b is drawn from 0.3 to 1, so about one star in ten
        // passes 0.93 and gets a halo.
        if (b > 0.93f)
            c.Glow({x, y}, 9, Hex(0xCFE3FF, 0.6f));
    }
    c.Shade([&](float x, float y) {
        // A soft diagonal band across the sky, centred on y = 90 + x / 4, which is 180 at x 360.
        // It fades as a bell curve: 60 pixels from the centre, about 0.37 of the strength is left.
        // The noise makes it patchy.
        float band = std::exp(-std::pow((y - 90 - x * 0.25f) / 60, 2.0f));
        return Hex(0x8FD3C8, 0.22f * band * n.Fbm(x / 90, y / 40));
    });
    c.Glow({560, 140}, 230, Hex(0xBFD4FF, 0.35f), 1.5f);
    c.Circle({560, 140}, 66, Hex(0xF5F1DC));
    // Offsets from the moon's centre and a radius for the spots. They all lie within the disc's
    // radius of 66, which new entries should respect too.
    for (auto [dx, dy, rr] : std::vector<std::tuple<float, float, float>>{
             {-20, -18, 14}, {22, 10, 10}, {-8, 28, 8}, {30, -25, 6}})
        c.Circle({560 + dx, 140 + dy}, rr, Hex(0xD9D3B8, 0.8f));
    auto hill = [&](float x) { return 400 - 60 * std::sin(x / 210 + 0.6f) - 25 * n.Fbm(x / 90, 2); };
    c.Ground(hill, S, Vertical({{0, Hex(0x1F3550)}, {1, Hex(0x0E1B2C)}}, 330, S));
    struct H {
        float x, w, h;
        uint32_t wall, roof;
        bool chimney;
    };
    const H houses[] = {{60, 90, 70, 0x7A8BA8, 0x5B2E3C, true},   {165, 70, 90, 0xA88F6A, 0x3E4E6E, false},
                        {250, 110, 80, 0x8E6F88, 0x2F3B55, true}, {385, 80, 100, 0x9BA48A, 0x6A3030, true},
                        {480, 95, 72, 0x6F7E9C, 0x4A2A3A, false}, {590, 85, 92, 0xA4866E, 0x2E4460, true}};
    // The ground line is taken at the middle of the house and lowered by 26, so the walls reach
    // into the slope and the downhill corner does not hang in the air. The shared generator
    // decides which windows are lit.
    for (const H& h : houses)
        House(c, h.x, hill(h.x + h.w / 2) + 26, h.w, h.h, Hex(h.wall), Hex(h.roof), r, h.chimney);
    // The chapel and its steeple.
    float cx = 330, cb = hill(330) - 40;
    c.Rect(cx - 14, cb - 150, 28, 150, Hex(0xC9C2B0));
    c.Polygon({{cx - 20, cb - 150}, {cx, cb - 215}, {cx + 20, cb - 150}}, Hex(0x2F3B55));
    c.Glow({cx, cb - 110}, 18, Hex(0xFFD36B, 0.6f));
    c.Circle({cx, cb - 110}, 6, Hex(0xFFE39A));
    for (int s = 0; s < 14; ++s) {
        // Dividing by 13 for 14 puffs makes t run from exactly 0 to 1. Over that range the smoke
        // climbs 120 pixels, drifts right, swells from radius 6 to 20 and fades out completely.
        float t = s / 13.0f;
        c.Circle({660 + t * 30 + std::sin(t * 6) * 8, hill(660) - 150 - t * 120}, 6 + t * 14,
                 Hex(0xB9C4D8, 0.25f * (1 - t)));
    }
    c.Polygon({{300, 720}, {420, 720}, {380, 600}, {350, 540}, {340, 540}, {352, 600}}, Hex(0x6B7A8F, 0.7f));
    for (int i = 0; i < 9; ++i) {
        float x = 20 + i * 36;
        // Posts drop 3 pixels from one to the next, 24 in all. The rails below fall by a similar
        // amount, 25 and 23 pixels, so they stay on the posts.
        c.Line({x, 610 + i * 3.0f}, {x, 560 + i * 3.0f}, 5, Hex(0x3B2A22));
    }
    c.Line({10, 575}, {330, 600}, 4, Hex(0x3B2A22));
    c.Line({10, 595}, {330, 618}, 4, Hex(0x3B2A22));
    for (auto [tx, ty, tr] : std::vector<std::tuple<float, float, float>>{
             {560, 600, 70}, {650, 560, 60}, {480, 640, 50}, {90, 470, 40}}) {
        // Trunk first, so the crown covers its top; the smaller, lighter circle up and to the left
        // gives the crown volume.
        c.Rect(tx - 6, ty, 12, 120, Hex(0x2A1C14));
        c.Circle({tx, ty}, tr, Hex(0x10291E));
        c.Circle({tx - tr * 0.3f, ty - tr * 0.3f}, tr * 0.6f, Hex(0x1A3A2A));
    }
    for (int i = 0; i < 26; ++i) {
        P p{Rand(r, 0, S), Rand(r, 500, 710)};
        c.Glow(p, 12, Hex(0xE9FF8A, 0.7f));
        c.Circle(p, 2, Hex(0xFBFFD0));
    }
}

// --- 3. A coral reef ---------------------------------------------------------------------------------
void Branch(Canvas& c, P a, float angle, float len, float width, Rgba colour, int depth, std::mt19937& r) {
    // Angles are in radians with y pointing down, so -kPi / 2 grows straight up.
    P b{a.x + std::cos(angle) * len, a.y + std::sin(angle) * len};
    c.Line(a, b, width, colour);
    // Recursion ends here with a pale tip, so depth must not start negative. Starting at 4 gives 1
    // + 2 + 4 + 8 + 16 = 31 segments and 16 tips, and the last segments are 0.78 to the fourth
    // power, about 0.37, of the first one's length.
    if (depth == 0) {
        c.Circle(b, width * 0.8f, Mix(colour, Hex(0xFFFFFF), 0.35f));
        return;
    }
    Branch(c, b, angle - Rand(r, 0.25f, 0.6f), len * 0.78f, width * 0.78f, colour, depth - 1, r);
    Branch(c, b, angle + Rand(r, 0.25f, 0.6f), len * 0.78f, width * 0.78f, colour, depth - 1, r);
}

void Fish(Canvas& c, P at, float s, Rgba body, Rgba fin, bool left, bool stripes) {
    // The sign of the facing direction. Horizontal offsets are multiplied by it, so one set of
    // shapes serves both ways: the tail lies at -d and the eye at +d.
    float d = left ? -1 : 1;
    c.Polygon({{at.x - d * s * 0.8f, at.y},
               {at.x - d * s * 1.35f, at.y - s * 0.45f},
               {at.x - d * s * 1.35f, at.y + s * 0.45f}},
              fin);
    // Painted over the tail so that the two join without a visible seam.
    c.Ellipse(at, s, s * 0.55f, body);
    c.Polygon({{at.x - d * s * 0.1f, at.y - s * 0.45f},
               {at.x - d * s * 0.5f, at.y - s * 0.85f},
               {at.x - d * s * 0.55f, at.y - s * 0.35f}},
              fin);
    if (stripes)
        for (float k : {-0.35f, 0.25f})
            c.Fill(
                at.x + d * k * s - s * 0.09f, at.y - s * 0.6f, at.x + d * k * s + s * 0.09f, at.y + s * 0.6f,
                [=](float x, float y) {
                    // Scaled coordinates turn the body ellipse into a unit circle. The 0.97 limit
                    // keeps the stripes just inside the body's outline, although their box is
                    // slightly taller than the body.
                    float u = (x - at.x) / s, v = (y - at.y) / (s * 0.55f);
                    return u * u + v * v <= 0.97f && std::abs(x - (at.x + d * k * s)) < s * 0.09f;
                },
                Hex(0xFFFFFF));
    c.Circle({at.x + d * s * 0.55f, at.y - s * 0.1f}, s * 0.12f, Hex(0xFFFFFF));
    c.Circle({at.x + d * s * 0.58f, at.y - s * 0.1f}, s * 0.06f, Hex(0x101820));
}

void CoralReef(Canvas& c) {
    std::mt19937 r(33);
    Noise n(5);
    c.Shade(Vertical({{0, Hex(0x57E1E0)}, {0.35f, Hex(0x1C8FBF)}, {0.8f, Hex(0x0B4F86)}, {1, Hex(0x083863)}},
                     0, S));
    c.Shade([&](float x, float y) {
        float caustic = n.Fbm(x / 40 + y / 200, y / 25);
        // Light patterns appear only in the top 60 rows and fade to nothing at row 60; below that
        // the colour is transparent.
        return Hex(0xFFFFFF, y < 60 ? 0.25f * caustic * (1 - y / 60) : 0);
    });
    for (int i = 0; i < 6; ++i) {
        float x = 60 + i * 120 + Rand(r, -30, 30);
        // A light shaft that leans right and widens from 40 pixels at the surface to 120 at the
        // bottom, fading to zero on the way. The sand is painted later and covers its lower end.
        c.Polygon({{x, 0}, {x + 40, 0}, {x + 180, S}, {x + 60, S}},
                  [=](float, float y) { return Hex(0xE6FFFF, 0.09f * (1 - y / S)); });
    }
    // The y of the sea floor at x. Weeds, corals and sponges take their footing from it too, so
    // changing it moves them along with the sand.
    auto sand = [&](float x) { return 590 - 40 * std::sin(x / 140) - 20 * n.Fbm(x / 60, 8); };
    c.Ground(sand, S, [&](float x, float y) {
        float t = n.Fbm(x / 12, y / 12);
        return Mix(Hex(0xE9D4A0), Hex(0xC7A873), t);
    });
    for (int i = 0; i < 5; ++i)
        c.Ellipse({Rand(r, 0, S), sand(0) + Rand(r, 10, 60)}, Rand(r, 30, 70), Rand(r, 16, 30),
                  Hex(0x5B5F6E));
    for (int i = 0; i < 7; ++i) {
        float x = 30 + i * 105 + Rand(r, -15, 15), base = sand(x) + 10;
        float h = Rand(r, 150, 260);
        Rgba green = Mix(Hex(0x2FA86A), Hex(0x1E7A4E), Rand(r, 0, 1));
        std::vector<P> left, right;
        for (int k = 0; k <= 20; ++k) {
            // Sway is multiplied by t, so the root stays put and the tip moves most; adding i to
            // the phase makes neighbours bend differently. The half width tapers from 11 at the
            // root to 2 at the tip.
            float t = k / 20.0f, sway = std::sin(t * 5 + i) * 18 * t, w = 9 * (1 - t) + 2;
            left.push_back({x + sway - w, base - t * h});
            right.push_back({x + sway + w, base - t * h});
        }
        // The right edge is appended from tip to root, so the outline goes up one side and down
        // the other. In its original order the polygon would cross itself.
        left.insert(left.end(), right.rbegin(), right.rend());
        c.Polygon(left, green);
    }
    const uint32_t corals[] = {0xFF6F91, 0xFF9F43, 0xB86BFF, 0xFF5E5E, 0xFFD166};
    for (int i = 0; i < 9; ++i) {
        float x = 20 + i * 85 + Rand(r, -20, 20);
        // Nine corals share five colours, so the palette repeats from the sixth. The stem points
        // up, give or take 0.2 radians.
        Branch(c, {x, sand(x) + 14}, -kPi / 2 + Rand(r, -0.2f, 0.2f), Rand(r, 40, 60), 11, Hex(corals[i % 5]),
               4, r);
    }
    for (int i = 0; i < 4; ++i) {
        P at{100 + i * 170 + Rand(r, -20, 20), sand(100 + i * 170) + 40};
        c.Circle(at, 34, Hex(0xE58E5A));
        // Translucent ovals with radii 30, 24, 18, 12 and 6 pile up, so the colour deepens towards
        // the middle.
        for (int k = 0; k < 5; ++k)
            c.Ellipse({at.x, at.y}, 30 - k * 6, 30 - k * 6, Hex(0xC26A3E, 0.35f));
    }
    // A sea turtle gliding across the middle.
    P t{370, 330};
    // Flippers and head come before the shell so that it covers where they join. The shell is two
    // ovals, the dark outer one showing as a rim of about 10 pixels, and the plates go on last.
    c.Ellipse({t.x - 80, t.y + 30}, 45, 14, Hex(0x6E8B3D), 0.6f);
    c.Ellipse({t.x + 60, t.y + 40}, 40, 13, Hex(0x6E8B3D), -0.5f);
    c.Ellipse({t.x - 60, t.y - 45}, 55, 16, Hex(0x6E8B3D), -0.7f);
    c.Ellipse({t.x + 70, t.y - 45}, 50, 15, Hex(0x6E8B3D), 0.7f);
    c.Ellipse({t.x + 110, t.y - 4}, 30, 22, Hex(0x7F9C4A));
    c.Circle({t.x + 122, t.y - 10}, 4, Hex(0x101010));
    c.Ellipse(t, 95, 68, Hex(0x5A4628));
    c.Ellipse(t, 84, 58, Hex(0x8A6B3A));
    for (auto [dx, dy] : std::vector<std::pair<float, float>>{
             {0, 0}, {-40, -22}, {40, -22}, {-40, 22}, {40, 22}, {0, -40}, {0, 40}})
        c.Ellipse({t.x + dx, t.y + dy}, 18, 13, Hex(0xB08A4C));
    const struct {
        float x, y, s;
        uint32_t body, fin;
        bool left, stripes;
    } fish[] = {{130, 160, 34, 0xFF7A1A, 0xF25C05, false, true},
                {600, 230, 30, 0xFFD23F, 0xF2B705, true, false},
                {560, 470, 26, 0xFF7A1A, 0xF25C05, true, true},
                {150, 450, 28, 0x3FA7FF, 0x1B6FD1, false, false},
                {640, 90, 22, 0xB86BFF, 0x8C3FE0, true, false}};
    for (auto& f : fish)
        Fish(c, {f.x, f.y}, f.s, Hex(f.body), Hex(f.fin), f.left, f.stripes);
    // A school of small fish scattered around one spot, all facing left.
    for (int i = 0; i < 18; ++i)
        Fish(c, {420 + Rand(r, -90, 120), 110 + Rand(r, -40, 40)}, 9, Hex(0x9FE8FF), Hex(0x5CC2E8), true,
             false);
    for (int i = 0; i < 40; ++i) {
        P b{Rand(r, 0, S), Rand(r, 0, 560)};
        float rr = Rand(r, 2, 7);
        c.Circle(b, rr, Hex(0xFFFFFF, 0.25f));
        c.Circle({b.x - rr * 0.3f, b.y - rr * 0.3f}, rr * 0.35f, Hex(0xFFFFFF, 0.7f));
    }
}

// --- 4. Balloons over a valley -----------------------------------------------------------------------
void Balloon(Canvas& c, P at, float s, std::vector<Rgba> bands) {
    // Tests a point in units of the balloon's radius. Above dy = 0.25 the shape is a circle;
    // below, it tapers in a straight line until dy = 1.35, where the factor has dropped from 1 to
    // 0.28. The square root is the circle's half width at 0.25, about 0.97, so the two parts meet
    // without a step.
    auto inside = [=](float x, float y) {
        float dx = (x - at.x) / s, dy = (y - at.y) / s;
        if (dy < 0.25f)
            return dx * dx + dy * dy <= 1;
        float half = 1.0f - (dy - 0.25f) / 1.1f * 0.72f;
        return dy <= 1.35f && std::abs(dx) <= half * std::sqrt(std::max(0.0f, 1 - 0.25f * 0.25f));
    };
    c.Fill(at.x - s, at.y - s, at.x + s, at.y + s * 1.4f, inside, [=](float x, float y) {
        float dx = (x - at.x) / s;
        // The arcsine treats dx as a position on a round surface, which makes stripes narrower
        // towards the sides. The clamp keeps its argument valid and the result below 1.
        float band = std::asin(std::clamp(dx, -0.999f, 0.999f)) / kPi + 0.5f;
        // The colours repeat twice across the front, so three colours give six stripes. In the
        // centre the index is 0.5 * 3 * 2 = 3, which wraps to the first colour. An empty list
        // would mean a modulo by zero.
        Rgba col = bands[static_cast<size_t>(band * bands.size() * 2) % bands.size()];
        // Brightest at dx = -0.35, where the cosine is 1, which matches the side of the highlight
        // painted below. The last term darkens the lower half.
        float shade = 0.75f + 0.25f * std::cos((dx + 0.35f) * 1.6f) - 0.12f * std::max(0.0f, (y - at.y) / s);
        return Rgba{col.r * shade, col.g * shade, col.b * shade, 1};
    });
    c.Ellipse({at.x - s * 0.35f, at.y - s * 0.45f}, s * 0.18f, s * 0.32f, Hex(0xFFFFFF, 0.25f), -0.4f);
    float by = at.y + s * 1.62f;
    // The ropes start at 1.33 s, just inside the envelope's lower edge at 1.35 s, and end on the
    // basket. The minimum width matters for small balloons: a radius of 26 would give only 0.78
    // pixels.
    c.Line({at.x - s * 0.28f, at.y + s * 1.33f}, {at.x - s * 0.16f, by}, std::max(1.0f, s * 0.03f),
           Hex(0x4A3626));
    c.Line({at.x + s * 0.28f, at.y + s * 1.33f}, {at.x + s * 0.16f, by}, std::max(1.0f, s * 0.03f),
           Hex(0x4A3626));
    c.Rect(at.x - s * 0.18f, by, s * 0.36f, s * 0.24f, Hex(0x8B5A2B));
    c.Rect(at.x - s * 0.18f, by, s * 0.36f, s * 0.05f, Hex(0x5E3A1A));
}

void BalloonValley(Canvas& c) {
    std::mt19937 r(44);
    Noise n(9);
    c.Shade(Vertical({{0, Hex(0x6FC3F7)}, {0.7f, Hex(0xBFE6FF)}, {1, Hex(0xF4E9D2)}}, 0, 430));
    Cloud(c, 130, 110, 38, Hex(0xFFFFFF), Hex(0xD8E9F5), r);
    Cloud(c, 520, 70, 30, Hex(0xFFFFFF), Hex(0xD8E9F5), r);
    Cloud(c, 380, 250, 26, Hex(0xFFFFFF, 0.9f), Hex(0xD8E9F5, 0.9f), r);
    Cloud(c, 650, 300, 22, Hex(0xFFFFFF, 0.85f), Hex(0xD8E9F5, 0.85f), r);
    auto mountains = [&](float x) { return 360 - 90 * (n.Fbm(x / 150, 3) - 0.3f) * 1.8f; };
    c.Ground(mountains, 460, Vertical({{0, Hex(0x9FB3D9)}, {1, Hex(0xC5D3EC)}}, 250, 440));
    const uint32_t fields[] = {0x8CC63F, 0xC9D94B, 0x5FA83A, 0xE4C95A, 0x77B255, 0xA7C957};
    for (int k = 0; k < 6; ++k) {
        // Fields are painted from far to near, with bases from 420 to 695 in steps of 55. Each
        // covers the lower part of those before it.
        float base = 420 + k * 55;
        auto top = [=, &n](float x) {
            return base - 30 * std::sin(x / (160 + k * 30) + k * 1.7f) - 12 * n.Fbm(x / 80, k);
        };
        c.Ground(top, S, [&, k](float x, float y) {
            // Furrows as slanted stripes whose period grows with k, so nearer fields show wider
            // rows. Where the sine exceeds 0.4 the colour is dimmed to 0.92.
            float stripe = std::sin((x + y * 1.8f) / (14 + k * 3)) > 0.4f ? 0.92f : 1.0f;
            Rgba f = Hex(fields[k]);
            float shade = stripe * (0.9f + 0.1f * n.At(x / 20, y / 20));
            return Rgba{f.r * shade, f.g * shade, f.b * shade, 1};
        });
        // Bushes sit on this field's upper edge and are painted before the next field, so nearer
        // ground can hide them.
        for (int h = 0; h < 5; ++h) {
            float x = Rand(r, 0, S);
            c.Circle({x, top(x) + 4}, Rand(r, 7, 13), Hex(0x2E6B2E));
        }
    }
    c.Shade([&](float x, float y) {
        // The river starts at y 460 and winds to the right as it comes closer. Its half width
        // grows from 6 there to about 37 at the bottom edge. It must follow the fields, or they
        // would paint over it.
        float centre = 470 + (y - 460) * 0.9f + 40 * std::sin(y / 50);
        float w = 6 + (y - 460) * 0.12f;
        return y > 460 && std::abs(x - centre) < w ? Hex(0x6FB7E0, 0.9f) : Hex(0, 0);
    });
    c.Rect(150, 560, 70, 50, Hex(0xB83A2E));
    c.Polygon({{142, 560}, {185, 525}, {228, 560}}, Hex(0x6B2A22));
    c.Rect(176, 585, 18, 25, Hex(0xF2E2C4));
    Balloon(c, {210, 215}, 78, {Hex(0xE63946), Hex(0xF1FAEE), Hex(0xFFB703)});
    Balloon(c, {500, 330}, 58, {Hex(0x3A86FF), Hex(0xFFBE0B), Hex(0x8338EC)});
    Balloon(c, {610, 150}, 36, {Hex(0x06D6A0), Hex(0xEF476F)});
    Balloon(c, {380, 110}, 26, {Hex(0xFF8500), Hex(0x023E8A)});
    Balloon(c, {90, 390}, 30, {Hex(0x9B5DE5), Hex(0xF15BB5), Hex(0xFEE440)});
    for (int i = 0; i < 4; ++i)
        Bird(c, 560 + i * 22, 420 + (i % 2) * 10, 7, Hex(0x2B2B3A));
}

// --- 5. A lighthouse at dusk -------------------------------------------------------------------------
void LighthouseCove(Canvas& c) {
    std::mt19937 r(55);
    Noise n(13);
    const float horizon = 400;
    c.Shade(Vertical({{0, Hex(0x16214A)}, {0.45f, Hex(0x5B4B8A)}, {0.8f, Hex(0xE08E79)}, {1, Hex(0xF9C784)}},
                     0, horizon));
    for (int i = 0; i < 70; ++i)
        c.Circle({Rand(r, 0, S), Rand(r, 0, 150)}, Rand(r, 0.6f, 1.5f), Hex(0xFFFFFF, Rand(r, 0.3f, 0.9f)));
    c.Glow({180, horizon}, 260, Hex(0xFFD29A, 0.5f), 1.4f);
    c.Polygon({{536, 246}, {0, 120}, {0, 330}},
              [](float x, float) { return Hex(0xFFF3B0, 0.28f * (x / 536)); });
    c.Shade(Vertical({{0, Hex(0x3E6E8E)}, {0.3f, Hex(0x1F4A6B)}, {1, Hex(0x0B2340)}}, horizon, S), 0,
            static_cast<int>(horizon));
    c.Shade(
        [&](float x, float y) {
            // The column is centred on x 180, like the glow on the horizon, and widens towards the
            // viewer. The area stops at x 460, as the right side belongs to the cliff.
            float d = std::abs(x - 180) / (30 + (y - horizon) * 0.7f);
            float wave = 0.5f + 0.5f * std::sin(y * 0.7f + n.At(x / 25, y / 5) * 5);
            return Hex(0xFFD9A0, std::max(0.0f, 1 - d) * 0.5f * wave);
        },
        0, static_cast<int>(horizon), 460, S);
    for (int i = 0; i < 90; ++i) {
        float y = Rand(r, horizon + 8, S), x = Rand(r, 0, 480),
              w = Rand(r, 8, 30) * (0.4f + (y - horizon) / 200);
        // Two strokes form a small crest with its peak at x. The size factor grows from 0.44 just
        // below the horizon to 2 at the bottom edge.
        c.Line({x - w, y}, {x, y - w * 0.25f}, 2, Hex(0xA9D6E5, 0.35f));
        c.Line({x, y - w * 0.25f}, {x + w, y}, 2, Hex(0xA9D6E5, 0.35f));
    }
    std::vector<P> cliff{{720, 250}, {640, 262}, {580, 300}, {540, 330}, {500, 420},
                         {470, 520}, {430, 600}, {400, 720}, {720, 720}};
    c.Polygon(cliff, [&](float x, float y) {
        // Rock layers follow the sine of y, and the noise bends them so that they are not
        // straight. The mix stops at 0.6, which keeps the contrast low.
        float strata = 0.5f + 0.5f * std::sin(y / 9 + n.At(x / 40, y / 40) * 4);
        return Mix(Hex(0x5A4A46), Hex(0x7A6660), strata * 0.6f);
    });
    c.Polygon({{720, 250}, {640, 262}, {580, 300}, {560, 318}, {600, 300}, {660, 284}, {720, 280}},
              Hex(0x4E8C3A));
    for (int i = 0; i < 30; ++i) {
        float x = Rand(r, 570, 720), y = 270 + (720 - x) * 0.0f + Rand(r, -6, 10);
        c.Line({x, y}, {x + Rand(r, -4, 4), y - Rand(r, 6, 14)}, 2, Hex(0x6DBE45));
    }
    // The tower: tapering, red and white bands, a glowing lantern room.
    float tx = 620, base = 275, top = 70;
    // Half the tower's width at height y: 34 at the base, tapering evenly to 22 at the top. Both
    // the outline and the shading use it.
    auto halfWidth = [&](float y) { return 34 - (base - y) / (base - top) * 12; };
    c.Fill(
        tx - 40, top, tx + 40, base, [&](float x, float y) { return std::abs(x - tx) <= halfWidth(y); },
        [&](float x, float y) {
            // Bands are 34 pixels high, counted up from the base, so the lowest is red and the odd
            // ones are white.
            Rgba band = static_cast<int>((base - y) / 34) % 2 ? Hex(0xF4F1EA) : Hex(0xC0392B);
            // Brightness falls evenly from 1 at the left edge to 0.8 at the right, measured across
            // the tower's width at that height, which makes it look round.
            float shade = 0.8f + 0.2f * (1 - (x - tx + halfWidth(y)) / (2 * halfWidth(y)));
            return Rgba{band.r * shade, band.g * shade, band.b * shade, 1};
        });
    c.Rect(tx - 30, top - 6, 60, 8, Hex(0x2B2B2B));
    // The glow comes before the lantern room, so the bright glass, bars and roof stay sharp in
    // front of it.
    c.Glow({tx, top - 28}, 90, Hex(0xFFF3B0, 0.7f));
    c.Rect(tx - 18, top - 46, 36, 40, Hex(0xFFE9A0));
    for (float k : {-9.0f, 0.0f, 9.0f})
        c.Line({tx + k, top - 46}, {tx + k, top - 6}, 2, Hex(0x3A3A3A));
    c.Polygon({{tx - 24, top - 46}, {tx, top - 72}, {tx + 24, top - 46}}, Hex(0x8E2A22));
    c.Line({tx, top - 72}, {tx, top - 84}, 3, Hex(0x2B2B2B));
    c.Rect(tx - 10, base - 30, 20, 30, Hex(0x3B2A20));
    for (auto [x, y, s] :
         std::vector<std::tuple<float, float, float>>{{90, 600, 60}, {230, 660, 45}, {330, 560, 30}}) {
        c.Ellipse({x, y}, s, s * 0.55f, Hex(0x2F2A33));
        c.Ellipse({x - s * 0.2f, y - s * 0.2f}, s * 0.6f, s * 0.25f, Hex(0x4A4350));
        // Foam at the foot of the rock, painted last so that it overlaps the stone.
        c.Ellipse({x, y + s * 0.45f}, s * 1.3f, s * 0.18f, Hex(0xE8F6FF, 0.6f));
    }
    c.Polygon({{260, 455}, {340, 455}, {330, 470}, {270, 470}}, Hex(0x3B2A20));
    c.Polygon({{300, 452}, {300, 380}, {340, 448}}, Hex(0xF4EDE0));
    c.Polygon({{296, 452}, {296, 395}, {268, 448}}, Hex(0xE5D9C3));
    c.Line({298, 455}, {298, 375}, 2, Hex(0x3B2A20));
    for (int i = 0; i < 5; ++i)
        Bird(c, 300 + i * 45 + Rand(r, -10, 10), 190 + Rand(r, -40, 40), Rand(r, 9, 14), Hex(0xF7F3E8, 0.9f));
}

// --- 6. Sky lanterns over a temple river -------------------------------------------------------------
void Lantern(Canvas& c, P at, float s, float glow) {
    // The glow argument scales this halo only; the body and the flame keep their strength.
    c.Glow(at, s * 3.2f, Hex(0xFFB347, 0.35f * glow));
    c.Polygon({{at.x - s * 0.55f, at.y - s * 0.7f},
               {at.x + s * 0.55f, at.y - s * 0.7f},
               {at.x + s * 0.42f, at.y + s * 0.7f},
               {at.x - s * 0.42f, at.y + s * 0.7f}},
              [=](float, float y) {
                  // Runs from 0 at the top edge to 1 at the bottom, so the paper turns from orange
                  // to pale yellow next to the flame.
                  float t = (y - at.y + s * 0.7f) / (1.4f * s);
                  return Mix(Hex(0xFF8C3A), Hex(0xFFE08A), t);
              });
    c.Ellipse({at.x, at.y - s * 0.7f}, s * 0.55f, s * 0.16f, Hex(0xE0662A));
    c.Glow({at.x, at.y + s * 0.5f}, s * 0.5f, Hex(0xFFF5C8, 0.9f));
}

void TempleRoof(Canvas& c, float cx, float y, float w, float h, Rgba roof, Rgba trim) {
    // Here y is the line of the eaves, w is half their width, and the flat top lies h higher at
    // 0.55 of that width. The last two strokes are the upturned tips beyond the eaves.
    c.Polygon({{cx - w, y}, {cx - w * 0.55f, y - h}, {cx + w * 0.55f, y - h}, {cx + w, y}}, roof);
    c.Line({cx - w, y}, {cx - w * 0.55f, y - h}, 3, trim);
    c.Line({cx + w, y}, {cx + w * 0.55f, y - h}, 3, trim);
    c.Line({cx - w * 1.05f, y}, {cx - w * 1.18f, y - h * 0.45f}, 3, trim);
    c.Line({cx + w * 1.05f, y}, {cx + w * 1.18f, y - h * 0.45f}, 3, trim);
}

void LanternFestival(Canvas& c) {
    std::mt19937 r(66);
    Noise n(17);
    const float shore = 470;
    c.Shade(Vertical({{0, Hex(0x0E0A28)}, {0.6f, Hex(0x2C1A55)}, {1, Hex(0x6A3A6E)}}, 0, shore));
    for (int i = 0; i < 120; ++i)
        c.Circle({Rand(r, 0, S), Rand(r, 0, 300)}, Rand(r, 0.5f, 1.3f), Hex(0xFFFFFF, Rand(r, 0.2f, 0.8f)));
    c.Glow({360, shore}, 360, Hex(0xFF9A5A, 0.25f), 1.3f);
    Rgba silhouette = Hex(0x1A0F2E), gold = Hex(0xE8B04B);
    c.Rect(0, 400, S, 70, silhouette);
    for (auto [x, w] : std::vector<std::pair<float, float>>{{120, 90}, {600, 80}}) {
        c.Rect(x - w * 0.6f, 330, w * 1.2f, 70, silhouette);
        // Tiers are stacked by hand: the second roof's y, 295, is the first one's 335 minus its
        // height of 40. The main hall does the same with 305, 255 and 211. Changing a height means
        // moving the tiers above it.
        TempleRoof(c, x, 335, w * 0.8f, 40, silhouette, gold);
        TempleRoof(c, x, 295, w * 0.6f, 34, silhouette, gold);
    }
    float cx = 360;
    c.Rect(cx - 120, 300, 240, 100, silhouette);
    TempleRoof(c, cx, 305, 150, 50, silhouette, gold);
    TempleRoof(c, cx, 255, 115, 44, silhouette, gold);
    TempleRoof(c, cx, 211, 80, 38, silhouette, gold);
    for (int i = 0; i < 5; ++i) {
        float x = cx - 90 + i * 45;
        c.Rect(x - 7, 330, 14, 60, Hex(0xFFB55A, 0.8f));
        c.Glow({x, 360}, 26, Hex(0xFFB55A, 0.5f));
    }
    // The chedi: a bell on a base, rising to a spire.
    float sx = 250;
    c.Fill(
        sx - 45, 140, sx + 45, 300,
        [=](float x, float y) {
            // Runs from 0 at the ground to 1 at the top. The half width is 45 for the lowest
            // fifth, narrows to about 28 at 0.55, then continues from 26 down to a point.
            float t = (300 - y) / 160;
            float w = t < 0.2f    ? 45
                      : t < 0.55f ? 45 * (1 - (t - 0.2f) * 1.1f)
                                  : 26 * (1 - (t - 0.55f) / 0.45f);
            return std::abs(x - sx) <= w;
        },
        silhouette);
    c.Line({sx, 140}, {sx, 95}, 4, gold);
    for (int i = 0; i < 3; ++i) {
        float x = 40 + i * 60;
        c.Line({x, 470}, {x + 20, 300 - i * 20.0f}, 7, Hex(0x120A20));
        for (int k = 0; k < 7; ++k) {
            float a = k / 7.0f * kPi * 2;
            // Seven fronds spread evenly around a flattened circle at the top of the trunk. The
            // angle also turns the ellipse, so the fronds fan out.
            c.Ellipse({x + 20 + std::cos(a) * 30, 300 - i * 20 + std::sin(a) * 12}, 36, 7, Hex(0x120A20), a);
        }
    }
    c.Shade(Vertical({{0, Hex(0x3A2050)}, {1, Hex(0x0C0818)}}, shore, S), 0, static_cast<int>(shore));
    std::vector<std::pair<P, float>> lanterns;
    for (int i = 0; i < 34; ++i) {
        float y = Rand(r, 20, 430);
        // Lanterns lower in the sky are larger, as if nearer: close to y 20 the size is under 7,
        // while at 430 it lies between 15.6 and 25.2.
        float s = 6 + (y / 430) * 16 * Rand(r, 0.6f, 1.2f);
        lanterns.push_back({{Rand(r, 10, S - 10), y}, s});
    }
    // Smaller lanterns first, so that the larger ones overlap them.
    std::sort(lanterns.begin(), lanterns.end(), [](auto& a, auto& b) { return a.second < b.second; });
    for (auto& [p, s] : lanterns)
        Lantern(c, p, s, 1);
    for (auto& [p, s] : lanterns) {
        // The reflection's distance below the shore is 0.55 of the lantern's height above it,
        // which fits the sky into the narrower strip of water. A lantern at y 430 is mirrored at
        // 492, one at y 20 at 717.5.
        float ry = shore + (shore - p.y) * 0.55f;
        if (ry > S)
            continue;
        c.Shade(
            [&, p = p, s = s, ry](float x, float y) {
                float d = std::abs(x - p.x) / (s * 0.8f);
                float wave = 0.5f + 0.5f * std::sin(y * 0.8f + n.At(x / 20, y / 5) * 4);
                // Fades above and below ry. At 6 s, where the painted area ends, about 0.003 is
                // left, so the cut does not show.
                float fall = std::exp(-std::pow((y - ry) / (s * 2.5f), 2.0f));
                return Hex(0xFFB347, std::max(0.0f, 1 - d) * 0.5f * wave * fall);
            },
            static_cast<int>(p.x - s), static_cast<int>(ry - s * 6), static_cast<int>(p.x + s) + 1,
            static_cast<int>(ry + s * 6));
    }
    for (int i = 0; i < 6; ++i) {
        P k{60 + i * 115 + Rand(r, -20, 20), 560 + Rand(r, -20, 120)};
        c.Ellipse({k.x, k.y + 6}, 34, 9, Hex(0x2F6B3A));
        for (int p = 0; p < 6; ++p) {
            // Six petals from -kPi to 0 fan over the upper half. Adding kPi / 2 turns the long
            // axis outwards: at a = -kPi / 2 the rotation is zero and the petal stands upright.
            float a = -kPi + p * kPi / 5;
            c.Ellipse({k.x + std::cos(a) * 16, k.y - 6 + std::sin(a) * 8}, 9, 18, Hex(0xF7A8C4), a + kPi / 2);
        }
        c.Rect(k.x - 2, k.y - 24, 4, 14, Hex(0xFFF1D6));
        c.Glow({k.x, k.y - 28}, 22, Hex(0xFFD27A, 0.8f));
        c.Ellipse({k.x, k.y + 16}, 50, 5, Hex(0xFFD27A, 0.25f));
    }
}

// --- board art ---------------------------------------------------------------------------------------
float RoundedBoxDistance(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    // Signed distance to a rounded box: negative inside, zero on the edge, positive outside. hw
    // and hh are half sizes including the corners, and radius should not exceed them. For the 100
    // pixel slot, with half size 48 and radius 10, the centre gives -48 and the middle of the
    // right border gives 12 - 10 = 2.
    float qx = std::abs(x - cx) - (hw - radius), qy = std::abs(y - cy) - (hh - radius);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

void SlotFrame(Canvas& c) {
    // Serves as the centre and half size in both directions, so the canvas must be square.
    float h = c.W() / 2.0f;
    c.Fill(
        0, 0, c.W(), c.H(),
        [&](float x, float y) { return RoundedBoxDistance(x, y, h, h, h - 2, h - 2, 10) <= 0; },
        [&](float x, float y) {
            // Negated, the distance is the depth inside the edge: the outer 3.5 pixels form the
            // frame and the rest is nearly transparent.
            float d = -RoundedBoxDistance(x, y, h, h, h - 2, h - 2, 10);
            return d < 3.5f ? Hex(0xFFFFFF, 0.55f) : Hex(0xFFFFFF, 0.07f);
        });
}

void Highlight(Canvas& c) {
    float h = c.W() / 2.0f;
    c.Shade([&](float x, float y) {
        float d = RoundedBoxDistance(x, y, h, h, h - 8, h - 8, 12);
        // Outside the box, the light falls from 0.6 to zero over 8 pixels. The box is inset by 8
        // as well, so it fades out right at the middle of the image's sides.
        float a = d <= 0 ? 0.85f : std::max(0.0f, 1 - d / 8) * 0.6f;
        return Hex(0xFFF4C2, a);
    });
}

void Shadow(Canvas& c, float inset, float softness, float alpha) {
    float h = c.W() / 2.0f;
    c.Shade([&](float x, float y) {
        float d = RoundedBoxDistance(x, y, h, h, h - inset, h - inset, 14);
        // Squaring a softens the tail: halfway through the fade only a quarter of the opacity is
        // left. With inset and softness both 22, as for the piece shadow, it reaches zero at the
        // middle of the image's sides.
        float a = d <= 0 ? 1 : std::max(0.0f, 1 - d / softness);
        return Hex(0x000000, alpha * a * a);
    });
}

void Panel(Canvas& c, Rgba fill, Rgba border, float radius) {
    // Width and height are handled separately, so unlike the slot this also works for oblong
    // images such as the tray.
    float hw = c.W() / 2.0f, hh = c.H() / 2.0f;
    c.Fill(
        0, 0, c.W(), c.H(),
        [&](float x, float y) { return RoundedBoxDistance(x, y, hw, hh, hw - 1, hh - 1, radius) <= 0; },
        [&](float x, float y) {
            float d = -RoundedBoxDistance(x, y, hw, hh, hw - 1, hh - 1, radius);
            return d < 3 ? border : fill;
        });
}

void Backdrop(Canvas& c) {
    std::mt19937 r(77);
    c.Shade(Vertical({{0, Hex(0x2A1B4A)}, {0.5f, Hex(0x3B2A63)}, {1, Hex(0x1A2A4A)}}, 0,
                     static_cast<float>(c.H())));
    for (int i = 0; i < 40; ++i) {
        P p{Rand(r, 0, static_cast<float>(c.W())), Rand(r, 0, static_cast<float>(c.H()))};
        c.Glow(p, Rand(r, 20, 90), Hex(i % 2 ? 0xFFB3D1 : 0x9AD0FF, Rand(r, 0.04f, 0.12f)));
    }
}

void Arrow(Canvas& c, bool left) {
    float s = static_cast<float>(c.W());
    // Mirrors the chevron: the tip moves to the side of d and both strokes end there.
    float d = left ? -1 : 1;
    P tip{s / 2 + d * s * 0.16f, s / 2};
    c.Circle({s / 2, s / 2}, s / 2 - 2, Hex(0x000000, 0.35f));
    c.Line({s / 2 - d * s * 0.1f, s * 0.28f}, tip, s * 0.1f, Hex(0xFFFFFF));
    c.Line({s / 2 - d * s * 0.1f, s * 0.72f}, tip, s * 0.1f, Hex(0xFFFFFF));
}

bool Save(const Canvas& c, const std::filesystem::path& file) {
    std::vector<uint8_t> bytes = c.Bytes();
    // The surface uses the pixels in place, so bytes must stay alive until the PNG is written;
    // freeing the surface does not free them. On little-endian machines this format means the byte
    // order red, green, blue, alpha.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), c.W(), c.H(), 32, c.W() * 4,
                                                        SDL_PIXELFORMAT_ABGR8888);
    if (!s)
        return false;
    bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    if (ok)
        std::printf("%s\n", file.string().c_str());
    return ok;
}

}  // namespace

// Returns 2 for wrong usage, 1 if at least one image could not be saved and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    std::filesystem::path out = argv[1];
    // Both directories must exist before the first save, as writing a PNG does not create them.
    std::filesystem::create_directories(out / "pictures");
    std::filesystem::create_directories(out / "board");
    const std::vector<std::pair<const char*, void (*)(Canvas&)>> pictures = {
        {"sunset_lake", SunsetLake},         {"moonlit_village", MoonlitVillage},
        {"coral_reef", CoralReef},           {"balloon_valley", BalloonValley},
        {"lighthouse_cove", LighthouseCove}, {"lantern_festival", LanternFestival}};
    bool ok = true;
    for (auto& [name, paint] : pictures) {
        Canvas c(S, S);
        paint(c);
        // Save stands to the left of && so that it still runs after an earlier failure; the other
        // way round, one failed file would skip the rest.
        ok = Save(c, out / "pictures" / (std::string(name) + ".png")) && ok;
    }
    for (const story::Theme& theme : story::Themes()) {
        // Restarts for each theme, so the seeds count up from 11 through the lights, and the same
        // light gets the same seed in every theme.
        unsigned seed = 11;
        for (const story::Light& light : story::Lights()) {
            Canvas c(S, S);
            theme.paint(c, light, seed++);
            ok = Save(c, out / "pictures" / (std::string(theme.name) + "_" + light.name + ".png")) && ok;
        }
    }
    // Paints one board image and saves it. It captures ok by reference, so a failure here also
    // reaches the exit code.
    auto board = [&](const char* name, int w, int h, const std::function<void(Canvas&)>& paint) {
        Canvas c(w, h);
        paint(c);
        ok = Save(c, out / "board" / name) && ok;
    };
    board("slot.png", 100, 100, SlotFrame);
    board("highlight.png", 100, 100, Highlight);
    board("piece_shadow.png", 280, 280, [](Canvas& c) { Shadow(c, 22, 22, 0.55f); });
    board("picture_shadow.png", 840, 840, [](Canvas& c) { Shadow(c, 40, 60, 0.6f); });
    board("board_back.png", 540, 540,
          [](Canvas& c) { Panel(c, Hex(0x140C28, 0.55f), Hex(0xFFFFFF, 0.35f), 26); });
    board("tray.png", 540, 260, [](Canvas& c) { Panel(c, Hex(0xFFFFFF, 0.08f), Hex(0xFFFFFF, 0.2f), 30); });
    board("backdrop.png", 1080, 1280, Backdrop);
    board("arrow_left.png", 96, 96, [](Canvas& c) { Arrow(c, true); });
    board("arrow_right.png", 96, 96, [](Canvas& c) { Arrow(c, false); });
    return ok ? 0 : 1;
}
