/*
 * Removes or hides pop-ups, effects and chunk parts, either automatically or on request. Creation
 * scales the delay once, and every enabling then starts the chosen destruction, hide, collider or
 * emission steps with it. The 2D and 3D contact hooks all lead through touched into the sequence
 * del, which may wait before it destroys. The closing operations play a click and hide something,
 * except that disActive first lets the rate-me dialog claim the click as its no.
 */
#include "ui/Destroyer_vesk.hpp"

#include "platform/fx/ParticleSystem.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/physics3d/Collider3D.hpp"
#include "platform/physics3d/Contact3D.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "ui/Gcont.hpp"
#include "ui/Lifetime.hpp"
#include "ui/RateMe.hpp"
#include "ui/UiClick.hpp"

using namespace platform;

const ClassInfo& Destroyer_vesk::info()
{
    // Fields are listed by hand here, so a field added in the header needs its own line to be
    // registered, as does an operation.
    static const ClassInfo info =
        ClassBuilder<Destroyer_vesk>("Destroyer_vesk")
            .field("destroyOnAwake", &Destroyer_vesk::destroyOnAwake)
            .field("desActiveOnAwake", &Destroyer_vesk::desActiveOnAwake)
            .field("desActiveColliderOnAwake", &Destroyer_vesk::desActiveColliderOnAwake)
            .field("emitStop", &Destroyer_vesk::emitStop)
            .field("awakeDestroyDelay", &Destroyer_vesk::awakeDestroyDelay)
            .field("findChild", &Destroyer_vesk::findChild)
            .field("namedChild", &Destroyer_vesk::namedChild)
            .field("destroyType", &Destroyer_vesk::destroyType)
            .field("OJpart", &Destroyer_vesk::OJpart)
            .field("colname", &Destroyer_vesk::colname)
            .field("Trigname", &Destroyer_vesk::Trigname)
            .field("click2", &Destroyer_vesk::click2)
            .field("target", &Destroyer_vesk::target)
            .field("allColDest", &Destroyer_vesk::allColDest)
            .field("ColDestDelay", &Destroyer_vesk::ColDestDelay)
            .field("separate", &Destroyer_vesk::separate)
            .field("separateOnAwake", &Destroyer_vesk::separateOnAwake)
            .field("closeSound", &Destroyer_vesk::closeSound)
            .field("openTaget", &Destroyer_vesk::openTaget)
            .field("ondestroyMeun", &Destroyer_vesk::ondestroyMeun)
            .field("ondestParent", &Destroyer_vesk::ondestParent)
            .operation("DestroyChildObject", &Destroyer_vesk::DestroyChildObject)
            .operation("DisableChildObject", &Destroyer_vesk::DisableChildObject)
            .operation("DestroyObjectRoot", &Destroyer_vesk::DestroyObjectRoot)
            .operation("DestroyObjectParent", &Destroyer_vesk::DestroyObjectParent)
            .operation("DestroyObject", &Destroyer_vesk::DestroyObject)
            .operation("disActive", &Destroyer_vesk::disActive)
            .operation("disActiveTarget", &Destroyer_vesk::disActiveTarget)
            .operation("disActiveCollider", &Destroyer_vesk::disActiveCollider)
            .operation("stopEmit", &Destroyer_vesk::stopEmit)
            .operation("disActive_allUi", &Destroyer_vesk::disActive_allUi)
            .operation("disActive_parent", &Destroyer_vesk::disActive_parent)
            .operation("disActive_parent_parent", &Destroyer_vesk::disActive_parent_parent)
            .operation("disActive_parent_parent_parent", &Destroyer_vesk::disActive_parent_parent_parent)
            .operation("disActive_parent_parent_parent_parent", &Destroyer_vesk::disActive_parent_parent_parent_parent)
            .build();
    return info;
}

// Done at creation and not in onEnable, because an object can be enabled again and the factor
// would then apply twice: 0.5 at time scale 20 becomes 10, and a second pass would make it 200.
void Destroyer_vesk::onCreate() { awakeDestroyDelay *= world().time().timeScale(); }

void Destroyer_vesk::onEnable()
{
    // This detaches on every enabling, whereas separate below counts only together with
    // destroyOnAwake.
    if (separateOnAwake) lifetime::detach(object());
    if (destroyOnAwake) {
        if (separate) lifetime::detach(object());
        if (findChild) {
            // Only the named child goes, and without the delay; target plays no part in this case.
            lifetime::destroyChild(object(), namedChild);
        } else {
            lifetime::destroy(target ? target.get() : &object(), awakeDestroyDelay);
        }
    }
    // These three steps do not depend on destroyOnAwake or on each other, and all use the same
    // scaled delay. The texts must match operation names registered in info().
    if (desActiveOnAwake) invoke("disActiveTarget", awakeDestroyDelay);
    if (desActiveColliderOnAwake) invoke("disActiveCollider", awakeDestroyDelay);
    if (emitStop) invoke("stopEmit", awakeDestroyDelay);
}

void Destroyer_vesk::onDestroy()
{
    // Both flags are needed; either one alone leaves the parent in place.
    if (ondestroyMeun && ondestParent) lifetime::destroy(object().parent());
}

void Destroyer_vesk::onContactBegin(const Contact2D& contact) { touched(contact.object); }
void Destroyer_vesk::onTriggerBegin(const Contact2D& contact) { touched(contact.object); }
void Destroyer_vesk::onContactBegin3D(const Contact3D& contact) { touched(contact.object); }
void Destroyer_vesk::onTriggerBegin3D(const Contact3D& contact) { touched(contact.object); }

void Destroyer_vesk::touched(SceneObject* other)
{
    // An empty colname means that no name is wanted. Without this test an object whose own name is
    // empty would match it in del.
    if (!other || (colname.empty() && !allColDest)) return;
    startSequence(del(other->ref()));
}

// Takes a Ref and not a pointer, because the other object may be gone by the time the wait ends.
Sequence Destroyer_vesk::del(Ref<SceneObject> other)
{
    if (!other || (other->name() != colname && !allColDest)) co_return;
    // Real time keeps this wait independent of the game's time scale, unlike awakeDestroyDelay. A
    // delay of 0 skips the wait altogether.
    if (ColDestDelay != 0) co_await waitReal(ColDestDelay);
    // Looked up again after the wait, since something else may have destroyed the object
    // meanwhile.
    SceneObject* gone = other.get();
    if (!gone) co_return;
    // "basic" holds the enemies and items taken out of their chunks: never destroy it.
    SceneObject* parent = gone->parent();
    // A part under a parent named "chunk" takes that whole parent with it, siblings included; a
    // part under "basic" or without a parent goes alone.
    lifetime::destroy(parent && parent->name() != "basic" ? parent : gone);
}

// The operations from here to DestroyObject pass no delay, so awakeDestroyDelay matters only to
// what onEnable starts.
void Destroyer_vesk::DestroyChildObject() { lifetime::destroyChild(object(), namedChild); }
void Destroyer_vesk::DisableChildObject() { lifetime::hideChild(object(), namedChild); }
void Destroyer_vesk::DestroyObjectRoot() { lifetime::destroy(&object().root()); }
void Destroyer_vesk::DestroyObjectParent() { lifetime::destroy(object().parent()); }
void Destroyer_vesk::DestroyObject() { lifetime::destroy(&object()); }

void Destroyer_vesk::disActive()
{
    ui_click::playHeld(*this, &audioCl::bt2);
    // A claimed click ends here, so openTaget stays unshown and is kept for the later close.
    if (declineRateMe()) return;
    if (SceneObject* shown = openTaget.get()) {
        shown->setActive(true);
        // Cleared so that closing this object a second time does not bring the same target up
        // again.
        openTaget = {};
    }
    object().setActive(false);
}

// A no in the rate-me dialog while it asks a question: the first question's
// no is remembered for good; either way the dialog stays open at "^oops".
bool Destroyer_vesk::declineRateMe()
{
    const Ref<LocalizedText> question = rate_me::questionText(world());
    // At any other key, "^oops" included, the click is not claimed, which lets the next press
    // close the dialog.
    if (!question || (question->key != rate_me::likeKey && question->key != rate_me::reviewKey)) return false;
    // Must come before setQuestion, because it tests the key that is about to be replaced.
    if (question->key == rate_me::likeKey) world().store().setInt(rate_me::neverAskKey, 1);
    rate_me::setQuestion(*question, rate_me::oopsKey);
    // The sorry is closed by one centred button of its own.
    if (auto panel = world().find<SceneObject>(rate_me::panelName, expect(*this))) {
        lifetime::hide(panel->find("ye", expect(*this)).get());
        lifetime::hide(panel->find("no", expect(*this)).get());
        lifetime::show(panel->find("ok", expect(*this)).get());
    }
    // True even if the panel was not found: the no has been taken, and disActive must not go on to
    // hide the object.
    return true;
}

void Destroyer_vesk::disActiveTarget()
{
    if (closeSound) ui_click::playHeld(*this, &audioCl::bt2);
    // The own object is written into target and stays there for later calls.
    if (!target) target = object().ref();
    lifetime::hide(target.get());
}

void Destroyer_vesk::disActiveCollider()
{
    // Only a 3D collider is switched off; an object without one is left alone.
    if (auto* collider = object().get<Collider3D>()) collider->setEnabled(false);
}

void Destroyer_vesk::stopEmit()
{
    // Stops new particles only; the object stays active and is not destroyed here.
    if (auto* particles = object().get<ParticleSystem>()) particles->emissionEnabled = false;
}

void Destroyer_vesk::disActive_allUi()
{
    ui_click::playHeld(*this, &audioCl::bt2);
    // Without a Gcont the click still plays, but nothing is closed.
    if (Gcont* all = Gcont::instance()) all->closeAui();
}

// Level 1 is the parent, 2 the parent's parent, and so on up. The click goes to the UI root's
// audio source because this object is about to be hidden along with its ancestor.
void Destroyer_vesk::hideAncestor(int levels)
{
    ui_click::playOnRoot(*this, click2);
    lifetime::hide(lifetime::ancestor(object(), levels));
}

// One operation for each level, since the level cannot be passed when an operation is called by
// name alone.
void Destroyer_vesk::disActive_parent() { hideAncestor(1); }
void Destroyer_vesk::disActive_parent_parent() { hideAncestor(2); }
void Destroyer_vesk::disActive_parent_parent_parent() { hideAncestor(3); }
void Destroyer_vesk::disActive_parent_parent_parent_parent() { hideAncestor(4); }
