/*
 * Formats vectors and quaternions as bracketed text for log lines.
 */
#include "platform/math/Sane.hpp"

#include <cstdio>

namespace platform {

namespace {
// Six significant digits at most, so 1e7 prints as 1e+07; 32 characters leave ample room.
std::string number(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}
} // namespace

std::string describe(Vec3 v) { return "(" + number(v.x) + ", " + number(v.y) + ", " + number(v.z) + ")"; }

std::string describe(Quat q)
{
    return "(" + number(q.x) + ", " + number(q.y) + ", " + number(q.z) + ", " + number(q.w) + ")";
}

} // namespace platform
