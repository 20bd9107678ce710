#pragma once
// The speed controller on the player's front sensor "fcheck" (a trigger child
// of "playerCube"). A hurdle met head-on is reported again once the sensor is
// re-armed; that confirms a hit: every chunk slows to smSpd, the player is
// squashed and pushed back, then drifts right on its mover at -0.08 until it
// has regained the lost ground, and the normal speed crtSpd returns. A graze
// is not reported again and changes nothing.
//
// The confirmation relies on the engine's frame order: a report in frame N
// starts a bgo whose first wait is tested in frame N+1, while the running
// test looks at the end of the frame of the re-armed report.
//
// Hooks:
//   onCreate        crtSpd = 0.12, smSpd = 0.05
//   onStart         "Canvas"'s audio source into ac; coldelay x time scale; fch when followCha
//   onTriggerBegin  a "hurdle": disarm, remember it, start a bgo
//   onTriggerEnd    hdId = 0

#include "platform/Engine.hpp"
#include "platform/audio/AudioSource.hpp"

namespace platform {
class Body2D;
class BoxCollider2D;
}
class transport;

class fcheck : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr float recoverySpeed = -0.08f;  // the player's mover: away from the end marker
    static constexpr float restoredScale = 1.5f;

    VESKELIN_FIELDS(fcheck)
    VESKELIN_FIELD(int, spdup, 0)
    VESKELIN_FIELD(int, spddn, 0)
    VESKELIN_FIELD(platform::Ref<platform::AudioSource>, ac)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, bing)
    VESKELIN_FIELD(float, xOpset, 0.037f)
    VESKELIN_FIELD(bool, cameraFoll, false)
    VESKELIN_FIELD(float, crtSpd, 0.12f)
    VESKELIN_FIELD(float, smSpd, 0.05f)
    VESKELIN_FIELD(float, xpo, 0)
    VESKELIN_FIELD(bool, inTrans, false)
    VESKELIN_FIELD(bool, followCha, false)
    VESKELIN_FIELD(int, hdId, 0)           // the hurdle last reported; 0 when none
    VESKELIN_FIELD(bool, chechok, true)
    VESKELIN_FIELD(float, coldelay, 0.1f)  // game seconds before re-arming; scaled by the time scale at start
    VESKELIN_FIELD(int, n, 0)
    VESKELIN_FIELD(int, isiid, 0)          // the hurdle under test
    VESKELIN_FIELD(bool, bgoing, false)
    VESKELIN_FIELD(float, i, 0)
    VESKELIN_FIELD(bool, forced, false)
    VESKELIN_FIELD(bool, hdIdOk, false)    // a confirmed hit is being handled
    VESKELIN_FIELD(bool, rghds, false)     // regoHds is running
    VESKELIN_FIELD(float, distanceXpo, 0)
    VESKELIN_FIELD(float, xpoEnd, 0)
    VESKELIN_FIELD(int, chcolok, 0)

    // eventCon.hdsSpd = crtSpd: chunks made from now on start at the normal speed.
    void crthdspd();
    // Keeps the sensor xOpset in front of the player, every frame end.
    platform::Sequence fch();
    // Tests a reported hurdle and, when confirmed, slows and pushes back.
    platform::Sequence bgo();
    // Waits until the player has drifted back, then restores the speed.
    platform::Sequence regoHds();
    // Ends a running test and recovery (the stage end stops the course) and
    // leaves the sensor armed for the next stage. True when a hit was in hand,
    // so the caller undoes the squash.
    bool halt();

    void onCreate() override;
    void onStart() override;
    void onTriggerBegin(const platform::Contact2D& contact) override;
    void onTriggerEnd(const platform::Contact2D& contact) override;

private:
    platform::Sequence pushBack();
    void confirmHit();
    void endHit();
    void setSensorArmed(bool armed);
    // Every chunk's mover and eventCon.hdsSpd, which chunks made later copy.
    void setChunkSpeed(float speed);
    void squashPlayer();
    void restorePlayerScale();
    float sensorX() const { return object().position().x; }

    platform::SceneObject* playerObject() const;
    platform::Body2D* playerBody() const;
    transport* playerMover() const;
    void setCameraFollowing(bool following) const;
};
