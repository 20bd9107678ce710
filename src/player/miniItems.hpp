#pragma once
// A worn item under "playerCube/itms", named by its number: "0" the hat, "1"
// the bubble, "2" the wing. An enemy that touches its trigger starts the
// character's blink and uses the item up: it breaks apart with a small effect
// and its mark in the item string "cha<miniN>" becomes "0", so it stays lost.
// The bubble also spares the hat in the hit that bursts it; the wing takes
// hits on the character's body (MoveByPad calls ItmWing) and has no trigger.
//
// Hooks:
//   onStart         takes the player and the starter behaviour
//   onTriggerBegin  an overlap with an object tagged "enemy" starts Hitted

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

#include <string_view>

class MoveByPad;
class starter_vesk;

class miniItems : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr std::string_view hatName = "0";
    static constexpr std::string_view bubbleName = "1";
    static constexpr std::string_view wingName = "2";
    static constexpr int hatPieces = 5;
    static constexpr int feathers = 7;

    VESKELIN_FIELDS(miniItems)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, pc)  // the object tagged "Player", taken before the first frame
    VESKELIN_FIELD(platform::Ref<starter_vesk>, sttvesk)  // the start-up settings on "starter"; not read
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, crack)  // breaking
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, act)  // wing flap, played by the wing's extra reversal

    void onStart() override;
    void onTriggerBegin(const platform::Contact2D& contact) override;

    // The wing breaks into feathers; any item is used up.
    void ItmWing();
    // The blink, then the item breaks by its kind (game time, end-of-frame waits).
    platform::Sequence Hitted();

private:
    MoveByPad* player() const;
    void playCrack() const;
    void burstBubble();
    // Copies of a resource template under the item, moved onto the course
    // keeping their place, each pushed by a force (x, y) with x drawn from
    // [-spreadX, spreadX] and y from [lowY, highY].
    void scatter(std::string_view pieceTemplate, int count, float spreadX, float lowY, float highY);
    // Clears the item's mark in the item string and takes the item off.
    void useUp();
    std::string itemsKey() const;
};
