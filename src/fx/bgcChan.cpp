/*
 * Drives the sky colour, the cloud layers and the heart offer from scene events. onCreate and
 * onStart collect the references and starting colours, and onTriggerBegin then turns the player's
 * contact into stage events and fades. The fades are chc sequences that work on the members t and
 * chanc, so whatever writes those also steers a fade already running. cloudBackStop may be called
 * on one instance but starts its fade on the bgcChan of "bgc".
 */
#include "fx/bgcChan.hpp"

#include "core/eventCon.hpp"
#include "fx/lensFlareCon.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SceneLook.hpp"
#include "player/hearts.hpp"
#include "world/Score.hpp"
#include "world/delNcre.hpp"
#include "world/ranScaleNgo.hpp"

#include <algorithm>

using namespace platform;

namespace {
// The clamp matters on the last step of a fade, when t has gone past 1: the result is then exactly
// the target and does not overshoot it.
Color blend(Color from, Color to, float by)
{
    const float k = std::clamp(by, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
            from.a + (to.a - from.a) * k};
}
} // namespace

const ClassInfo& bgcChan::info()
{
    // The members are listed by hand because the header declares them without VESKELIN_FIELD, so a
    // new member needs its own line here.
    static const ClassInfo info = ClassBuilder<bgcChan>("bgcChan")
                                      .field("cname", &bgcChan::cname)
                                      .field("orCol", &bgcChan::orCol)
                                      .field("chanc", &bgcChan::chanc)
                                      .field("nowc", &bgcChan::nowc)
                                      .field("t", &bgcChan::t)
                                      .field("aniSwitch", &bgcChan::aniSwitch)
                                      .field("chanCol", &bgcChan::chanCol)
                                      .field("cambg", &bgcChan::cambg)
                                      .field("resetCol", &bgcChan::resetCol)
                                      .field("cloudBack", &bgcChan::cloudBack)
                                      .field("bgcChann", &bgcChan::bgcChann)
                                      .field("dnc", &bgcChan::dnc)
                                      .field("hts", &bgcChan::hts)
                                      .operation("cloudBackStop", &bgcChan::cloudBackStop)
                                      .sequence("chc", &bgcChan::chc)
                                      .build();
    return info;
}

void bgcChan::onCreate()
{
    bgcChann = world().find<bgcChan>("bgc", expect(*this));
    dnc = world().find<delNcre>("endOscr", expect(*this));
    // The hearts are hidden on the title; no heart is offered there.
    hts = world().find<hearts>("hearts");
}

void bgcChan::onStart()
{
    cambg = world().find<Camera>("Camera_bg", expect(*this));
    // Only one of the two colours is taken. Without "Camera_bg", orCol keeps its default, which
    // does no harm because chc uses orCol only when cambg is set.
    if (Camera* background = cambg.get()) {
        orCol = background->backgroundColor;
    } else if (Camera* eye = Camera::main()) {
        nowc = eye->backgroundColor;
    }
    showClouds();
    offerHeart();
}

void bgcChan::showClouds()
{
    if (object().name() != "cloudss") return;
    // The altitude is hidden on the title, where no clouds show.
    Ref<Score> altitude = world().find<Score>("altitude");
    // Tested once, at the start: a later change of altitude does not show or hide the clouds from
    // here.
    if (altitude && altitude->alti > cloudsFrom && altitude->alti < cloudsTo) showChild(&object(), "clouds");
}

void bgcChan::offerHeart()
{
    // heartOfferDue is asked before the random source is touched, so chunks with no offer due draw
    // no numbers from it.
    if (object().name() != "setNorm(Clone)" || !heartOfferDue()) return;
    Random& random = world().random();
    if (random.range(0, 2) != 0) return;
    showChild(&object(), random.range(0, 2) == 0 ? "itemHeart1" : "itemHeart");
    // The heart stays where it is while the chunk moves on.
    SceneObject* heart = world().findWithTag("hp");
    if (auto basic = world().find<SceneObject>("basic", expect(*this)); heart && basic) heart->setParent(basic.get(), true);
}

// Only during a run, after its first chunks, for a player who has lost more
// runs than the newest character asks for, and while the hearts display's
// counter allows it (after a redraw it holds -1).
bool bgcChan::heartOfferDue() const
{
    const delNcre* chunks = dnc.get();
    const eventCon* state = eventCon::instance();
    const hearts* row = hts.get();
    // A missing chunk counter, game state or hearts display means no offer, and this test must
    // stay ahead of the reads below it.
    if (!chunks || !state || !row || chunks->stt == 0 || chunks->clrCount <= 2) return false;
    const int ml = state->minilang;
    const int p = state->playTotalCount;
    return p > ml * 5 + (ml ^ 2) && ml <= maxOfferCharacter && row->heartn <= 1;
}

void bgcChan::onTriggerBegin(const Contact2D& contact)
{
    const delNcre* chunks = dnc.get();
    if (!chunks || chunks->stt != 1 || !contact.object || contact.object->name() != "playerCube") return;
    // Reset before stageEvent, which may start a fade itself. A fade of this object still running
    // from an earlier contact also begins its progress again.
    t = 0;
    stageEvent(chunks->hdframeChanN);
    if (chanCol) {
        startSequence(chc(), "chc");
        // No sun in a night sky: the flare fades with the light.
        const float light = 0.299f * chanc.r + 0.587f * chanc.g + 0.114f * chanc.b;
        Ref<lensFlareCon> flare = world().find<lensFlareCon>("Camera_bg", expect(*this));
        // This runs after stageEvent, so on the cloud backdrop stage a dark target dims the flare
        // that rbright has just restored. For example, chanc (0.1, 0.1, 0.3) has a light of about
        // 0.12, below 0.5, and dims it.
        if (flare && light < nightLight) flare->smdoff();
    }
}

// The stage counts from 0, so the constants 0, 2 and 5 are the stages that the header calls 1, 3
// and 6.
void bgcChan::stageEvent(int stage)
{
    if (stage == flyerBalloonStage) {
        showChild(world().find<SceneObject>("fieldObjs", expect(*this)).get(), "objFlyerBaloon");
    } else if (stage == flyerCraneStage) {
        showChild(world().find<SceneObject>("fieldObjs", expect(*this)).get(), "objFlyerHak");
    } else if (stage == cloudBackStage) {
        placeCloudBack();
        // This fade starts whether or not chanCol is set. With chanCol set, onTriggerBegin starts
        // a second one on the same t.
        startSequence(chc(), "chc");
        if (auto flare = world().find<lensFlareCon>("Camera_bg", expect(*this))) flare->rbright();
    }
}

void bgcChan::placeCloudBack()
{
    // Without a template nothing is placed, yet the fade and the flare in stageEvent still go
    // ahead. The clone's name is also what cloudBackStop searches for, so the two must stay equal.
    const SceneObject* backdrop = cloudBack.get();
    // One backdrop at a time: a second pass on stage 6 finds it in place.
    if (!backdrop || world().find<SceneObject>("cloudBack(Clone)")) return;
    world().instantiate(*backdrop, {.position = cloudBackAt, .rotation = object().rotation()});
}

Sequence bgcChan::chc()
{
    const bool onBackground = static_cast<bool>(cambg);
    Ref<Camera> eye = onBackground ? cambg : Ref<Camera>();
    if (!onBackground) {
        if (Camera* found = Camera::main()) eye = found->ref<Camera>();
    }
    // This overwrites chanc itself, so the former target is lost to later fades as well.
    if (onBackground && resetCol) chanc = orCol;
    const float step = onBackground ? backgroundStep : mainStep;
    while (t <= 1) {
        Camera* camera = eye.get();
        // A camera that disappears during the fade ends it here, and nowc keeps its earlier value.
        if (!camera) co_return;
        t += step;
        // The blend starts from the colour of the previous frame, not from that of the fade's
        // start, so the steps compound. A single background fade has covered about 98 percent of
        // the way after 200 frames, when t is only 0.04; the rest of the run to 1 is barely
        // visible.
        camera->backgroundColor = blend(camera->backgroundColor, chanc, t);
        scene_look::tintFog(world(), camera->backgroundColor);
        co_await nextFrame();
    }
    nowc = chanc;
}

void bgcChan::showChild(const SceneObject* parent, std::string_view child) const
{
    // stageEvent passes the result of its lookup unchecked, so a scene without "fieldObjs" ends
    // here.
    if (!parent) return;
    if (auto found = parent->find<SceneObject>(child, expect(*this))) found->setActive(true);
}

void bgcChan::cloudBackStop()
{
    // Stopped before stage 6 placed it, there is none yet.
    if (auto backdrop = world().find<SceneObject>("cloudBack(Clone)")) {
        for (ranScaleNgo* cloud : backdrop->getAllInChildren<ranScaleNgo>(true)) cloud->endCre = true;
    }
    if (bgcChan* home = bgcChann.get()) {
        // chc reads resetCol once, before its first step, so the flag has to be set before the
        // sequence starts.
        home->resetCol = true;
        home->startSequence(home->chc(), "chc");
    }
}
