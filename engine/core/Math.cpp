/*
 * Quaternion arithmetic for Math.h. In a product a * b the rotation b applies first, which gives
 * Euler its order and Rotate its form.
 */
#include "engine/core/Math.h"

namespace engine {

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat Quat::Euler(Vec3 degrees) {
    auto axis = [](float deg, float ax, float ay, float az) {
        float h = deg * Deg2Rad / 2;
        float s = std::sin(h);
        return Quat{ax * s, ay * s, az * s, std::cos(h)};
    };
    return axis(degrees.y, 0, 1, 0) * axis(degrees.x, 1, 0, 0) * axis(degrees.z, 0, 0, 1);
}

Vec3 Quat::EulerAngles() const {
    auto wrap = [](float rad) {
        float deg = rad / Deg2Rad;
        deg = std::fmod(deg, 360.0f);
        if (deg < 0)
            deg += 360.0f;
        // Rounding can turn a tiny negative angle into almost 360; -0.0001 reads as 0 instead.
        if (deg > 359.9995f)
            deg = 0;
        return deg;
    };
    float sinX = 2 * (w * x - y * z);
    // Rounding can push the sine past 1, where asin gives NaN; x is then 90 degrees up or down.
    float ex = std::abs(sinX) >= 1 ? std::copysign(3.14159265f / 2, sinX) : std::asin(sinX);
    float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Vec3 Quat::Rotate(Vec3 v) const {
    Quat p{v.x, v.y, v.z, 0};
    // The conjugate is the inverse only at unit length; other quaternions would also scale v.
    Quat r = *this * p * Quat{-x, -y, -z, w};
    return {r.x, r.y, r.z};
}

}  // namespace engine
