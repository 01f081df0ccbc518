/*
 * Small value types for positions, colours, rectangles and rotations, passed by copy. Angles are
 * in degrees at the interface and turned into radians inside through Deg2Rad.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // Exact comparison, without tolerance, as for the other types here.
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    // Enough for comparing lengths, without the cost of a square root.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
};

/// Channels 0..1.
struct Color {
    // Opaque white by default.
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color a, Color b) = default;
};

/// Axis-aligned rectangle; (x, y) is the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // All four edges count as inside, so a point on the border shared by two rectangles lies in
    // both.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    friend bool operator==(Rect a, Rect b) = default;
};

struct Quat {
    // The default is the identity, no rotation.
    float x = 0, y = 0, z = 0, w = 1;

    /// Degrees, applied z, then x, then y.
    static Quat Euler(Vec3 degrees);
    /// Degrees in 0..360.
    Vec3 EulerAngles() const;
    Vec3 Rotate(Vec3 v) const;
    friend Quat operator*(Quat a, Quat b);
    // Compares components: q and its negation are the same rotation yet unequal.
    friend bool operator==(Quat a, Quat b) = default;
};

inline constexpr float Deg2Rad = 3.14159265358979323846f / 180.0f;

}  // namespace engine
