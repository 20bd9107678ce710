/*
 * Turns icon names into character indices, limits which characters are offered, puts the chosen
 * animation set on the player and builds the small item pictures inside an icon. The functions
 * keep no state of their own; the animation sets come from the player's MoveByPad at each call.
 */
#include "ui/CharacterIcons.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiImage.hpp"
#include "player/MoveByPad.hpp"

#include <algorithm>
#include <charconv>

using namespace platform;

namespace character_icons {

std::optional<int> indexOf(std::string_view iconName)
{
    int value = 0;
    const char* end = iconName.data() + iconName.size();
    auto [last, error] = std::from_chars(iconName.data(), end, value);
    // from_chars takes neither a leading space nor a plus sign, so " 4" and "+4" fail. "4a" stops
    // before the end, and "-3" parses but is below zero. Leading zeros pass: "04" gives 4.
    if (iconName.empty() || error != std::errc{} || last != end || value < 0) return std::nullopt;
    return value;
}

// With 6 sets, minilang 9 gives 4 and minilang 2 gives 2. No sets at all give -2, so treat every
// negative result as nothing to offer.
int lastShown(int minilang, int characterSets) { return std::min(minilang, characterSets - 2); }

void dressPlayer(int index, const Lookup& lookup)
{
    auto controller = world().find<MoveByPad>("playerCube", lookup);
    auto animator = world().find<Animator>("playerCube", lookup);
    if (!controller || !animator) return;
    // The check for a negative index must stay ahead of the cast below, which would turn -1 into a
    // huge position.
    if (index < 0 || index >= static_cast<int>(controller->minis.size())) {
        log().line("character list: no animation set " + std::to_string(index) + " in \"minis\" of playerCube (" +
                   std::to_string(controller->minis.size()) + " sets); the character keeps its look");
        return;
    }
    animator->setAnimationSet(controller->minis[static_cast<std::size_t>(index)]);
}

SceneObject& makeItemImage(SceneObject& parent, const std::string& name, const Asset<SpriteAsset>& sprite,
                           int position, int itemCount)
{
    SceneObject& made = world().createObject(name, &parent);
    auto& rect = made.add<RectTransform>();
    // The centre of the slot as a share of the icon's width: position 1 of 4 gives 1.5 / 4 =
    // 0.375. The max keeps an itemCount of 0 from dividing by zero.
    const float slot = (static_cast<float>(position) + 0.5f) / static_cast<float>(std::max(itemCount, 1));
    rect.anchorMin = rect.anchorMax = {slot, 1};
    rect.pivot = {0.5f, 1};  // hangs inside the icon's top edge: the list clips what sticks out
    Vec2 size{itemSlotSize, itemSlotSize};
    if (sprite.get()) {
        const Vec2 art = sprite->sprite.worldSize();
        const float longest = std::max(art.x, art.y);
        // The longer side fills the slot and the other keeps its proportion: art of 20 by 10
        // becomes 36 by 18. A missing sprite or art without size keeps the full square.
        if (longest > 0) size = {itemSlotSize * art.x / longest, itemSlotSize * art.y / longest};
    }
    rect.sizeDelta = size;
    auto& image = made.add<UiImage>();
    image.spriteAsset = sprite;
    image.raycastTarget = false;
    return made;
}

} // namespace character_icons
