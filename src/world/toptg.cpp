/*
 * Turns the player over when its head sensor meets a hurdle, whether that arrives as a solid
 * contact or as a trigger. Both hooks lead to bump, which does the whole reaction. chaScale and
 * orGravity remember which way up the character is: onStart reads them from the player, and bump
 * then flips them and writes them back, so onStart has to come first. dlytrg is the gate that
 * trgdly closes until the end of the frame.
 */
#include "world/toptg.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/math/Saturating.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "world/Score.hpp"
#include "world/fcheck.hpp"
#include "world/sprTrans.hpp"

#include <cmath>

namespace {
constexpr float stepVolume = 0.7f;
constexpr platform::Vec3 popUpOffset{-0.2f, 0, 0};
} // namespace

const platform::ClassInfo& toptg::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<toptg>("toptg")
                                                .field("chaScale", &toptg::chaScale)
                                                .field("orGravity", &toptg::orGravity)
                                                .field("push", &toptg::push)
                                                .field("scoree", &toptg::scoree)
                                                .field("step", &toptg::step)
                                                .field("scrtxt1", &toptg::scrtxt1)
                                                .field("dlytrg", &toptg::dlytrg)
                                                .sequence("trgdly", &toptg::trgdly)
                                                .build();
    return info;
}

void toptg::onStart()
{
    if (auto* p = player()) chaScale = p->localScale();
    if (auto* body = playerBody()) orGravity = body->gravityScale;
    // The HUD's score is hidden on the title, where the player stands too.
    if (auto score = world().find<Score>("score")) scoree = score;
}

void toptg::onContactBegin(const platform::Contact2D& contact)
{
    bump(contact);
}

void toptg::onTriggerBegin(const platform::Contact2D& contact)
{
    bump(contact);
}

void toptg::bump(const platform::Contact2D& contact)
{
    auto* p = player();
    // The gate matters because each bump negates the scale: a second one let through in the same
    // frame would turn the character straight back.
    if (!dlytrg || !p || !contact.object || !contact.object->compareTag("hurdle")) return;
    chaScale.y = -chaScale.y;
    p->setLocalScale(chaScale);
    startSequence(trgdly(), "trgdly");
    // Gravity is made to match the sign of the y scale instead of being negated each time, so the
    // two cannot drift apart. With y now -1, a gravity of 1 becomes -1, while one that is already
    // -1 stays.
    if (std::signbit(orGravity) != std::signbit(chaScale.y)) orGravity = -orGravity;
    auto* body = playerBody();
    if (body) body->gravityScale = orGravity;
    confirmFrontSensor();
    push = true;
    // Otherwise the speed from before the bump would carry on against the new gravity.
    if (body) body->velocity = {};
    if (auto* source = p->get<platform::AudioSource>()) source->playOneShot(step, stepVolume);
    endSpringFlight(*p);
    showPopUp(*p);
    if (scoree) {
        platform::addSaturating(scoree->score, 1);
        scoree->startSequence(scoree->dururuk(), "dururuk");
    }
}

platform::Sequence toptg::trgdly()
{
    dlytrg = false;
    co_await platform::endOfFrame();
    dlytrg = true;
}

void toptg::showPopUp(platform::SceneObject& p)
{
    if (!scrtxt1) return;
    // The offset is in world axes and does not turn with the player: at x = 3 the pop-up appears
    // at x = 2.8 even when the player is rotated.
    auto& popUp = world().instantiate(*scrtxt1, {.position = p.position() + popUpOffset, .rotation = p.rotation()});
    // On a chunk, so that it moves away with the course.
    if (auto* chunk = world().findWithTag("hurdleSet")) popUp.setParent(chunk, true);
}

platform::Body2D* toptg::playerBody() const
{
    auto* p = player();
    return p ? p->get<platform::Body2D>() : nullptr;
}

void toptg::endSpringFlight(platform::SceneObject& p) const
{
    if (auto* flight = p.get<sprTrans>()) {
        flight->x = 0;
        flight->y = 0;
    }
}

void toptg::confirmFrontSensor() const
{
    if (auto controller = world().find<fcheck>("fcheck", platform::expect(*this))) controller->chechok = true;
}
