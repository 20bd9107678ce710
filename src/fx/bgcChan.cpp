#include "fx/bgcChan.hpp"

#include "core/eventCon.hpp"
#include "fx/lensFlareCon.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "player/hearts.hpp"
#include "world/Score.hpp"
#include "world/delNcre.hpp"
#include "world/ranScaleNgo.hpp"

#include <algorithm>

using namespace platform;

namespace {
Color blend(Color from, Color to, float by)
{
    const float k = std::clamp(by, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
            from.a + (to.a - from.a) * k};
}

template <class T>
Ref<T> behaviourOf(const World& world, std::string_view name)
{
    SceneObject* holder = world.find(name);
    T* found = holder ? holder->get<T>() : nullptr;
    return found ? found->template ref<T>() : Ref<T>();
}

void setChildActive(SceneObject* parent, std::string_view child, bool active)
{
    if (SceneObject* found = parent ? parent->findChild(child) : nullptr) found->setActive(active);
}
} // namespace

const ClassInfo& bgcChan::info()
{
    static const ClassInfo info = ClassBuilder<bgcChan>("bgcChan")
                                      .fields()
                                      .operation("cloudBackStop", &bgcChan::cloudBackStop)
                                      .sequence("chc", &bgcChan::chc)
                                      .build();
    return info;
}

void bgcChan::onCreate()
{
    bgcChann = behaviourOf<bgcChan>(world(), "bgc");
    dnc = behaviourOf<delNcre>(world(), "endOscr");
    hts = behaviourOf<hearts>(world(), "hearts");
}

void bgcChan::onStart()
{
    cambg = behaviourOf<Camera>(world(), "Camera_bg");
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
    Ref<Score> altitude = behaviourOf<Score>(world(), "altitude");
    if (altitude && altitude->alti > cloudsFrom && altitude->alti < cloudsTo) setChildActive(&object(), "clouds", true);
}

void bgcChan::offerHeart()
{
    if (object().name() != "setNorm(Clone)" || !heartOfferDue()) return;
    Random& random = world().random();
    if (random.range(0, 2) != 0) return;
    setChildActive(&object(), random.range(0, 2) == 0 ? "itemHeart1" : "itemHeart", true);
    // The heart stays where it is while the chunk moves on.
    SceneObject* heart = world().findWithTag("hp");
    if (SceneObject* basic = world().find("basic"); heart && basic) heart->setParent(basic, true);
}

// Only during a run, after its first chunks, for a player who has lost more
// runs than the newest character asks for, and while the hearts display's
// counter allows it (after a redraw it holds -1).
bool bgcChan::heartOfferDue() const
{
    const delNcre* chunks = dnc.get();
    const eventCon* state = eventCon::instance();
    const hearts* row = hts.get();
    if (!chunks || !state || !row || chunks->stt == 0 || chunks->clrCount <= 2) return false;
    const int ml = state->minilang;
    const int p = state->playTotalCount;
    return p > ml * 5 + (ml ^ 2) && ml <= maxOfferCharacter && row->heartn <= 1;
}

void bgcChan::onTriggerBegin(const Contact2D& contact)
{
    const delNcre* chunks = dnc.get();
    if (!chunks || chunks->stt != 1 || !contact.object || contact.object->name() != "playerCube") return;
    t = 0;
    stageEvent(chunks->hdframeChanN);
    if (chanCol) {
        startSequence(chc(), "chc");
        // No sun in a night sky: the flare fades with the light.
        const float light = 0.299f * chanc.r + 0.587f * chanc.g + 0.114f * chanc.b;
        Ref<lensFlareCon> flare = behaviourOf<lensFlareCon>(world(), "Camera_bg");
        if (flare && light < nightLight) flare->smdoff();
    }
}

void bgcChan::stageEvent(int stage)
{
    if (stage == flyerBalloonStage) {
        setChildActive(world().find("fieldObjs"), "objFlyerBaloon", true);
    } else if (stage == flyerCraneStage) {
        setChildActive(world().find("fieldObjs"), "objFlyerHak", true);
    } else if (stage == cloudBackStage) {
        placeCloudBack();
        startSequence(chc(), "chc");
        Ref<lensFlareCon> flare = behaviourOf<lensFlareCon>(world(), "Camera_bg");
        if (flare) flare->rbright();
    }
}

void bgcChan::placeCloudBack()
{
    const SceneObject* backdrop = cloudBack.get();
    if (!backdrop || world().find("cloudBack(Clone)")) return;
    world().instantiate(*backdrop, {.position = cloudBackAt, .rotation = object().rotation()});
}

Sequence bgcChan::chc()
{
    const bool onBackground = static_cast<bool>(cambg);
    Ref<Camera> eye = onBackground ? cambg : Ref<Camera>();
    if (!onBackground) {
        if (Camera* found = Camera::main()) eye = found->ref<Camera>();
    }
    if (onBackground && resetCol) chanc = orCol;
    const float step = onBackground ? backgroundStep : mainStep;
    while (t <= 1) {
        Camera* camera = eye.get();
        if (!camera) co_return;
        t += step;
        camera->backgroundColor = blend(camera->backgroundColor, chanc, t);
        if (auto* render = world().subsystem<RenderSystem>()) {
            Color& fog = render->settings().fogColor;
            fog = {camera->backgroundColor.r, camera->backgroundColor.g, camera->backgroundColor.b, fog.a};
        }
        co_await nextFrame();
    }
    nowc = chanc;
}

void bgcChan::cloudBackStop()
{
    if (SceneObject* backdrop = world().find("cloudBack(Clone)")) {
        for (ranScaleNgo* cloud : backdrop->getAllInChildren<ranScaleNgo>(true)) cloud->endCre = true;
    }
    if (bgcChan* home = bgcChann.get()) {
        home->resetCol = true;
        home->startSequence(home->chc(), "chc");
    }
}
