#pragma once
// What the character list, its centre checker and the flower shop share: the
// icons are named by character index, the player wears the picked character's
// animation set, and item marks and the item preview are small images laid in
// a row inside the top edge of an icon, one slot per shop item position.

#include "platform/Engine.hpp"
#include "platform/render/SpriteAsset.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace character_icons {

// Side of the square each item picture is fitted into, in canvas pixels.
inline constexpr float itemSlotSize = 36;

// The character index an icon's name gives ("4" -> 4), or nothing for a name
// that is not a plain non-negative number.
std::optional<int> indexOf(std::string_view iconName);

// The last character index the list offers: min(minilang, sets - 2), where the
// player's last set is never offered; -1 when there is none to offer.
int lastShown(int minilang, int characterSets);

// Gives the animator of "playerCube" the set at `index` of its MoveByPad's
// `minis`; an index beyond the sets is logged and skipped, and so is a missing
// player when the caller's lookup expects one.
void dressPlayer(int index, const platform::Lookup& lookup);

// A new image object `name` under `parent` (local placement kept), fitted into
// the slot of item position `position` of `itemCount`, showing `sprite`.
platform::SceneObject& makeItemImage(platform::SceneObject& parent, const std::string& name,
                                     const platform::Asset<platform::SpriteAsset>& sprite, int position,
                                     int itemCount);

} // namespace character_icons
