#pragma once
// What a link button does with its address: hand a set address to the
// platform's opener (which refuses all but web and store pages), or with none
// hide the button's parent when asked to.

#include "platform/Engine.hpp"

#include <string>

namespace links {

void openOrHideParent(platform::SceneObject& button, const std::string& url, bool hideParent);

} // namespace links
