/*
 * Walks an object toward a fixed point in frame-sized steps and puts it exactly there once the
 * remaining way fits into one step. onCreate settles the speed and onStart the target, once each,
 * so update does not notice a marker that moves later or a later change of hdsSpd.
 */
#include "world/transport.hpp"

#include "core/eventCon.hpp"

const platform::ClassInfo& transport::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<transport>("transport")
                                                .field("x", &transport::x)
                                                .field("y", &transport::y)
                                                .field("z", &transport::z)
                                                .field("speed", &transport::speed)
                                                .field("crePosition", &transport::crePosition)
                                                .field("targetPosition", &transport::targetPosition)
                                                .field("maxSpeed", &transport::maxSpeed)
                                                .field("tsSpd", &transport::tsSpd)
                                                .build();
    return info;
}

void transport::onCreate()
{
    if (auto start = world().find<platform::SceneObject>("setNormPos", platform::expect(*this))) crePosition = start->position();
    const auto* state = eventCon::instance();
    if (object().compareTag(chunkTag) && state && state->hdsSpd != 0) maxSpeed = state->hdsSpd;
}

void transport::onStart()
{
    if (auto marker = world().find<platform::SceneObject>("endOscr", platform::expect(*this))) targetPosition = marker->position();
}

void transport::update()
{
    const platform::Vec3 here = object().position();
    const platform::Vec3 toTarget = targetPosition - here;
    const float step = maxSpeed * world().time().deltaTime();
    // At speed 2 and a frame of 0.05 s the step is 0.1: from 0.25 away the object goes to 0.15,
    // then 0.05, then onto the target. Without this it would step over the target and back again.
    // It also catches a distance of 0, which has no direction to follow.
    if (step >= 0 && toTarget.length() <= step) {
        object().setPosition(targetPosition);
        return;
    }
    // A negative step walks the same line backwards, away from the target.
    object().setPosition(here + toTarget.normalized() * step);
}
