/*
 * Carries out what a menu button does when it closes something, with the object's flags choosing
 * the steps. disActive and disActivePlayani do their side work first and end in close(), which
 * picks one target; buttonXclick tests its flags one by one and can hide several ancestors in one
 * press. Apart from this, a start delay turns the UiButton off and the react sequence turns it on
 * again, with delaying_ marking a wait that has not finished.
 */
#include "ui/buttonX.hpp"

#include "core/TitleScreen.hpp"
#include "core/eventCon.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/ui/UiButton.hpp"
#include "run/restart.hpp"
#include "ui/loadStoryFull.hpp"
#include "services/SharingBt.hpp"
#include "ui/Lifetime.hpp"
#include "ui/UiClick.hpp"

using namespace platform;
using lifetime::hide;

const ClassInfo& buttonX::info()
{
    static const ClassInfo info = ClassBuilder<buttonX>("buttonX")
                                      .field("clickX", &buttonX::clickX)
                                      .field("parent", &buttonX::parent)
                                      .field("pparent", &buttonX::pparent)
                                      .field("ppparent", &buttonX::ppparent)
                                      .field("root", &buttonX::root)
                                      .field("clkok", &buttonX::clkok)
                                      .field("tgCanvNa", &buttonX::tgCanvNa)
                                      .field("tgCanv", &buttonX::tgCanv)
                                      .field("tgCanvOb", &buttonX::tgCanvOb)
                                      .field("tgCanvObj", &buttonX::tgCanvObj)
                                      .field("backCurrentT", &buttonX::backCurrentT)
                                      .field("tutoDelay", &buttonX::tutoDelay)
                                      .operation("veskEndCong", &buttonX::veskEndCong)
                                      .operation("disActive", &buttonX::disActive)
                                      .operation("disActivePlayani", &buttonX::disActivePlayani)
                                      .operation("buttonXclick", &buttonX::buttonXclick)
                                      .sequence("react", &buttonX::react)
                                      .build();
    return info;
}

void buttonX::onStart()
{
    if (world().activeSceneName() == "mainMenu") {
        // No scene has the bug's speech box yet (see the header).
        if (SceneObject* box = world().find("BugSayBox")) hide(box->findChild("bugSayAni"));
    }
    if (tutoDelay) startDelay();
}

void buttonX::onEnable()
{
    // delaying_ is still true when hiding the object stopped react before its end, so the full
    // wait begins again. The running check keeps a second react from starting beside a live one.
    if (delaying_ && !isSequenceRunning("react")) startDelay();
}

void buttonX::startDelay()
{
    setUsable(false);
    delaying_ = true;
    startSequence(react(), "react");
}

Sequence buttonX::react()
{
    // Real time lets the wait end even while the time scale is 0.
    co_await waitReal(tutoDelaySeconds);
    delaying_ = false;
    setUsable(true);
}

void buttonX::setUsable(bool usable)
{
    if (auto* button = object().get<UiButton>()) button->interactable = usable;
}

void buttonX::playClick() { ui_click::playOnRoot(*this, clickX); }

void buttonX::close()
{
    // One target is chosen, parent before root: with both flags set the parent is hidden and the
    // root is left as it was.
    if (parent) {
        hide(object().parent());
    } else if (root) {
        object().root().setActive(false);
    } else {
        object().setActive(false);
    }
}

// The sequence is started on the loadStoryFull object, not on this button, because close() hides
// the button right afterwards and would cut short a sequence of its own.
void buttonX::startTitleIdleTimer()
{
    // No story plays when the title is not showing.
    if (auto story = world().find<loadStoryFull>("titleVesk")) story->startSequence(story->waitNpop(), "waitNpop");
}

void buttonX::veskEndCong()
{
    // clkok is the latch. It is set below even when "moveUiBox" is missing, so a second call
    // neither clicks nor tries the move again.
    if (clkok != 0) return;
    playClick();
    if (auto box = object().find("moveUiBox", expect(*this))) {
        box->setLocalPosition({box->localPosition().x, moveUiBoxY, 0});
    }
    clkok = 1;
}

void buttonX::disActive()
{
    if (tgCanvObj) {
        if (SceneObject* shown = tgCanvOb.get()) shown->setActive(true);
    }
    playClick();
    if (backCurrentT) {
        if (const eventCon* state = eventCon::instance()) world().time().setTimeScale(state->currentT);
    }
    if (title_screen::shown(world())) startTitleIdleTimer();
    // The object's name, not a flag, selects this step: a button renamed from "extra" would no
    // longer call restart::clr().
    if (object().name() == "extra") {
        if (auto flow = world().find<restart>("rstWall", expect(*this))) flow->clr();
    }
    close();
}

void buttonX::disActivePlayani()
{
    // The first lookup is silent, so a title that is not shown is skipped without being logged as
    // a miss; the expected lookup inside then reports a shown object that lacks its Animator.
    if (tgCanv && world().find(tgCanvNa)) {
        if (auto title = world().find<Animator>(tgCanvNa, expect(*this))) title->play("title");
        // The story text is animated only in scenes that give it an animator.
        if (auto story = world().find<Animator>("storyTxt")) story->play(story->currentState());
    }
    playClick();
    close();
}

void buttonX::buttonXclick()
{
    SceneObject* up = object().parent();
    if (parent) hide(up);
    // The flags add up: with parent and pparent set, both the parent and the grandparent (level 2)
    // are hidden.
    if (pparent) hide(lifetime::ancestor(object(), 2));
    if (ppparent) hide(lifetime::ancestor(object(), 3));
    if (root) object().root().setActive(false);

    // Sound is mixed in real time here, so a click plays at time scale 0 too
    // and needs no lift of the time scale.
    if (up && (up->name() == "mode" || up->name() == "credit")) {
        playClick();
        // The mode and credit panels, the bug's speech box, the intro cartoon
        // and "enterWTH" come with later work: until then these steps find nothing.
        if (SceneObject* box = world().find("BugSayBox")) lifetime::show(box->findChild("bugSayAni"));
        // "modeBack" is sought under the grandparent, which makes it a sibling of the "mode" or
        // "credit" panel being left.
        if (SceneObject* grand = lifetime::ancestor(object(), 2)) hide(grand->findChild("modeBack"));
    } else {
        if (up && up->findChild("introCartoon")) {
            if (auto back = world().find<Animator>("aniback")) back->setEnabled(true);
        }
        hide(world().find("enterWTH"));
        playClick();
    }
    // The parent is hidden here whatever the `parent` flag says; the flag just hides it earlier,
    // before the click and the lookups above.
    hide(up);
    if (up && up->name() == "ButtonSsImg") {
        if (auto share = world().find<SharingBt>("ButtonShare", expect(*this))) share->sShotx();
        hide(up);
    }
}
