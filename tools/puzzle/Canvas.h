/*
 * Paints anti-aliased shapes and gradients into an array of float pixels, which Bytes finally
 * turns into 8-bit RGBA. Solid shapes come down to an inside test that Fill samples, while Shade
 * asks a colour function once for each pixel; both end in Blend, which does the writing. Since
 * Blend mixes with what is already there, the order of calls decides what lies in front. Noise
 * stands apart and gives repeatable random values for textures and skylines.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace art {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

inline Rgba Hex(uint32_t rgb, float a = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}

inline Rgba Mix(Rgba x, Rgba y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

inline Rgba WithAlpha(Rgba c, float a) {
    return {c.r, c.g, c.b, a};
}

struct P {
    float x = 0, y = 0;
};

/// A picture being painted: straight colours, alpha blending, anti-aliased shapes by 4 x 4 supersampling.
/// Coordinates are pixels from the top left.
class Canvas {
  public:
    /// Starts fully transparent.
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h), Rgba{0, 0, 0, 0}) {}

    int W() const { return w_; }
    int H() const { return h_; }

    void Blend(int x, int y, Rgba c, float coverage) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_)
            return;
        // Coverage scales alpha: a colour at 0.5 covering half the pixel counts as 0.25. The early
        // return keeps out above 0 for the divisions below.
        float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
        if (a <= 0)
            return;
        // Source over destination, in straight (not premultiplied) colours.
        Rgba& d = px_[static_cast<size_t>(y * w_ + x)];
        float out = a + d.a * (1 - a);
        float keep = d.a * (1 - a);
        d.r = (c.r * a + d.r * keep) / out;
        d.g = (c.g * a + d.g * keep) / out;
        d.b = (c.b * a + d.b * keep) / out;
        d.a = out;
    }

    /// Paints every pixel with colour(x, y) at its alpha.
    void Shade(const std::function<Rgba(float x, float y)>& colour, int x0 = 0, int y0 = 0, int x1 = -1,
               int y1 = -1) {
        // x1 and y1 are exclusive, and a negative one stands for the canvas edge, so the defaults
        // cover everything.
        if (x1 < 0)
            x1 = w_;
        if (y1 < 0)
            y1 = h_;
        for (int y = std::max(y0, 0); y < std::min(y1, h_); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, w_); ++x)
                Blend(x, y, colour(x + 0.5f, y + 0.5f), 1);
    }

    /// A shape given by an inside test over its bounding box; colour may vary with the point.
    void Fill(float bx0, float by0, float bx1, float by1, const std::function<bool(float, float)>& inside,
              const std::function<Rgba(float, float)>& colour) {
        // The box is clipped to the canvas, with a spare pixel on the far sides. A box that is too
        // small cuts the shape off, as inside is not asked beyond it.
        int x0 = std::max(0, static_cast<int>(std::floor(bx0))),
            y0 = std::max(0, static_cast<int>(std::floor(by0)));
        int x1 = std::min(w_, static_cast<int>(std::ceil(bx1)) + 1),
            y1 = std::min(h_, static_cast<int>(std::ceil(by1)) + 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Sixteen samples at 1/8, 3/8, 5/8 and 7/8 of the pixel each way; 4 hits give a
                // coverage of 0.25. The colour is taken once, at the pixel centre, which on an
                // edge may lie outside the shape.
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
                if (hits)
                    Blend(x, y, colour(x + 0.5f, y + 0.5f), hits / 16.0f);
            }
    }
    void Fill(float bx0, float by0, float bx1, float by1, const std::function<bool(float, float)>& inside,
              Rgba c) {
        Fill(bx0, by0, bx1, by1, inside, [c](float, float) { return c; });
    }

    void Circle(P c, float r, Rgba colour) {
        Fill(
            c.x - r, c.y - r, c.x + r, c.y + r,
            [=](float x, float y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= r * r; }, colour);
    }
    void Ellipse(P c, float rx, float ry, Rgba colour, float angle = 0) {
        float ca = std::cos(angle), sa = std::sin(angle), m = std::max(rx, ry);
        Fill(
            c.x - m, c.y - m, c.x + m, c.y + m,
            [=](float x, float y) {
                float dx = x - c.x, dy = y - c.y;
                // The point is turned into the ellipse's own axes. As y grows downwards, a
                // positive angle turns the shape clockwise on the picture.
                float u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
                return (u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1;
            },
            colour);
    }
    /// A soft disc: full alpha at the centre falling to 0 at radius r.
    void Glow(P c, float r, Rgba colour, float power = 2) {
        Shade(
            [=](float x, float y) {
                // Distance in units of r; with power 2, d = 0.5 leaves a quarter of the alpha.
                float d = std::sqrt((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y)) / r;
                return WithAlpha(colour, d >= 1 ? 0 : colour.a * std::pow(1 - d, power));
            },
            static_cast<int>(c.x - r), static_cast<int>(c.y - r), static_cast<int>(c.x + r) + 1,
            static_cast<int>(c.y + r) + 1);
    }
    void Polygon(const std::vector<P>& pts, Rgba colour) {
        Polygon(pts, [colour](float, float) { return colour; });
    }
    void Polygon(const std::vector<P>& pts, const std::function<Rgba(float, float)>& colour) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (P p : pts) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        Fill(
            x0, y0, x1, y1, [&pts](float x, float y) { return Inside(pts, x, y); }, colour);
    }
    void Rect(float x, float y, float w, float h, Rgba colour) {
        Polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, colour);
    }
    /// A thick line with round ends.
    void Line(P a, P b, float width, Rgba colour) {
        float r = width / 2;
        Fill(
            std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
            [=](float x, float y) { return SegmentDistance(a, b, x, y) <= r; }, colour);
    }
    /// A region under a curve: from y = top(x) down to bottom.
    void Ground(const std::function<float(float)>& top, float bottom,
                const std::function<Rgba(float, float)>& colour) {
        // Fill needs a box, so the highest point of the curve is looked up first, at the pixel
        // centres.
        float minTop = 1e9f;
        for (int x = 0; x < w_; ++x)
            minTop = std::min(minTop, top(x + 0.5f));
        Fill(
            0, minTop, static_cast<float>(w_), bottom,
            [&](float x, float y) { return y >= top(x) && y <= bottom; }, colour);
    }

    void Ground(const std::function<float(float)>& top, float bottom, Rgba c) {
        Ground(top, bottom, [c](float, float) { return c; });
    }

    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> out(px_.size() * 4);
        for (size_t i = 0; i < px_.size(); ++i) {
            // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, not 127.
            out[i * 4 + 0] = static_cast<uint8_t>(std::clamp(px_[i].r, 0.0f, 1.0f) * 255 + 0.5f);
            out[i * 4 + 1] = static_cast<uint8_t>(std::clamp(px_[i].g, 0.0f, 1.0f) * 255 + 0.5f);
            out[i * 4 + 2] = static_cast<uint8_t>(std::clamp(px_[i].b, 0.0f, 1.0f) * 255 + 0.5f);
            out[i * 4 + 3] = static_cast<uint8_t>(std::clamp(px_[i].a, 0.0f, 1.0f) * 255 + 0.5f);
        }
        return out;
    }

    // Even-odd rule: a ray to the right flips the flag at each edge it crosses. The two y
    // comparisons also keep level edges away from the division. An empty list gives false.
    static bool Inside(const std::vector<P>& pts, float x, float y) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            if ((pts[i].y > y) != (pts[j].y > y) &&
                x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                in = !in;
        }
        return in;
    }
    static float SegmentDistance(P a, P b, float x, float y) {
        float vx = b.x - a.x, vy = b.y - a.y, wx = x - a.x, wy = y - a.y;
        float len = vx * vx + vy * vy;
        // Place of the nearest point between a and b, held to the ends. From (0, 0) to (10, 0),
        // the point (13, 4) gets t = 1 and distance 5. If a equals b, t is 0 and Line draws a
        // disc.
        float t = len > 0 ? std::clamp((wx * vx + wy * vy) / len, 0.0f, 1.0f) : 0;
        float dx = wx - t * vx, dy = wy - t * vy;
        return std::sqrt(dx * dx + dy * dy);
    }

  private:
    int w_, h_;
    std::vector<Rgba> px_;
};

/// Smooth value noise in 0..1, several octaves.
class Noise {
  public:
    explicit Noise(uint32_t seed) {
        std::mt19937 r(seed);
        for (auto& v : grid_)
            v = std::uniform_real_distribution<float>(0, 1)(r);
    }
    float At(float x, float y) const {
        int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
        float fx = x - xi, fy = y - yi;
        // This curve is flat at 0 and 1, so neighbouring cells join without creases; 0.25 becomes
        // about 0.156.
        auto s = [](float t) { return t * t * (3 - 2 * t); };
        float a = V(xi, yi), b = V(xi + 1, yi), c = V(xi, yi + 1), d = V(xi + 1, yi + 1);
        return a + (b - a) * s(fx) + (c - a) * s(fy) + (a - b - c + d) * s(fx) * s(fy);
    }
    float Fbm(float x, float y, int octaves = 5) const {
        float sum = 0, amp = 0.5f, norm = 0;
        // Each octave is about twice as fine and half as strong. Dividing by norm, 0.96875 for
        // five octaves, keeps the result in 0..1.
        for (int i = 0; i < octaves; ++i) {
            sum += amp * At(x, y);
            norm += amp;
            x *= 2.03f;
            y *= 2.03f;
            amp *= 0.5f;
        }
        return sum / norm;
    }

  private:
    // The masks wrap both coordinates every 64 cells, negative ones too: -1 reads the same cell as
    // 63.
    float V(int x, int y) const { return grid_[static_cast<size_t>(((x & 63) * 64 + (y & 63)) & 4095)]; }
    float grid_[4096];
};

}  // namespace art
