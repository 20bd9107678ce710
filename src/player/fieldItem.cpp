/*
 * Runs an item lying on the course, from its random appearance to its pick-up. onCreate() may
 * remove it by chance and finds the score; onStart() may change its sprite and finds the flower
 * counter. When the player touches it, the sound plays and, for an item tagged pointTag, give()
 * pays out points and flowers and destroys it.
 */
#include "player/fieldItem.hpp"

#include "core/eventCon.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/math/Saturating.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "player/MoveByPad.hpp"
#include "ui/FlowerCounter.hpp"
#include "world/SceneText.hpp"
#include "world/transport.hpp"

using namespace platform;

const ClassInfo& fieldItem::info()
{
    static const ClassInfo info = ClassBuilder<fieldItem>("fieldItem")
                                      .fields()
                                      .build();
    return info;
}

// Only exact values earn more than one flower: 10 points give 5, 5 give 3, and 7 or 20 give 1.
int fieldItem::flowersFor(int points)
{
    if (points == 10) return 5;
    if (points == 5) return 3;
    return 1;
}

const Asset<SoundClip>& fieldItem::pickUpSound(const MoveByPad& character) const
{
    return scrPoint == 2 ? character.getItem : character.getItem2;
}

void fieldItem::onCreate()
{
    // A rate of 0 gives no range to draw from: the item stays.
    if (ranAppear && ranRate > 0 && world().random().range(0, ranRate) == 0) world().destroy(object());
    scr = world().find<Score>("score", expect(*this));
}

void fieldItem::onStart()
{
    if (world().random().range(0, 2) == 0) {
        if (auto* sprite = object().get<SpriteRenderer>()) sprite->setSprite(flw);
    }
    // Without a counter flwUi stays an empty reference; give() then still adds the flowers and
    // only skips the text.
    SceneObject* counter = flower_counter::find();
    Text* text = counter ? counter->get<Text>() : nullptr;
    flwUi = text ? text->ref<Text>() : Ref<Text>{};
}

void fieldItem::onTriggerBegin(const Contact2D& contact)
{
    if (!contact.object || !contact.object->compareTag("Player")) return;
    playPickUpSound(*contact.object);
    // An item without pointTag only makes its sound here and stays in place.
    if (object().compareTag(pointTag)) give(*contact.object);
}

void fieldItem::playPickUpSound(SceneObject& player) const
{
    auto* source = player.get<AudioSource>();
    auto* pad = player.get<MoveByPad>();
    if (!source || !pad) return;
    source->playOneShot(pickUpSound(*pad));
}

void fieldItem::give(const SceneObject& player)
{
    if (SceneObject* popup = scrtxt.get()) {
        // The template gets its text before it is instantiated, so the pop-up appears with this
        // item's points.
        world_text::setTextOf(popup, std::to_string(scrPoint));
        world().instantiate(*popup, {player.position() + Vec3{-0.2f, 0, 0}, object().rotation(),
                                     world().findWithTag(transport::chunkTag)});
    }
    flwn = flowersFor(scrPoint);
    if (eventCon* state = eventCon::instance()) {
        // Raises the count held by eventCon; MoveByPad writes it to the store when a run ends in a
        // knock-out or by leaving the view.
        addSaturating(state->flowerN, flwn);
        if (Text* counter = flwUi.get()) counter->setText(std::to_string(state->flowerN));
    }
    if (Score* points = scr.get()) {
        addSaturating(points->score, scrPoint);
        points->itemScrup();
    }
    world().destroy(object());
}
