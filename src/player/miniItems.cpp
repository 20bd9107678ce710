#include "player/miniItems.hpp"

#include "core/eventCon.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/Collider2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "player/MoveByPad.hpp"
#include "services/starter_vesk.hpp"
#include "world/transport.hpp"

#include <charconv>
#include <string>

using namespace platform;

const ClassInfo& miniItems::info()
{
    static const ClassInfo info = ClassBuilder<miniItems>("miniItems")
                                      .field("pc", &miniItems::pc)
                                      .field("sttvesk", &miniItems::sttvesk)
                                      .field("crack", &miniItems::crack)
                                      .field("act", &miniItems::act)
                                      .operation("ItmWing", &miniItems::ItmWing)
                                      .sequence("Hitted", &miniItems::Hitted)
                                      .build();
    return info;
}

void miniItems::onStart()
{
    pc.reset();
    if (SceneObject* player = world().findWithTag("Player")) pc = player->ref();
    sttvesk = world().find<starter_vesk>("starter", expect(*this));
}

void miniItems::onTriggerBegin(const Contact2D& contact)
{
    if (contact.object && contact.object->compareTag("enemy")) startSequence(Hitted(), "Hitted");
}

MoveByPad* miniItems::player() const
{
    SceneObject* character = pc.get();
    return character ? character->get<MoveByPad>() : nullptr;
}

void miniItems::playCrack() const
{
    Camera* camera = Camera::main();
    if (auto* source = camera ? camera->object().get<AudioSource>() : nullptr) source->playOneShot(crack);
}

Sequence miniItems::Hitted()
{
    if (MoveByPad* pad = player()) pad->startSequence(pad->hited(), "hited");
    co_await endOfFrame();
    if (object().name() == bubbleName) {
        burstBubble();
        useUp();
    } else if (object().name() == hatName) {
        co_await endOfFrame();
        // The bubble burst in this hit: the hat stays worn, and the blink's end
        // gives its collider back.
        if (const eventCon* state = eventCon::instance(); state && state->bub) {
            if (auto* collider = object().get<Collider2D>()) collider->setEnabled(false);
            co_return;
        }
        playCrack();
        if (auto* sprite = object().get<SpriteRenderer>()) sprite->setEnabled(false);
        scatter("ihatPiece", hatPieces, 0.3f, 0.3f, 0.7f);
        useUp();
    } else {
        useUp();
    }
}

void miniItems::ItmWing()
{
    if (object().name() == wingName) {
        playCrack();
        if (auto* sprite = object().get<SpriteRenderer>()) sprite->setEnabled(false);
        scatter("ifeather", feathers, 0.02f, 0.02f, 0.05f);
    }
    useUp();
}

void miniItems::burstBubble()
{
    if (eventCon* state = eventCon::instance()) state->bub = true;
    playCrack();
    if (SceneObject* look = object().findChild("bubbleimg")) look->setActive(false);
    scatter("ibubblepop", 1, 0, 0, 0);
}

void miniItems::scatter(std::string_view pieceTemplate, int count, float spreadX, float lowY, float highY)
{
    const SceneObject* piece = world().findTemplate(pieceTemplate);
    if (!piece) return;
    Random& random = world().random();
    for (int i = 0; i < count; ++i) {
        SceneObject& copy = world().instantiate(*piece, {object().position(), object().rotation(), &object()});
        copy.setParent(world().findWithTag(transport::chunkTag), true);
        if (auto* body = copy.get<Body2D>()) {
            const float x = random.range(-spreadX, spreadX);
            const float y = random.range(lowY, highY);
            body->addForce({x, y});
        }
    }
}

// The string the player's set-up read; without a player, the current character's.
std::string miniItems::itemsKey() const
{
    if (const MoveByPad* wearer = player(); wearer && !wearer->wornItemsKey.empty()) return wearer->wornItemsKey;
    const eventCon* state = eventCon::instance();
    return state ? "cha" + std::to_string(state->miniN) : std::string{};
}

void miniItems::useUp()
{
    if (const std::string key = itemsKey(); !key.empty()) {
        std::string owned = world().store().getString(key);
        const std::string& name = object().name();
        std::size_t position = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), position);
        if (error == std::errc{} && end == name.data() + name.size() && position < owned.size()) {
            owned[position] = '0';
            world().store().setString(key, owned);
        } else {
            log().line("miniItems: item \"" + name + "\" has no place in the item string \"" + key + "\" = \"" +
                       owned + "\"; the string is left as it is");
        }
    }
    object().setActive(false);
}
