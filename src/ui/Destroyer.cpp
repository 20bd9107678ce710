/*
 * Destroys or hides the own object, its relatives or whatever touches it, with the lifetime
 * helpers doing the removal. The start hook scales the delay and then uses it for the automatic
 * destruction and hide, while the operations can be called by name at other times. Contacts and
 * triggers share one name test.
 */
#include "ui/Destroyer.hpp"

#include "platform/physics2d/Contact2D.hpp"
#include "ui/Lifetime.hpp"

using namespace platform;

const ClassInfo& Destroyer::info()
{
    // The field list comes from the macros in the header, but an operation has to be added here by
    // hand before it can be reached by its name.
    static const ClassInfo info = ClassBuilder<Destroyer>("Destroyer")
                                      .fields()
                                      .operation("DestroyChildObject", &Destroyer::DestroyChildObject)
                                      .operation("DisableChildObject", &Destroyer::DisableChildObject)
                                      .operation("DestroyObjectRoot", &Destroyer::DestroyObjectRoot)
                                      .operation("DestroyObjectParent", &Destroyer::DestroyObjectParent)
                                      .operation("DestroyObject", &Destroyer::DestroyObject)
                                      .operation("DestroyObjectAndInstantiate", &Destroyer::DestroyObjectAndInstantiate)
                                      .operation("Disactive", &Destroyer::Disactive)
                                      .operation("disActive", &Destroyer::disActive)
                                      .build();
    return info;
}

void Destroyer::onStart()
{
    // Scaled in place and ahead of its uses below: a delay of 0.5 at time scale 20 becomes 10
    // seconds of game time, which is again half a second of real time while that scale holds.
    awakeDestroyDelay *= world().time().timeScale();
    if (destroyOnAwake) {
        if (findChild) {
            lifetime::destroyChild(object(), namedChild);
        } else {
            lifetime::destroy(&object(), awakeDestroyDelay);
        }
    }
    // Reached whether or not a destruction was asked for above; Disactive tests its own flag.
    Disactive();
}

void Destroyer::onContactBegin(const Contact2D& contact) { destroyIfNamed(contact.object, colname); }
void Destroyer::onTriggerBegin(const Contact2D& contact) { destroyIfNamed(contact.object, Trigname); }

void Destroyer::destroyIfNamed(SceneObject* other, const std::string& name)
{
    // allObCol overrides both colname and Trigname, so setting it for contacts opens the triggers
    // too.
    if (other && (allObCol || other->name() == name)) lifetime::destroy(other);
}

void Destroyer::DestroyChildObject() { lifetime::destroyChild(object(), namedChild); }
void Destroyer::DisableChildObject() { lifetime::hideChild(object(), namedChild); }
void Destroyer::DestroyObjectRoot() { lifetime::destroy(&object().root()); }
void Destroyer::DestroyObjectParent() { lifetime::destroy(object().parent()); }
void Destroyer::DestroyObject() { lifetime::destroy(&object()); }

void Destroyer::DestroyObjectAndInstantiate()
{
    // The object's place is still read on the next line, so this order needs the object to remain
    // usable after the destroy call.
    lifetime::destroy(&object());
    if (const SceneObject* part = OJpart.get()) world().instantiate(*part, {object().position(), object().rotation()});
}

void Destroyer::Disactive()
{
    // The text must match the operation name registered in info().
    if (desActiveOnAwake) invoke("disActive", awakeDestroyDelay);
}

void Destroyer::disActive()
{
    // Once this has run, a later call of Disactive schedules the hide even if the scene had left
    // the flag off.
    desActiveOnAwake = true;
    object().setActive(false);
}
