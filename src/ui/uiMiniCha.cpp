/*
 * Prepares one character icon at start and reacts when the selection changes. onStart has to come
 * before chaStt, because both of chaStt's scale branches work from the pp it sets.
 */
#include "ui/uiMiniCha.hpp"

#include "core/eventCon.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "ui/CharacterIcons.hpp"

#include <cmath>

using namespace platform;

const ClassInfo& uiMiniCha::info()
{
    static const ClassInfo info = ClassBuilder<uiMiniCha>("uiMiniCha")
                                      .field("clk", &uiMiniCha::clk)
                                      .field("click", &uiMiniCha::click)
                                      .field("pp", &uiMiniCha::pp)
                                      .operation("chaStt", &uiMiniCha::chaStt)
                                      .build();
    return info;
}

void uiMiniCha::onStart()
{
    auto* box = object().get<BoxCollider2D>();
    auto* rect = object().get<RectTransform>();
    if (box && rect) {
        // The rectangle already carries the icon's scale; the collider scales by it again.
        const Vec2 size = rect->rect().size;
        const Vec3 scale = object().localScale();
        // A rectangle 70 wide at scale 0.7 gives a box of 100, which the scale brings back to 70.
        // A mirrored axis divides by its absolute value, and a zero axis keeps the plain size to
        // avoid dividing by zero.
        box->size = {scale.x != 0 ? size.x / std::fabs(scale.x) : size.x,
                     scale.y != 0 ? size.y / std::fabs(scale.y) : size.y};
    }
    pp = normalScale;
}

void uiMiniCha::chaStt()
{
    eventCon* state = eventCon::instance();
    if (!state) return;
    if (object().name() != std::to_string(state->miniN)) {
        object().setLocalScale(pp);
        return;
    }
    auto icons = world().find<SceneObject>("miniChaIcons", expect(*this));
    auto checker = world().find<SceneObject>("zzonduk", expect(*this));
    // With the checker at x = 0 and this icon at x = 3 the list shifts by -3, and the icons keep
    // their spacing.
    if (icons && checker) icons->translate({checker->position().x - object().position().x, 0, 0});
    object().setLocalScale(pp * 2.0f);
    const int index = state->miniN;
    character_icons::dressPlayer(index, expect(*this));
    state->hdframeN = index;
    state->miniN = index;
}
