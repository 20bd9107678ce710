/*
 * Keeps a queue of timed positions, oldest at the front, and draws it as a chain of fading quads.
 * The late update drops expired points and records new ones; drawing and bounds read the queue
 * without changing it. Times are game time, so the trail ages with the game clock.
 */
#include "platform/render/TrailRenderer.hpp"

#include "platform/render/Renderer.hpp"
#include "platform/render/WorldQuad.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

const ClassInfo& TrailRenderer::info()
{
    static const ClassInfo info = [] {
        ClassBuilder<TrailRenderer> builder("TrailRenderer");
        builder.fields()
            .operation("clear", &TrailRenderer::clear);
        return builder.build();
    }();
    return info;
}

void TrailRenderer::lateUpdate()
{
    const double now = world().time().gameTime();
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    const Vec2 here = object().position().xy();
    // Expired points are dropped before this test, so an emitting object at rest gets a new point
    // once its last one has expired.
    if (emitting && (points_.empty() || (here - points_.back().position).length() >= minVertexDistance)) {
        points_.push_back({here, now});
    }
}

void TrailRenderer::draw(DrawContext& context)
{
    if (points_.empty() || time <= 0) return;
    const double now = world().time().gameTime();
    // While emitting, the trail reaches to the object itself. Otherwise it starts at the newest
    // point, whose first segment then has no length and is skipped.
    Vec2 head = emitting ? object().position().xy() : points_.back().position;
    double headBorn = now;
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        const Vec2 delta = head - it->position;
        const float length = delta.length();
        if (length > 1e-6f) {
            // A segment takes the age of its middle: with time 0.5, ends 0 and 0.2 seconds old
            // give an age of 0.1 and 80% of the colour's alpha.
            const float age = static_cast<float>(now - (headBorn + it->born) / 2);
            WorldQuad segment{(head + it->position) / 2, {length, width},
                              std::atan2(delta.y, delta.x) * 180.0f / std::numbers::pi_v<float>};
            QuadDesc quad = segment.toScreen(context);
            quad.tint = color;
            quad.tint.a *= std::clamp(1.0f - age / time, 0.0f, 1.0f);
            context.renderer.drawQuad(quad);
        }
        head = it->position;
        headBorn = it->born;
    }
}

bool TrailRenderer::worldBounds(Vec2& min, Vec2& max) const
{
    if (points_.empty()) return false;
    // Starts from the object because the newest segment can end there, beyond the recorded points.
    min = max = object().position().xy();
    for (const Point& p : points_) {
        min = {std::min(min.x, p.position.x), std::min(min.y, p.position.y)};
        max = {std::max(max.x, p.position.x), std::max(max.y, p.position.y)};
    }
    // Half the width on every side covers a segment's thickness at whatever angle it lies.
    const Vec2 pad{width / 2, width / 2};
    min -= pad;
    max += pad;
    return true;
}

} // namespace platform
