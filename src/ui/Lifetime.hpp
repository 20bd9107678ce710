#pragma once
// What the lifetime helpers (the destroyers, the close buttons) do to objects
// near their own: find an ancestor, hide, detach, destroy now or after a delay
// in game time. Every function takes what its caller found, or null, and does
// nothing for null: whether that miss is logged is the caller's lookup's say.

#include "platform/Engine.hpp"

#include <string_view>

namespace lifetime {

// The ancestor `levels` up (1 the parent), or nullptr.
platform::SceneObject* ancestor(platform::SceneObject& object, int levels);
void hide(platform::SceneObject* object);
void show(platform::SceneObject* object);
// Hides the object only if it is shown (activeSelf).
void hideIfShown(platform::SceneObject* object);
// Moves the object out of its parent, keeping its world placement.
void detach(platform::SceneObject& object);
// At the end of this frame (delay 0) or `delay` seconds of game time later.
void destroy(platform::SceneObject* object, float delay = 0);
// The child of that name, destroyed or hidden.
void destroyChild(platform::SceneObject& object, std::string_view name, float delay = 0);
void hideChild(platform::SceneObject& object, std::string_view name);

} // namespace lifetime
