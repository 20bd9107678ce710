#pragma once
// The destroyer that the scene puts on pop-ups, effects and chunk parts: it
// destroys or hides its object (or `target`, a child, an ancestor) when
// enabled or when asked, destroys what touches it, and closes the rate-me
// dialog step by step (disActive).
//
// The delay is awakeDestroyDelay seconds of game time, multiplied by the
// game time scale once, when the object is created (so at time scale 0 it is
// 0). Delayed hides and calls end when the object is deactivated; a delayed
// destruction does not.
//
// Hooks:
//   onCreate   awakeDestroyDelay *= the game time scale
//   onEnable   separateOnAwake detaches; destroyOnAwake destroys the child
//              namedChild at once (findChild) or target (else the own object)
//              after the delay, detaching first when `separate`; the three
//              *OnAwake / emitStop flags call their operation after the delay
//   contacts   2D and 3D contacts and trigger overlaps, as they begin: the
//              other object named colname (or any with allColDest) is
//              destroyed, ColDestDelay seconds of real time later, through its
//              parent unless that parent is missing or "basic"
//   onDestroy  with ondestroyMeun and ondestParent, destroys the parent
// Clicks (bt2 of audioCl, click2) play on the audio source of the UI root.

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

#include <string>

class Destroyer_vesk : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(Destroyer_vesk)
    VESKELIN_FIELD(bool, destroyOnAwake, false)
    VESKELIN_FIELD(bool, desActiveOnAwake, false)
    VESKELIN_FIELD(bool, desActiveColliderOnAwake, false)
    VESKELIN_FIELD(bool, emitStop, false)
    VESKELIN_FIELD(float, awakeDestroyDelay, 0.5f)  // seconds of game time, scaled at creation
    VESKELIN_FIELD(bool, findChild, false)
    VESKELIN_FIELD(std::string, namedChild)
    VESKELIN_FIELD(std::string, destroyType)  // held for the scene only
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, OJpart)  // held for the scene only
    VESKELIN_FIELD(std::string, colname)
    VESKELIN_FIELD(std::string, Trigname)     // held for the scene only
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, click2)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, target)
    VESKELIN_FIELD(bool, allColDest, false)
    VESKELIN_FIELD(float, ColDestDelay, 0)    // seconds of real time
    VESKELIN_FIELD(bool, separate, false)
    VESKELIN_FIELD(bool, separateOnAwake, false)
    VESKELIN_FIELD(bool, closeSound, false)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, openTaget)
    VESKELIN_FIELD(bool, ondestroyMeun, false)
    VESKELIN_FIELD(bool, ondestParent, false)

    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;
    void onContactBegin(const platform::Contact2D& contact) override;
    void onTriggerBegin(const platform::Contact2D& contact) override;
    void onContactBegin3D(const platform::Contact3D& contact) override;
    void onTriggerBegin3D(const platform::Contact3D& contact) override;

    void DestroyChildObject();
    void DisableChildObject();
    void DestroyObjectRoot();
    void DestroyObjectParent();
    void DestroyObject();
    // The close of pop-ups: plays bt2, shows openTaget (once) and hides the
    // own object. While the rate-me question (RateMe.hpp) is shown at
    // "^dyLike" or "^ratemepop" it is the dialog's no instead: the question
    // turns to "^oops", "ye" is hidden and the dialog stays open; at "^dyLike"
    // "reqreviw" = 1 is stored too. At "^oops" it closes as usual.
    void disActive();
    void disActiveTarget();
    void disActiveCollider();
    void stopEmit();
    void disActive_allUi();
    void disActive_parent();
    void disActive_parent_parent();
    void disActive_parent_parent_parent();
    void disActive_parent_parent_parent_parent();

    // Destroys `other` (or its parent) as the contact hooks say.
    platform::Sequence del(platform::Ref<platform::SceneObject> other);

private:
    void touched(platform::SceneObject* other);
    void hideAncestor(int levels);
    bool declineRateMe();
};
