#pragma once
// The player's head sensor, a child of the player object (which carries the
// 2D body, an audio source and the spring-flight mover "sprTrans"). A hurdle
// met with the head turns the character over, flips its gravity, ends a
// spring flight, shows a pop-up riding on a chunk and gives one point.
// Bumps are accepted again at the end of the frame of a bump, so two in one
// frame count once.
//
// Hooks:
//   onStart                        the player's scale and gravity, the "score"'s Score
//   onContactBegin/onTriggerBegin  a bump when the other object is a "hurdle"

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

class Score;
namespace platform {
class Body2D;
}

class toptg : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(toptg)
    VESKELIN_FIELD(platform::Vec3, chaScale)
    VESKELIN_FIELD(float, orGravity, 0)
    VESKELIN_FIELD(bool, push, true)
    VESKELIN_FIELD(platform::Ref<Score>, scoree)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, step)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, scrtxt1)  // the pop-up template
    VESKELIN_FIELD(bool, dlytrg, true)  // bumps are accepted

    // dlytrg off until the end of this frame.
    platform::Sequence trgdly();

    void onStart() override;
    void onContactBegin(const platform::Contact2D& contact) override;
    void onTriggerBegin(const platform::Contact2D& contact) override;

private:
    void bump(const platform::Contact2D& contact);
    void showPopUp(platform::SceneObject& player);
    // The player is the sensor's parent.
    platform::SceneObject* player() const { return object().parent(); }
    platform::Body2D* playerBody() const;
    void endSpringFlight(platform::SceneObject& player) const;
    void confirmFrontSensor() const;
};
