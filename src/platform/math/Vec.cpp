#include "platform/math/Vec.hpp"

#include <numbers>

namespace platform {

namespace {
constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float radToDeg = 180.0f / std::numbers::pi_v<float>;

float wrapDegrees(float deg)
{
    float wrapped = std::fmod(deg, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Rounding can leave exactly 360 behind.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
} // namespace

Quat Quat::angleAxis(float deg, Vec3 axis)
{
    Vec3 n = axis.normalized();
    float half = deg * degToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg)
{
    // Applied z first, then x, then y: q = qy * qx * qz.
    return angleAxis(yDeg, {0, 1, 0}) * angleAxis(xDeg, {1, 0, 0}) * angleAxis(zDeg, {0, 0, 1});
}

Quat Quat::normalized() const
{
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-6f) return identity();
    return {x / l, y / l, z / l, w / l};
}

Vec3 Quat::eulerAngles() const
{
    // Inverse of euler() for the y * x * z order.
    float sinX = 2.0f * (w * x - y * z);
    sinX = std::fmax(-1.0f, std::fmin(1.0f, sinX));
    float ex = std::asin(sinX);
    float ey, ez;
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // Gimbal lock: fold the whole turn into y.
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    return {wrapDegrees(ex * radToDeg), wrapDegrees(ey * radToDeg), wrapDegrees(ez * radToDeg)};
}

Quat operator*(Quat a, Quat b)
{
    return {
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
        a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
    };
}

Vec3 operator*(Quat q, Vec3 v)
{
    Vec3 u{q.x, q.y, q.z};
    Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * q.w + Vec3::cross(u, t);
}

} // namespace platform
