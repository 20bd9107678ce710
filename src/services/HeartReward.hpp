#pragma once
// The heart reward both ad networks grant: one extra heart and at once a new
// run. Hides the heart offer "rwdBt"; redraws the heart row when "title" or
// "banga" shows (elsewhere the new run draws it); sets eventCon.vad so that
// restart.rest on "rstWall" adds the heart to the saved ones; places a copy of
// effect (when given) under "Canvas" at the placement. Missing objects leave
// their step out.

#include "platform/scene/World.hpp"

namespace heart_reward {

void grant(platform::World& world, const platform::SceneObject* effect, platform::Vec3 position, platform::Quat rotation);

} // namespace heart_reward
