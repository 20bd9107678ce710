#pragma once
// The heart reward both ad networks grant: one extra heart and at once a new
// run. Hides the heart offer "rwdBt" when it shows; redraws the heart row when
// "title" or "banga" shows (elsewhere the new run draws it); sets eventCon.vad
// so that restart.rest on "rstWall" adds the heart to the saved ones; places a
// copy of effect (when given) under "Canvas" at the granter's position and
// rotation. A missing "Canvas" or "rstWall" is logged once under the granter's
// class and leaves its step out.

#include "platform/Engine.hpp"

namespace heart_reward {

void grant(const platform::Behaviour& granter, const platform::SceneObject* effect);

} // namespace heart_reward
