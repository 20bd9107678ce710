#include "ui/buttonX.hpp"

#include "core/eventCon.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/ui/UiButton.hpp"
#include "run/restart.hpp"
#include "ui/loadStoryFull.hpp"
#include "services/SharingBt.hpp"
#include "ui/UiClick.hpp"

using namespace platform;

namespace {

void hide(SceneObject* object)
{
    if (object) object->setActive(false);
}

Animator* animatorOf(const SceneObject* object) { return object ? object->get<Animator>() : nullptr; }

} // namespace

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
        SceneObject* box = world().find("BugSayBox");
        hide(box ? box->findChild("bugSayAni") : nullptr);
    }
    if (tutoDelay) startDelay();
}

void buttonX::onEnable()
{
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
    co_await waitReal(tutoDelaySeconds);
    delaying_ = false;
    setUsable(true);
}

void buttonX::setUsable(bool usable)
{
    if (auto* button = object().get<UiButton>()) button->interactable = usable;
}

void buttonX::playClick() { ui_click::playOnRoot(*this, clickX); }

SceneObject* buttonX::ancestor(int levels) const
{
    SceneObject* up = &object();
    for (int i = 0; i < levels && up; ++i) up = up->parent();
    return up;
}

void buttonX::close()
{
    if (parent) {
        hide(ancestor(1));
    } else if (root) {
        object().root().setActive(false);
    } else {
        object().setActive(false);
    }
}

void buttonX::startTitleIdleTimer()
{
    // No story plays when the title is not showing.
    if (auto story = world().find<loadStoryFull>("titleVesk")) story->startSequence(story->waitNpop(), "waitNpop");
}

void buttonX::veskEndCong()
{
    if (clkok != 0) return;
    playClick();
    if (SceneObject* box = object().findChild("moveUiBox")) {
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
    if (world().find("title")) startTitleIdleTimer();
    if (object().name() == "extra") {
        if (auto flow = world().find<restart>("rstWall", expect(*this))) flow->clr();
    }
    close();
}

void buttonX::disActivePlayani()
{
    if (tgCanv && world().find(tgCanvNa)) {
        if (Animator* title = animatorOf(world().find(tgCanvNa))) title->play("title");
        if (Animator* story = animatorOf(world().find("storyTxt"))) story->play(story->currentState());
    }
    playClick();
    close();
}

void buttonX::buttonXclick()
{
    SceneObject* up = ancestor(1);
    if (parent) hide(up);
    if (pparent) hide(ancestor(2));
    if (ppparent) hide(ancestor(3));
    if (root) object().root().setActive(false);

    // Sound is mixed in real time here, so a click plays at time scale 0 too
    // and needs no lift of the time scale.
    if (up && (up->name() == "mode" || up->name() == "credit")) {
        playClick();
        SceneObject* box = world().find("BugSayBox");
        if (SceneObject* bug = box ? box->findChild("bugSayAni") : nullptr) bug->setActive(true);
        SceneObject* grand = ancestor(2);
        hide(grand ? grand->findChild("modeBack") : nullptr);
    } else {
        if (up && up->findChild("introCartoon")) {
            if (Animator* back = animatorOf(world().find("aniback"))) back->setEnabled(true);
        }
        hide(world().find("enterWTH"));
        playClick();
    }
    hide(up);
    if (up && up->name() == "ButtonSsImg") {
        SceneObject* shareButton = world().find("ButtonShare");
        if (SharingBt* share = shareButton ? shareButton->get<SharingBt>() : nullptr) share->sShotx();
        hide(up);
    }
}
