#pragma once
// Tells objects when a renderer of theirs leaves every camera's view.
//
// check() runs after late updates. A world-space Drawable that is enabled, on
// an active object not marked for destruction and has world bounds is "seen"
// while its bounds overlap the view of some enabled camera whose culling mask
// holds the object's layer. When a seen drawable stops being seen, every
// behaviour of its object (disabled ones too) gets onLeftView(), once; it
// fires again only after the drawable has been seen again. A drawable that is
// disabled or whose object is inactive is forgotten without a report, so
// disabling a renderer never fires it.

#include "platform/math/Vec.hpp"

#include <cstdint>
#include <vector>

namespace platform {

class Camera;
class World;

class LeaveViewTracker {
public:
    void check(World& world);

private:
    struct View {
        const Camera* camera;
        Vec2 min, max;
    };

    // The creation orders of the drawables seen at the last check, ascending
    // (the world's per-type lists are walked in creation order).
    std::vector<std::uint64_t> seen_;
    std::vector<std::uint64_t> next_;
    std::vector<View> views_;  // kept between checks only to spare an allocation a frame
};

} // namespace platform
