#pragma once
// The first destroyer of the scene's objects: destroys or hides its object,
// a child or an ancestor at once when asked, and what touches it by name.
//
// The delay is awakeDestroyDelay seconds of game time, multiplied by the game
// time scale before the first frame.
//
// Hooks:
//   onStart        delay *= time scale; destroyOnAwake destroys the child
//                  namedChild at once (findChild) or the own object after the
//                  delay; then desActiveOnAwake calls disActive after the delay
//   onContactBegin the other object named colname (or any with allObCol) is destroyed
//   onTriggerBegin the other object named Trigname (or any with allObCol) is destroyed

#include "platform/Engine.hpp"

#include <string>

class Destroyer : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(Destroyer)
    VESKELIN_FIELD(bool, destroyOnAwake, false)
    VESKELIN_FIELD(bool, desActiveOnAwake, false)
    VESKELIN_FIELD(float, awakeDestroyDelay, 0)  // seconds of game time, scaled before the first frame
    VESKELIN_FIELD(bool, findChild, false)
    VESKELIN_FIELD(std::string, namedChild)
    VESKELIN_FIELD(std::string, destroyType)  // held for the scene only
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, OJpart)  // template made in place of the object
    VESKELIN_FIELD(std::string, colname)
    VESKELIN_FIELD(std::string, Trigname)
    VESKELIN_FIELD(bool, allObCol, false)

    void onStart() override;
    void onContactBegin(const platform::Contact2D& contact) override;
    void onTriggerBegin(const platform::Contact2D& contact) override;

    void DestroyChildObject();
    void DisableChildObject();
    void DestroyObjectRoot();
    void DestroyObjectParent();
    void DestroyObject();
    // Destroys the own object and makes a copy of OJpart at its place.
    void DestroyObjectAndInstantiate();
    // With desActiveOnAwake, calls disActive after the delay.
    void Disactive();
    void disActive();

private:
    void destroyIfNamed(platform::SceneObject* other, const std::string& name);
};
