/*
 * Paints a scene on a square canvas, from back to front, from a light and a seed. Themes() pairs
 * names with painters that share one signature, and Lights() holds the palettes that any painter
 * can take. A painter seeds its own generator, lays the sky first, then the land or street and the
 * figures, and ends with the rain. The seed works in two ways: arithmetic on it picks sides,
 * counts and colours, while the generator, passed by reference through the helpers, scatters the
 * details. Because the helpers share that generator, the order of calls shapes the picture as well
 * as the layering.
 */
#pragma once

// The story's pictures: Velbrin's harbour, the lighthouse, the band and the festival, each painted at six
// times of day. A scene takes its colours from the time of day and its layout from its own seed, so that the
// six pictures of a theme differ in light and in what stands where.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Canvas.h"

namespace story {

using art::Canvas;
using art::Hex;
using art::Mix;
using art::P;
using art::Rgba;
using art::WithAlpha;

// Side of the picture in pixels, with y growing downwards. Many positions below are plain numbers
// chosen for 720, such as the lamp at 640 or the street's centre at 360, so changing this alone
// would pull the scenes apart.
constexpr float kSize = 720;

/// The light of one time of day.
struct Light {
    // A label only; the painters here choose by the flags and by the alpha of the window colour,
    // not by this text.
    const char* name;
    Rgba skyTop, skyMid, skyLow;
    Rgba seaTop, seaLow;
    /// Sun or moon, and where it stands (0..1 of the width; pixels from the top).
    Rgba orb;
    float orbX, orbY, orbSize;
    /// Far land, near shapes, lit windows (alpha 0: unlit).
    Rgba far, near, window;
    // Stars also keep the gulls away in the harbour and at the lighthouse. Rain also makes the
    // clouds more numerous, larger and darker, and raises the harbour boats' sails.
    bool stars, rain;
};

// The list is built on the first call and shared afterwards, so references to its entries stay
// good for the whole run. The window alpha doubles as a measure of darkness: above 0.5 the quay
// lamp burns, above 0.7 come the lighthouse beam, the fireworks and the glowing lanterns. Dawn, at
// 0.6, therefore has a lit lamp but no beam; a new entry must pick its alpha with both limits in
// mind.
inline const std::vector<Light>& Lights() {
    static const std::vector<Light> lights = {
        {"dawn", Hex(0x3B4A7A), Hex(0xC98AA5), Hex(0xFFD2A1), Hex(0x8FA3C8), Hex(0x2E3F6B), Hex(0xFFF0C8),
         0.25f, 380, 46, Hex(0x6E6390), Hex(0x2F2B48), Hex(0xFFE3A0, 0.6f), false, false},
        {"noon", Hex(0x3C8DD8), Hex(0x7CC0EE), Hex(0xD7EEF8), Hex(0x3FA0C8), Hex(0x155A86), Hex(0xFFFBE6),
         0.75f, 110, 40, Hex(0x7FA7B8), Hex(0x35505E), Hex(0xFFFFFF, 0), false, false},
        {"sunset", Hex(0x4A2A6A), Hex(0xD2577A), Hex(0xFFB65C), Hex(0xC7687A), Hex(0x3A2150), Hex(0xFFE08A),
         0.62f, 395, 58, Hex(0x7A3F6E), Hex(0x2A1530), Hex(0xFFD27A, 0.8f), false, false},
        {"dusk", Hex(0x1C1F4A), Hex(0x51407E), Hex(0xE58F7B), Hex(0x544A86), Hex(0x141A3C), Hex(0xFFE9C4),
         0.2f, 150, 22, Hex(0x3E3868), Hex(0x171433), Hex(0xFFCB6B, 0.95f), true, false},
        {"night", Hex(0x060A1E), Hex(0x142250), Hex(0x2D3F78), Hex(0x1D2C5C), Hex(0x050A1C), Hex(0xF4F1DE),
         0.78f, 120, 34, Hex(0x1B2347), Hex(0x080B1C), Hex(0xFFC15E, 1), true, false},
        {"storm", Hex(0x2B3240), Hex(0x56606F), Hex(0x8A8F94), Hex(0x4C5A66), Hex(0x1E2A33),
         Hex(0xDDE3E8, 0.5f), 0.5f, 90, 50, Hex(0x49525C), Hex(0x1F252C), Hex(0xFFD58A, 0.85f), false, true},
    };
    return lights;
}

// Needs a <= b. Each call moves the shared generator on, so adding or dropping one draw changes
// everything scattered after it.
inline float Rand(std::mt19937& r, float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(r);
}

// Blends three colours, with b reached at 55% of the way from y0 to y1 and c at the end. From 0 to
// 330, b falls at y = 181.5. Values outside the range are clamped to the end colours; y0 and y1
// must differ, since their distance is a divisor.
inline Rgba Vertical(float y, float y0, float y1, Rgba a, Rgba b, Rgba c) {
    float t = std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f);
    return t < 0.55f ? Mix(a, b, t / 0.55f) : Mix(b, c, (t - 0.55f) / 0.45f);
}

/// Sky with its orb, stars and clouds, down to the horizon.
inline void Sky(Canvas& c, const Light& l, float horizon, std::mt19937& r) {
    c.Shade([&](float, float y) { return Vertical(y, 0, horizon, l.skyTop, l.skyMid, l.skyLow); }, 0, 0, -1,
            static_cast<int>(horizon) + 1);
    // Stars keep to the upper 70% of the sky, down to y = 210 for a horizon of 300. They come
    // before the orb and the clouds so that both can cover them.
    if (l.stars)
        for (int i = 0; i < 90; ++i)
            c.Circle({Rand(r, 0, kSize), Rand(r, 0, horizon * 0.7f)}, Rand(r, 0.5f, 1.6f),
                     Hex(0xFFFFFF, Rand(r, 0.3f, 0.9f)));
    // Only x is a fraction of the width: 0.25 becomes 180, while orbY is already in pixels. The
    // glow's strength is scaled by the orb's own alpha, so the storm's half-transparent orb gets
    // 0.35 * 0.5 = 0.175.
    P orb{l.orbX * kSize, l.orbY};
    c.Glow(orb, l.orbSize * 4, WithAlpha(l.orb, 0.35f * l.orb.a), 1.6f);
    c.Circle(orb, l.orbSize, l.orb);
    int clouds = l.rain ? 14 : 5;
    for (int i = 0; i < clouds; ++i) {
        float x = Rand(r, -60, kSize + 60), y = Rand(r, 30, horizon * (l.rain ? 0.8f : 0.55f));
        float w = Rand(r, 70, 170) * (l.rain ? 1.6f : 1);
        Rgba shade = l.rain ? Mix(l.skyMid, Hex(0x1A1E26), 0.5f) : Mix(l.skyMid, Hex(0xFFFFFF), 0.35f);
        // Four flat puffs side by side make one cloud. For w = 100 their centres lie at -45, -15,
        // 15 and 45 from x, each moved up or down by at most 6 pixels.
        for (int k = 0; k < 4; ++k)
            c.Ellipse({x + (k - 1.5f) * w * 0.3f, y + Rand(r, -6, 6)}, w * 0.32f, w * 0.12f,
                      WithAlpha(shade, l.rain ? 0.8f : 0.55f));
    }
}

/// The sea from the horizon down, with the orb's glitter.
inline void Sea(Canvas& c, const Light& l, float horizon, std::mt19937& r) {
    // The horizon must lie above the bottom edge, because the sea's height is the divisor of the
    // gradient.
    c.Shade([&](float, float y) { return Mix(l.seaTop, l.seaLow, (y - horizon) / (kSize - horizon)); }, 0,
            static_cast<int>(horizon));
    // The glitter is centred under the orb and widens towards the viewer. With the horizon at 330,
    // strokes scatter about 22 pixels to each side at the top and 215 at the bottom, and they
    // lengthen with the same distance.
    float ox = l.orbX * kSize;
    for (int i = 0; i < 140; ++i) {
        float y = Rand(r, horizon + 4, kSize), spread = 20 + (y - horizon) * 0.5f;
        float x = ox + Rand(r, -spread, spread), w = Rand(r, 6, 22) * (0.5f + (y - horizon) / 250);
        c.Line({x - w, y}, {x + w, y}, 2, WithAlpha(l.orb, 0.25f * l.orb.a));
    }
    // Each wave is two strokes meeting in a crest that stands a fifth of w above its ends; w grows
    // towards the viewer.
    for (int i = 0; i < 60; ++i) {
        float y = Rand(r, horizon + 8, kSize), x = Rand(r, 0, kSize),
              w = Rand(r, 8, 26) * (0.4f + (y - horizon) / 220);
        c.Line({x - w, y}, {x, y - w * 0.2f}, 2, WithAlpha(Mix(l.seaTop, Hex(0xFFFFFF), 0.5f), 0.3f));
        c.Line({x, y - w * 0.2f}, {x + w, y}, 2, WithAlpha(Mix(l.seaTop, Hex(0xFFFFFF), 0.5f), 0.3f));
    }
}

// Dry lights return before any random number is drawn. The painters call this last so that the
// streaks fall over everything else.
inline void Rain(Canvas& c, const Light& l, std::mt19937& r) {
    if (!l.rain)
        return;
    // Streaks lean to the right, 8 pixels across for 24 down; starting some of them left of the
    // edge keeps that side covered.
    for (int i = 0; i < 260; ++i) {
        float x = Rand(r, -40, kSize), y = Rand(r, 0, kSize);
        c.Line({x, y}, {x + 8, y + 24}, 1.5f, Hex(0xD8E2EA, 0.35f));
    }
}

/// A house front: wall, roof, door and windows lit by the light of the hour.
inline void House(Canvas& c, float x, float base, float w, float h, Rgba wall, const Light& l,
                  std::mt19937& r) {
    // The base is the foot of the wall and h rises from it. Mixing in the near colour ties the
    // wall to the hour, so the same paint looks dark at night.
    Rgba shaded = Mix(wall, l.near, 0.45f);
    c.Rect(x, base - h, w, h, shaded);
    c.Polygon({{x - 4, base - h}, {x + w / 2, base - h - w * 0.45f}, {x + w + 4, base - h}},
              Mix(Hex(0x8E3B2E), l.near, 0.5f));
    // Windows sit on a grid of 16 by 22 pixels, kept clear of the right edge and the ground: a
    // front of 52 by 60 gets three columns and two rows. About three in four are lit. With window
    // alpha 0 the test stops before Rand, so noon uses fewer random numbers and the same seed then
    // scatters later things differently.
    for (float wy = base - h + 10; wy < base - 22; wy += 22)
        for (float wx = x + 7; wx < x + w - 12; wx += 16)
            c.Rect(wx, wy, 8, 11,
                   l.window.a > 0 && Rand(r, 0, 1) < 0.75f ? l.window : Mix(shaded, l.near, 0.6f));
    // The door comes after the windows because the lowest row can reach down to 11 pixels above
    // the ground, while the door is 18 high.
    c.Rect(x + w / 2 - 5, base - 18, 10, 18, Mix(Hex(0x3B2A20), l.near, 0.5f));
}

/// A boat at the water line: hull, mast and, by day, its sail.
inline void Boat(Canvas& c, P at, float s, Rgba hull, const Light& l, bool sail) {
    // The point is the middle of the water line and s is half the hull's length; everything else
    // scales with it. For s = 50 the hull is 100 long and the mast top stands 95 above the water.
    Rgba h = Mix(hull, l.near, 0.4f);
    c.Polygon({{at.x - s, at.y - s * 0.25f},
               {at.x + s, at.y - s * 0.25f},
               {at.x + s * 0.7f, at.y + s * 0.15f},
               {at.x - s * 0.75f, at.y + s * 0.15f}},
              h);
    c.Rect(at.x - s, at.y - s * 0.3f, s * 2, s * 0.08f, Mix(Hex(0xF2E6D0), l.near, 0.4f));
    // The mast is held to at least 2 pixels: the lighthouse's boat, with s = 26, would otherwise
    // get 1.3.
    c.Line({at.x, at.y - s * 0.3f}, {at.x, at.y - s * 1.9f}, std::max(2.0f, s * 0.05f),
           Mix(Hex(0x4A3626), l.near, 0.5f));
    if (sail)
        c.Polygon(
            {{at.x + 3, at.y - s * 1.8f}, {at.x + s * 0.9f, at.y - s * 0.45f}, {at.x + 3, at.y - s * 0.45f}},
            Mix(Hex(0xF6EFE2), l.skyLow, 0.25f));
    c.Ellipse({at.x, at.y + s * 0.3f}, s * 1.1f, s * 0.08f, Hex(0x000000, 0.18f));
}

// Each gull is two strokes from raised wing tips down to the body. The limit yMax must not be less
// than 60, and n = 0 draws nothing and leaves the generator as it was.
inline void Gulls(Canvas& c, int n, float yMax, std::mt19937& r, Rgba colour) {
    for (int i = 0; i < n; ++i) {
        float x = Rand(r, 40, kSize - 40), y = Rand(r, 60, yMax), s = Rand(r, 7, 13);
        c.Line({x - s, y - s * 0.4f}, {x, y}, 2, colour);
        c.Line({x, y}, {x + s, y - s * 0.4f}, 2, colour);
    }
}

// --- Velbrin's harbour: houses down the hill to a stone quay, boats at their moorings. ------------------
inline void Harbour(Canvas& c, const Light& l, unsigned seed) {
    std::mt19937 r(seed);
    const float horizon = 330;
    Sky(c, l, horizon, r);
    Sea(c, l, horizon, r);
    // An even seed puts the high end of the town on the left, an odd one on the right. The lamp
    // and the boats below follow the same choice, so that they keep to the lower side.
    bool left = seed % 2 == 0;
    // The hill of the town, facades stepping down to the water.
    float hillTop = 250;
    // Gives the y of the ground at x: from about 250 at the high side to about 440 at the low
    // side, with a ripple of 6 pixels. It stays above the wavy shore line, which reaches up to
    // 464, so the hill has some height at every x.
    auto hill = [&](float x) {
        float u = left ? x / kSize : 1 - x / kSize;
        return hillTop + u * 190 + std::sin(x / 60.0f) * 6;
    };
    // The shore under the town: rocks at the water line, the sea in front of them.
    const float shore = 470;
    // The box is a little larger than the shape, because the ripple can lift the ground to 244 and
    // the shore can dip to 476. The first function decides which pixels belong to the hill; the
    // second turns the land colour into rock between y = 440 and 480.
    c.Fill(
        0, hillTop - 10, kSize, shore + 14,
        [&](float x, float y) { return y >= hill(x) && y <= shore + 6 * std::sin(x / 23); },
        [&](float x, float y) {
            return Mix(Mix(l.far, l.near, 0.35f), Mix(Hex(0x5A4A46), l.near, 0.5f),
                       std::clamp((y - shore + 30) / 40, 0.0f, 1.0f));
        });
    const Rgba walls[] = {Hex(0xE9C46A), Hex(0xF4A261), Hex(0xE76F51),
                          Hex(0x8AB17D), Hex(0xA8DADC), Hex(0xF1FAEE)};
    // Rows run from the top of the hill down, so lower houses overlap the ones behind them. Each
    // row starts 18 pixels further in, so the fronts do not line up.
    for (int row = 0; row < 3; ++row)
        for (float x = 10 + row * 18; x < kSize * 0.62f; x += Rand(r, 52, 70)) {
            float hx = left ? x : kSize - x - 56;
            // The ground is sampled at the middle of a nominal 56 pixel front, and each row stands
            // 38 lower. On the left at hx = 10 the ground is near 264, which gives bases of about
            // 304, 342 and 380.
            float base = hill(hx + 28) + 40 + row * 38;
            // Leaves out houses that would stand in the water. The lowest row ends first, about
            // halfway along the slope, where the ground passes y = 348.
            if (base > shore - 6)
                continue;
            House(c, hx, base, Rand(r, 44, 58), Rand(r, 46, 80), walls[r() % 6], l, r);
        }
    // The quay: a stone wall along the front with bollards, crates, a net and a lamp.
    float quay = 630;
    c.Rect(0, quay, kSize, kSize - quay, Mix(Hex(0x8C8377), l.near, 0.5f));
    // Stones of 33 by 19 on a grid of 36 by 22 leave joints of 3 pixels. The row number, y / 22,
    // shifts every other row by half a stone: 634 gives 28 and no shift, 656 gives 29 and a shift
    // of 18.
    for (float x = 0; x < kSize; x += 36)
        for (float y = quay + 4; y < kSize; y += 22)
            c.Rect(x + (static_cast<int>(y) / 22 % 2) * 18, y, 33, 19, Mix(Hex(0x9E958A), l.near, 0.45f));
    c.Rect(0, quay - 8, kSize, 10, Mix(Hex(0xB8AE9F), l.near, 0.4f));
    for (float x = 60; x < kSize; x += 150) {
        c.Rect(x, quay - 26, 14, 20, Mix(Hex(0x3B3B3B), l.near, 0.3f));
        c.Ellipse({x + 7, quay - 26}, 10, 4, Mix(Hex(0x555555), l.near, 0.3f));
    }
    for (int i = 0; i < 3; ++i) {
        float x = Rand(r, 20, 680);
        c.Rect(x, quay - 34, 34, 28, Mix(Hex(0xA0703F), l.near, 0.4f));
        c.Line({x, quay - 20}, {x + 34, quay - 20}, 2, Hex(0x000000, 0.25f));
    }
    float lamp = left ? 640.0f : 70.0f;
    c.Line({lamp, quay - 8}, {lamp, quay - 120}, 6, Mix(Hex(0x2B2B2B), l.near, 0.2f));
    // With the present lights only noon leaves the lamp unlit.
    if (l.window.a > 0.5f)
        c.Glow({lamp, quay - 128}, 60, Hex(0xFFD27A, 0.6f));
    c.Ellipse({lamp, quay - 128}, 11, 14,
              l.window.a > 0.5f ? Hex(0xFFE9A0) : Mix(Hex(0xDDE6EA), l.near, 0.3f));
    const Rgba hulls[] = {Hex(0x1D3557), Hex(0xC0392B), Hex(0x2A9D8F), Hex(0xF4F1EA), Hex(0x6D597A)};
    // Odd seeds give four boats and even ones three. The even case starts at x = 300, so its last
    // boat still lies at 530 or less.
    int boats = 3 + static_cast<int>(seed % 2);
    for (int i = 0; i < boats; ++i) {
        // A new step is drawn for each boat and multiplied by i, so the gaps vary: the second boat
        // lies 90 to 115 from the first and the third 180 to 230. The y range of 520 to 600 keeps
        // them between the shore and the top of the quay.
        float x = (left ? 300.0f : 90.0f) + i * Rand(r, 90, 115);
        // Sails are up when no window is lit, which is noon, and in rain.
        Boat(c, {x, Rand(r, 520, 600)}, Rand(r, 44, 62), hulls[r() % 5], l, l.window.a == 0 || l.rain);
    }
    Gulls(c, l.stars ? 0 : 6, horizon - 60, r, Mix(Hex(0xFFFFFF), l.near, 0.2f));
    Rain(c, l, r);
}

// --- The lighthouse on its cliff over the sea, the beam out at night. ----------------------------------
inline void Lighthouse(Canvas& c, const Light& l, unsigned seed) {
    std::mt19937 r(seed);
    // The seed sets the horizon at 380, 400 or 420.
    const float horizon = 380 + static_cast<float>(seed % 3) * 20;
    Sky(c, l, horizon, r);
    Sea(c, l, horizon, r);
    bool right = seed % 2 == 1;
    // Flips an x for odd seeds, so the coast is written once for the left side. Seed 5 gives 170 +
    // 20 = 190 and so a tower at 530. A new part of the coast must go through this too, or it
    // stays behind when the scene flips.
    auto mirror = [&](float x) { return right ? kSize - x : x; };
    float tx = mirror(170 + static_cast<float>(seed % 4) * 20), base = 300, top = 90;
    bool beam = l.window.a > 0.7f;
    // Painted before the cliff and the tower so that the light seems to start behind the lantern.
    // It runs past the far edge of the picture and fades with distance: 0.32 at the tower, 0.16
    // when 360 pixels away.
    if (beam) {
        float far = right ? -60.0f : kSize + 60;
        c.Polygon({{tx, top - 26}, {far, top - 110}, {far, top + 70}}, [&](float x, float) {
            return WithAlpha(Hex(0xFFF3B0), 0.32f * (1 - std::abs(x - tx) / kSize));
        });
    }
    std::vector<P> cliff{{mirror(0), 280},   {mirror(260), 290},   {mirror(300), 340}, {mirror(330), 430},
                         {mirror(380), 520}, {mirror(440), kSize}, {mirror(0), kSize}};
    // The sine is brought into 0..1 and mixes two rock colours; using x as well as y tilts the
    // layers.
    c.Polygon(cliff, [&](float x, float y) {
        float strata = 0.5f + 0.5f * std::sin(y / 11 + x / 37);
        return Mix(Mix(Hex(0x6B5A52), l.near, 0.45f), Mix(Hex(0x8A766C), l.near, 0.45f), strata * 0.7f);
    });
    c.Polygon({{mirror(0), 272}, {mirror(270), 282}, {mirror(300), 300}, {mirror(0), 300}},
              Mix(Hex(0x5E9E45), l.near, 0.45f));
    // Half the tower's width at y: 34 at the base, 28 halfway up and 22 at the top. The fill's box
    // of 40 to each side has to stay wider than this.
    auto halfWidth = [&](float y) { return 34 - (base - y) / (base - top) * 12; };
    c.Fill(
        tx - 40, top, tx + 40, base, [&](float x, float y) { return std::abs(x - tx) <= halfWidth(y); },
        [&](float x, float y) {
            // Bands are 36 pixels high, counted upwards from the base, beginning with red; the
            // sixth is cut short by the top at 210.
            Rgba band = static_cast<int>((base - y) / 36) % 2 ? Hex(0xF4F1EA) : Hex(0xC0392B);
            // Rounds the tower by darkening it from left to right: 1 at the left edge, 0.875 in
            // the middle, 0.75 at the right. It does not flip with the coast.
            float shade = 0.75f + 0.25f * (1 - (x - tx + halfWidth(y)) / (2 * halfWidth(y)));
            Rgba lit = Mix(band, l.near, 0.35f);
            return Rgba{lit.r * shade, lit.g * shade, lit.b * shade, 1};
        });
    c.Rect(tx - 30, top - 6, 60, 8, Hex(0x2B2B2B));
    c.Glow({tx, top - 26}, beam ? 120 : 50, Hex(0xFFF3B0, beam ? 0.8f : 0.35f));
    c.Rect(tx - 18, top - 44, 36, 38, beam ? Hex(0xFFE9A0) : Mix(Hex(0xBFD9E6), l.skyLow, 0.4f));
    c.Polygon({{tx - 24, top - 44}, {tx, top - 70}, {tx + 24, top - 44}}, Mix(Hex(0x8E2A22), l.near, 0.3f));
    c.Line({tx, top - 70}, {tx, top - 82}, 3, Hex(0x2B2B2B));
    // The keeper's cottage beside the tower.
    House(c, right ? tx - 150 : tx + 60, 288, 70, 44, Hex(0xF1FAEE), l, r);
    for (int i = 0; i < 4; ++i) {
        float x = mirror(Rand(r, 360, 680)), y = Rand(r, horizon + 60, kSize - 30), s = Rand(r, 22, 50);
        c.Ellipse({x, y}, s, s * 0.5f, Mix(Hex(0x2F2A33), l.near, 0.3f));
        c.Ellipse({x, y + s * 0.42f}, s * 1.3f, s * 0.16f, Hex(0xE8F6FF, l.rain ? 0.8f : 0.5f));
    }
    // The boat is out only while the beam is off, which is dawn and noon.
    if (!beam)
        Boat(c, {mirror(Rand(r, 480, 600)), horizon + 50}, 26, Hex(0x1D3557), l, true);
    Gulls(c, l.stars ? 0 : 5, horizon - 120, r, Mix(Hex(0xFFFFFF), l.near, 0.2f));
    Rain(c, l, r);
}

// --- The band playing on the square's stage, lights on them, the town listening. ----------------------
inline void Musician(Canvas& c, float x, float floor, float h, int instrument, Rgba body, Rgba accent) {
    // All measures are shares of the height h, counted up from the floor, so a player scales as a
    // whole. For h = 160 the head's radius is 17.6 and its top is 160 above the floor.
    float head = h * 0.11f;
    c.Circle({x, floor - h + head}, head, body);
    c.Polygon({{x - h * 0.13f, floor - h + head * 2},
               {x + h * 0.13f, floor - h + head * 2},
               {x + h * 0.16f, floor - h * 0.42f},
               {x - h * 0.16f, floor - h * 0.42f}},
              body);
    c.Line({x - h * 0.08f, floor - h * 0.44f}, {x - h * 0.11f, floor}, h * 0.08f, body);
    c.Line({x + h * 0.08f, floor - h * 0.44f}, {x + h * 0.11f, floor}, h * 0.08f, body);
    // The instrument is painted after the body and so lies in front of it. Any number other than
    // 0, 1 or 2 gives the accordion.
    if (instrument == 0) {  // guitar
        c.Ellipse({x - h * 0.02f, floor - h * 0.5f}, h * 0.14f, h * 0.1f, accent, 0.5f);
        c.Line({x + h * 0.05f, floor - h * 0.56f}, {x + h * 0.36f, floor - h * 0.78f}, h * 0.03f, accent);
    } else if (instrument == 1) {  // singer at the microphone
        c.Line({x + h * 0.24f, floor}, {x + h * 0.24f, floor - h * 0.8f}, h * 0.02f, Hex(0x222222));
        c.Circle({x + h * 0.22f, floor - h * 0.82f}, h * 0.03f, accent);
        c.Line({x + h * 0.1f, floor - h * 0.72f}, {x + h * 0.2f, floor - h * 0.8f}, h * 0.05f, body);
    } else if (instrument == 2) {  // drums
        c.Ellipse({x, floor - h * 0.18f}, h * 0.26f, h * 0.18f, accent);
        c.Ellipse({x - h * 0.32f, floor - h * 0.38f}, h * 0.13f, h * 0.05f, Hex(0xE9C46A));
        c.Ellipse({x + h * 0.3f, floor - h * 0.46f}, h * 0.14f, h * 0.04f, Hex(0xE9C46A));
    } else {  // accordion
        c.Rect(x - h * 0.17f, floor - h * 0.66f, h * 0.34f, h * 0.2f, accent);
        for (int k = 0; k < 5; ++k)
            c.Line({x - h * 0.14f + k * h * 0.07f, floor - h * 0.66f},
                   {x - h * 0.14f + k * h * 0.07f, floor - h * 0.46f}, 1.5f, Hex(0x111111, 0.5f));
    }
}

inline void Bunting(Canvas& c, P a, P b, float sag, std::mt19937& r, const Light& l) {
    const Rgba flags[] = {Hex(0xE63946), Hex(0xF4A261), Hex(0x2A9D8F), Hex(0xE9C46A), Hex(0x457B9D)};
    // About one flag for every 30 pixels: a line across the picture gets 24. Ends closer than 30
    // pixels give n = 0, and the loop that divides by n does not run.
    int n = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 30);
    // A parabola for the hanging line: no drop at either end and the full sag at t = 0.5.
    auto at = [&](float t) {
        return P{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + sag * 4 * t * (1 - t)};
    };
    // Each flag takes the middle 60% of its piece of line, from 0.2 to 0.8, and points 22 pixels
    // down; the line itself runs on unbroken.
    for (int i = 0; i < n; ++i) {
        P p = at((i + 0.2f) / n), q = at((i + 0.8f) / n);
        c.Line(at(static_cast<float>(i) / n), at(static_cast<float>(i + 1) / n), 2, Hex(0x222222, 0.6f));
        c.Polygon({p, q, {(p.x + q.x) / 2, (p.y + q.y) / 2 + 22}}, Mix(flags[r() % 5], l.near, 0.3f));
    }
}

inline void Band(Canvas& c, const Light& l, unsigned seed) {
    std::mt19937 r(seed);
    const float horizon = 300;
    Sky(c, l, horizon, r);
    // The square's houses behind the stage.
    c.Rect(0, horizon - 10, kSize, kSize, Mix(l.far, l.near, 0.3f));
    const Rgba walls[] = {Hex(0xE9C46A), Hex(0xF4A261), Hex(0xA8DADC), Hex(0xF1FAEE), Hex(0xE76F51)};
    for (float x = -10; x < kSize; x += Rand(r, 70, 100))
        House(c, x, horizon + 120, Rand(r, 60, 86), Rand(r, 110, 170), walls[r() % 5], l, r);
    // The stage: its boards, its roof and the band under coloured lights.
    float floor = 520, left = 90, right = kSize - 90;
    c.Rect(left - 20, 230, right - left + 40, 26, Mix(Hex(0x8E2A22), l.near, 0.3f));
    c.Line({left - 10, 256}, {left - 10, floor}, 10, Mix(Hex(0x5A3A22), l.near, 0.3f));
    c.Line({right + 10, 256}, {right + 10, floor}, 10, Mix(Hex(0x5A3A22), l.near, 0.3f));
    c.Rect(left - 10, 256, right - left + 20, floor - 256, Mix(Hex(0x3A1F45), l.near, 0.2f));
    const Rgba beams[] = {Hex(0xFF5D8F), Hex(0x6EC6FF), Hex(0xFFD166), Hex(0x9B5DE5), Hex(0x06D6A0)};
    int players = 3 + static_cast<int>(seed % 2);
    // The cones come before the boards and the players so that the band stands in front of its
    // lights. Spots divide the stage evenly: three players stand at 180, 360 and 540. The second
    // loop repeats this formula and must keep to it.
    for (int i = 0; i < players; ++i) {
        float x = left + (right - left) * (i + 0.5f) / players;
        Rgba beam = beams[(seed + i) % 5];
        c.Polygon({{x - 12, 262}, {x + 12, 262}, {x + 70, floor}, {x - 70, floor}}, WithAlpha(beam, 0.28f));
        c.Glow({x, floor - 4}, 80, WithAlpha(beam, 0.45f));
    }
    c.Rect(left - 30, floor, right - left + 60, 26, Mix(Hex(0x8C5A32), l.near, 0.25f));
    for (float x = left - 30; x < right + 30; x += 40)
        c.Line({x, floor}, {x, floor + 26}, 2, Hex(0x000000, 0.25f));
    for (int i = 0; i < players; ++i) {
        float x = left + (right - left) * (i + 0.5f) / players;
        // Steps of 3 modulo 4 do not repeat within four players, so nobody shares an instrument:
        // seed 1 gives 1, 0, 3, 2. A fifth player would repeat the first one's.
        int instrument = static_cast<int>((seed + static_cast<unsigned>(i) * 3) % 4);
        Musician(c, x, floor, Rand(r, 150, 180), instrument, Mix(Hex(0x1B1B2F), l.near, 0.2f),
                 Mix(Hex(0xC77D3A), beams[(seed + i) % 5], 0.3f));
    }
    Bunting(c, {0, 200}, {kSize, 210}, 40, r, l);
    // The listeners in front, heads and shoulders against the light.
    Rgba crowd = Mix(l.near, Hex(0x000000), 0.4f);
    // Rows stand at about 600, 645 and 690 and are painted from the back, so nearer listeners
    // cover those behind. About one in seven raises an arm.
    for (int row = 0; row < 3; ++row)
        for (float x = -20 + row * 20; x < kSize + 20; x += Rand(r, 38, 52)) {
            float y = 600 + row * 45 + Rand(r, -6, 6);
            c.Ellipse({x, y + 60}, 30, 46, crowd);
            c.Circle({x, y}, 17, crowd);
            if (r() % 7 == 0)
                c.Line({x + 10, y + 10}, {x + 26, y - 50}, 8, crowd);
        }
    Rain(c, l, r);
}

// --- The festival: a street of stalls under lanterns and flags, fireworks once it is dark. -------------
inline void Firework(Canvas& c, P at, float s, Rgba colour) {
    c.Glow(at, s * 1.3f, WithAlpha(colour, 0.3f));
    // Eighteen rays, 20 degrees apart, start at 30% of the radius to leave the middle open for the
    // glow.
    for (int k = 0; k < 18; ++k) {
        float a = k * 6.2831853f / 18;
        P end{at.x + std::cos(a) * s, at.y + std::sin(a) * s};
        c.Line({at.x + std::cos(a) * s * 0.3f, at.y + std::sin(a) * s * 0.3f}, end, 2.5f, colour);
        c.Circle(end, 3, Mix(colour, Hex(0xFFFFFF), 0.5f));
    }
}

inline void Festival(Canvas& c, const Light& l, unsigned seed) {
    std::mt19937 r(seed);
    const float horizon = 330;
    Sky(c, l, horizon, r);
    bool dark = l.window.a > 0.7f;
    const Rgba sparks[] = {Hex(0xFF5D8F), Hex(0xFFD166), Hex(0x6EC6FF), Hex(0x06D6A0), Hex(0xF4A261)};
    // Sunset, dusk, night and storm get fireworks; dawn and noon get balloons on strings. Both are
    // painted before the street, so roofs can hide them.
    if (dark)
        for (int i = 0; i < 4; ++i)
            Firework(c, {Rand(r, 90, 630), Rand(r, 70, 200)}, Rand(r, 40, 70), sparks[r() % 5]);
    else
        for (int i = 0; i < 6; ++i) {
            P b{Rand(r, 50, 670), Rand(r, 60, 220)};
            c.Line({b.x, b.y + 22}, {b.x + Rand(r, -10, 10), b.y + 70}, 1.5f, Hex(0x333333, 0.6f));
            c.Ellipse(b, 16, 21, sparks[r() % 5]);
            c.Ellipse({b.x - 5, b.y - 7}, 4, 6, Hex(0xFFFFFF, 0.45f));
        }
    // The street narrowing to the harbour: houses on both sides, the road between them.
    c.Rect(0, horizon + 40, kSize, kSize - horizon - 40, Mix(Hex(0x7A6A58), l.near, 0.5f));
    c.Polygon({{250, horizon + 40}, {470, horizon + 40}, {kSize, kSize}, {0, kSize}}, [&](float, float y) {
        return Mix(Mix(Hex(0xB59A7A), l.near, 0.5f), Mix(Hex(0x8C7358), l.near, 0.4f), (y - horizon) / 400);
    });
    // Lines across the road widen by 0.9 pixels to each side for each pixel below the horizon,
    // which keeps them inside the road's edges: at y = 390 they run from 306 to 414.
    for (float y = horizon + 60; y < kSize; y += 28)
        c.Line({360 - (y - horizon) * 0.9f, y}, {360 + (y - horizon) * 0.9f, y}, 1.5f, Hex(0x000000, 0.12f));
    const Rgba walls[] = {Hex(0xE9C46A), Hex(0xF4A261), Hex(0xA8DADC),
                          Hex(0xF1FAEE), Hex(0xE76F51), Hex(0x8AB17D)};
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 4; ++k) {
            // Larger values are nearer the viewer: 3 gives a house of 170 by 330 standing at y =
            // 660, 0 gives one of 80 by 150 standing at y = 390.
            float depth = static_cast<float>(3 - k);
            float w = 80 + depth * 30, h = 150 + depth * 60;
            float x = side == 0 ? 250 - (k + 1) * 0 - (depth + 1) * 62 : 470 + depth * 62 - 20;
            House(c, x, horizon + 60 + depth * 90, w, h, walls[r() % 6], l, r);
        }
    // Stalls with striped awnings down the street.
    for (int i = 0; i < 2; ++i) {
        float x = i == 0 ? 40.0f : 500.0f, y = 560, w = 180;
        c.Rect(x, y, w, 90, Mix(Hex(0x8C5A32), l.near, 0.3f));
        // Six stripes share the width plus an overhang of 10 at each end, so a stall of 180 gets
        // stripes a little over 33 wide.
        for (int s = 0; s < 6; ++s)
            c.Polygon({{x - 10 + s * (w + 20) / 6, y - 40},
                       {x - 10 + (s + 1) * (w + 20) / 6, y - 40},
                       {x - 10 + (s + 1) * (w + 20) / 6, y},
                       {x - 10 + s * (w + 20) / 6, y}},
                      Mix(s % 2 ? Hex(0xF1FAEE) : sparks[(seed + i) % 5], l.near, 0.25f));
        for (int k = 0; k < 5; ++k)
            c.Circle({x + 22 + k * 34, y + 22}, 12, Mix(sparks[(k + i) % 5], l.near, 0.2f));
    }
    // Lanterns strung across the street.
    for (int line = 0; line < 2; ++line) {
        float y0 = horizon + 10 + line * 90, sag = 50;
        // Lanterns follow the same parabola as Bunting and are given the same sag, so the two rows
        // hang in parallel. On the first line the middle lantern, t = 0.5, lies at 340 + 50 + 18 =
        // 408.
        for (int k = 0; k < 9; ++k) {
            float t = (k + 0.5f) / 9;
            P at{t * kSize, y0 + sag * 4 * t * (1 - t) + 18};
            c.Line({at.x, at.y - 18}, at, 1.5f, Hex(0x222222, 0.6f));
            if (dark)
                c.Glow(at, 34, Hex(0xFFB347, 0.5f));
            c.Ellipse(at, 11, 15, dark ? Hex(0xFFB347) : Mix(Hex(0xE63946), l.near, 0.2f));
        }
        Bunting(c, {0, y0 - 30}, {kSize, y0 - 30}, sag, r, l);
    }
    Rain(c, l, r);
}

// A painter must have exactly this signature to be listed, and it gets no state besides its
// arguments.
struct Theme {
    const char* name;
    void (*paint)(Canvas&, const Light&, unsigned);
};

// Built once, on the first call. A new theme needs only its painter and an entry here, as long as
// the painter copes with every entry of Lights().
inline const std::vector<Theme>& Themes() {
    static const std::vector<Theme> themes = {
        {"harbour", Harbour}, {"lighthouse", Lighthouse}, {"band", Band}, {"festival", Festival}};
    return themes;
}

}  // namespace story
