// The contact half of the player controller: enemies, heart pick-ups, leaving
// the view, the blink, the knock-out and the wait before the result screen.
// The stage end is in MoveByPadStageEnd.cpp.

#include "player/MoveByPad.hpp"

#include "core/eventCon.hpp"
#include "fx/ReducedFlashing.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/math/Saturating.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/settings/DesktopSettings.hpp"
#include "player/miniItems.hpp"
#include "run/restart.hpp"
#include "services/netNad_vesk.hpp"
#include "world/Score.hpp"

using namespace platform;

namespace {
constexpr float lowestDiff = -2.5f;
constexpr float diffPerHeart = 0.5f;
constexpr float blinkKick = 0.012f;
constexpr double blinkHalfSeconds = 0.05;
constexpr int blinks = 10;
constexpr int blinkLayer = 27;
constexpr int playLayer = 10;
constexpr int knockedOutLayer = 31;
constexpr float knockedOutGravity = 0.5f;
// The view's left edge as the leave-view check takes it, in screen pixels.
constexpr float leftEdgeScreenX = -20;

void storeFlowers(World& world)
{
    if (const eventCon* state = eventCon::instance()) world.store().setInt("flowerN", state->flowerN);
}
} // namespace

std::vector<MoveByPad::Ref<UiImage>> MoveByPad::liveHearts() const
{
    std::vector<Ref<UiImage>> out;
    SceneObject* row = hearts.get();
    if (!row) return out;
    for (UiImage* image : row->getAllInChildren<UiImage>()) {
        if (!image->object().destroying()) out.push_back(image->ref<UiImage>());
    }
    return out;
}

void MoveByPad::onContactBegin(const Contact2D& contact)
{
    SceneObject* other = contact.body ? &contact.body->object() : contact.object;
    if (!other) return;
    // An enemy of the course is a collider on its chunk's body: its own object
    // carries the tag.
    const bool enemy = other->compareTag("enemy") || (contact.object && contact.object->compareTag("enemy"));
    if (enemy && hitok) {
        hitByEnemy();
    } else if (other->name() == "newCha(Clone)") {
        reachStageEnd(*other);
    } else if (contact.object && contact.object->compareTag("hp")) {
        pickUpHeart(*contact.object);
    }
}

void MoveByPad::hitByEnemy()
{
    ht = liveHearts();
    if (ht.empty()) return;
    // The no-damage assist: the hit is felt (sound, blink, kick) but costs nothing.
    if (const auto* settings = world().subsystem<DesktopSettings>(); settings && settings->assistNoDamage()) {
        if (auto* source = object().get<AudioSource>()) source->playOneShot(owo);
        startSequence(hited(), "hited");
        return;
    }
    SceneObject* wingItem = wing.get();
    if (wingItem && wingItem->activeInHierarchy()) {
        wig = true;
        useUpWing();
    } else {
        if (auto* source = object().get<AudioSource>()) source->playOneShot(owo);
        if (UiImage* last = ht.back().get()) world().destroy(last->object());
        if (eventCon* state = eventCon::instance()) {
            if (state->heartN > 0) state->heartN -= 1;
            if (state->diffN > lowestDiff) state->diffN -= diffPerHeart;
        }
    }
    if (ht.size() == 1 && !wig) {
        knockOut();
        storeFlowers(world());
    } else {
        startSequence(hited(), "hited");
    }
}

// A run ends once per character: whatever path comes second (another enemy,
// the leave-view check after the character tumbles back in and out) must not
// count it again.
void MoveByPad::knockOut()
{
    if (knockedOut_) return;
    knockedOut_ = true;
    startSequence(kkyac(), "kkyac");
}

void MoveByPad::onLeftView()
{
    ht = liveHearts();
    Camera* camera = Camera::main();
    if (!camera) return;
    const float leftEdge = camera->screenToWorld({leftEdgeScreenX, 0}).x;
    if (leftEdge <= object().position().x || ht.empty() || !hitok) return;
    if (object().activeInHierarchy()) knockOut();
    storeFlowers(world());
}

// The heart goes to eventCon.heartN only: the saved count stays, so a heart
// picked up in an attempt that is then lost is not kept by the continue.
void MoveByPad::pickUpHeart(SceneObject& pickup)
{
    grantExtraHeart();
    drawHeartRow();
    world().destroy(pickup);
}

Sequence MoveByPad::hited()
{
    hitok = false;
    if (Body2D* b = body()) b->addImpulse({0, b->gravityScale > 0 ? blinkKick : -blinkKick});
    // A hit during the knock-out fall (a worn item meets an enemy) leaves the
    // fall's layer: the solid layer could reach "rstWall" and end the run twice.
    if (object().layer() != knockedOutLayer) object().setLayer(blinkLayer);
    std::vector<Ref<SpriteRenderer>> sprts;
    for (SpriteRenderer* sprite : object().getAllInChildren<SpriteRenderer>()) sprts.push_back(sprite->ref<SpriteRenderer>());
    // Reduced flashing keeps the character in sight through the blink's safe time.
    const bool steady = fx::reducedFlashing(world());
    auto showAll = [&](bool shown) {
        for (const auto& sprite : sprts) {
            if (SpriteRenderer* s = sprite.get()) s->setEnabled(shown || steady);
        }
    };
    for (int i = 0; i < blinks; ++i) {
        showAll(false);
        co_await waitReal(blinkHalfSeconds);
        showAll(true);
        co_await waitReal(blinkHalfSeconds);
    }
    if (eventCon* state = eventCon::instance(); state && state->bub) state->bub = false;
    wig = false;
    if (object().layer() != knockedOutLayer) object().setLayer(playLayer);
    hitok = true;
    if (auto collider = object().find<Collider2D>("itms/0", expect(*this)); collider && !collider->enabled())
        collider->setEnabled(true);
}

Sequence MoveByPad::kkyac()
{
    if (SceneObject* sensor = fcheck.get()) {
        if (auto* box = sensor->get<BoxCollider2D>()) box->setEnabled(false);
    }
    if (auto* animator = object().get<Animator>()) animator->updateMode = AnimatorUpdateMode::Scaled;
    world().time().setTimeScale(0);
    co_await waitReal(0.5);

    world().time().setTimeScale(1);
    object().setLayer(knockedOutLayer);
    if (auto* sprite = object().get<SpriteRenderer>()) sprite->sortingLayer = "ui";
    object().setLocalScale(chaScale);
    if (Body2D* b = body()) {
        b->gravityScale = knockedOutGravity;
        Random& random = world().random();
        const float x = random.range(-0.5f, 2.0f);
        const float y = random.range(2.5f, 3.5f);
        b->addForce({x, y});
        b->freezeRotation = false;
        b->addTorque(random.range(-0.3f, -0.1f));
    }
    if (auto* source = object().get<AudioSource>()) source->playOneShot(end);
    startSequence(rst(), "rst");
    if (eventCon* state = eventCon::instance()) {
        addSaturating(state->playCount, 1);
        addSaturating(state->playTotalCount, 1);
        if (Score* points = scr.get()) addSaturating(state->scrp, points->score);
    }
}

Sequence MoveByPad::rst()
{
    co_await waitGame(2.0 * world().time().timeScale());
    if (!world().find("result")) openResultScreen();
}

void MoveByPad::useUpWing()
{
    if (auto* item = wing ? wing->get<miniItems>() : nullptr) item->ItmWing();
}

void MoveByPad::openResultScreen()
{
    if (auto flow = world().find<restart>("rstWall", expect(*this))) flow->rrest();
}

void MoveByPad::grantExtraHeart()
{
    if (auto ads = world().find<netNad_vesk>("netAd", expect(*this))) ads->extHeart();
}
