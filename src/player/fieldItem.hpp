#pragma once
// A pick-up placed in a chunk. Every touch by the player sounds; an item
// tagged "pointItem" also gives points and flowers (the currency the shop
// takes) and is removed. Flowers are saved later, with the game state.
//
// Hooks:
//   onCreate        may remove the item by chance (ranAppear), takes the Score of "score"
//   onStart         half of the items take the flower look; takes the flower counter
//   onTriggerBegin  the pick-up, when the other collider's object is tagged "Player"

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/render/SpriteAsset.hpp"
#include "platform/ui/Text.hpp"
#include "world/Score.hpp"

class MoveByPad;

class fieldItem : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr const char* pointTag = "pointItem";

    VESKELIN_FIELDS(fieldItem)
    VESKELIN_FIELD(platform::Ref<Score>, scr)  // the Score of "score", taken when created
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, scrtxt)  // template: score pop-up text
    VESKELIN_FIELD(int, scrPoint, 0)           // points; also picks the sound and the flowers given
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, getItem)  // not read: the character's own sounds play
    VESKELIN_FIELD(platform::Asset<platform::SpriteAsset>, flw)  // flower look, given to half of the items
    VESKELIN_FIELD(bool, ranAppear, false)     // the item exists only by chance
    VESKELIN_FIELD(int, ranRate, 2)            // chance divisor for ranAppear
    VESKELIN_FIELD(int, flwn, 0)               // flowers given by the last pick-up
    VESKELIN_FIELD(platform::Ref<platform::Text>, flwUi)  // the flower counter, child "coinN" of "flower"

    // Flowers for a pick-up worth `points`.
    static int flowersFor(int points);
    // The character's sound for this item: getItem for 2 points, else getItem2.
    const platform::Asset<platform::SoundClip>& pickUpSound(const MoveByPad& character) const;

    void onCreate() override;
    void onStart() override;
    void onTriggerBegin(const platform::Contact2D& contact) override;

private:
    void playPickUpSound(platform::SceneObject& player) const;
    void give(const platform::SceneObject& player);
};
