#include "platform/math/Vec.hpp"

#include <numbers>

namespace platform {

namespace {
constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float radToDeg = 180.0f / std::numbers::pi_v<float>;

float wrapDegrees(float deg)
{
    // fmod is exact, so within a turn either way it would return deg itself.
    float wrapped = std::fabs(deg) < 360.0f ? deg : std::fmod(deg, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Rounding can leave exactly 360 behind.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The x angle's sine, kept in [-1, 1] against rounding.
float sinEulerX(const Quat& q)
{
    const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    return std::fmax(-1.0f, std::fmin(1.0f, sinX));
}

// Near a quarter turn about x, y and z turn about the same axis.
bool gimbalLocked(float sinX) { return !(std::fabs(sinX) < 0.9999f); }

float eulerZRadians(const Quat& q)
{
    const float sinZ = 2.0f * (q.w * q.z + q.x * q.y), cosZ = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    // Unturned about z, as most objects are: atan2(±0, x > 0) is exactly ±0.
    if (sinZ == 0 && cosZ > 0) return sinZ;
    return std::atan2(sinZ, cosZ);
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
    const float sinX = sinEulerX(*this);
    float ex = std::asin(sinX);
    float ey, ez;
    if (!gimbalLocked(sinX)) {
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = eulerZRadians(*this);
    } else {
        // Gimbal lock: fold the whole turn into y.
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    return {wrapDegrees(ex * radToDeg), wrapDegrees(ey * radToDeg), wrapDegrees(ez * radToDeg)};
}

float Quat::eulerZ() const
{
    const float ez = gimbalLocked(sinEulerX(*this)) ? 0.0f : eulerZRadians(*this);
    return wrapDegrees(ez * radToDeg);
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
