#pragma once
// A fading trail behind a moving object: after each late update the object's
// position is recorded when it has moved minVertexDistance world units since
// the last point; points older than `time` game seconds drop off. Drawn as
// segments `width` world units wide from the object back to the oldest point,
// colour fading from color to transparent along its age. Disabling the trail
// (or deactivating its object) forgets its points.

#include "platform/render/WorldDrawable.hpp"

#include <deque>

namespace platform {

class TrailRenderer : public WorldDrawable {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(TrailRenderer)
    VESKELIN_FIELD(float, time, 0.5f)
    VESKELIN_FIELD(float, width, 0.2f)
    VESKELIN_FIELD(Color, color)
    VESKELIN_FIELD(float, minVertexDistance, 0.1f)
    VESKELIN_FIELD(bool, emitting, true)  // false: no new points; the old ones still fade
    VESKELIN_BASE_FIELD(sortingLayer)
    VESKELIN_BASE_FIELD(orderInLayer)

    void clear() { points_.clear(); }
    std::size_t pointCount() const { return points_.size(); }

    void lateUpdate() override;
    void onDisable() override { clear(); }
    void draw(DrawContext& context) override;
    bool worldBounds(Vec2& min, Vec2& max) const override;

private:
    struct Point {
        Vec2 position;
        double born;
    };
    std::deque<Point> points_;
};

} // namespace platform
