/*
 * Moves the player by translation while x or y is set, with the body's own velocity cleared so
 * that the two do not add up at the start. sprgo is the entry for starting and stopping; zttstopp
 * and stop are delayed steps that wait in game time.
 */
#include "world/sprTrans.hpp"

#include "platform/physics2d/Body2D.hpp"
#include "player/MoveByPad.hpp"
#include "world/fcheck.hpp"

#include <cmath>

const platform::ClassInfo& sprTrans::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<sprTrans>("sprTrans")
                                                .fields()
                                                .operation("zttStop", &sprTrans::zttStop)
                                                .sequence("zttstopp", &sprTrans::zttstopp)
                                                .sequence("stop", &sprTrans::stop)
                                                .build();
    return info;
}

platform::Body2D* sprTrans::body() const { return object().get<platform::Body2D>(); }
MoveByPad* sprTrans::controller() const { return object().get<MoveByPad>(); }

void sprTrans::onCreate()
{
    if (platform::Body2D* b = body()) orGravity = b->gravityScale;
    fc = object().find<fcheck>("fcheck", platform::expect(*this));
}

void sprTrans::update()
{
    if (x == 0 && y == 0) return;
    const float dt = world().time().deltaTime();
    object().translate(object().rotation() * platform::Vec3{x * dt, y * dt, 0});
}

void sprTrans::sprgo(const std::string& dr, float sp)
{
    // Cleared for every command, "0" included, which is why zttstopp sets it again only after its
    // sprgo call.
    if (fc) fc->chechok = false;
    spd = sp;
    MoveByPad* character = controller();
    platform::Body2D* b = body();
    if (dr == "l") {
        x = -spd;
        y = 0;
    } else if (dr == "r") {
        x = spd;
        y = 0;
    } else if (dr == "u" || dr == "d") {
        x = 0;
        y = dr == "u" ? spd : -spd;
        if (character) {
            // Taking the magnitude first makes the sign depend on the direction alone: -0.4
            // becomes 0.4 for "u", and a second "u" leaves it there.
            const float magnitude = std::fabs(character->chaScale.y);
            character->chaScale.y = dr == "u" ? magnitude : -magnitude;
            character->flipp();
        }
    } else if (dr == "0") {
        x = 0;
        y = 0;
        // Only a gravity scale of exactly 0 counts as switched off; another value is kept.
        if (character && b && b->gravityScale == 0) character->regrav();
    }
    if (b) b->velocity = {};
}

void sprTrans::zttStop(float t)
{
    // Converts real to game seconds: t 2 at time scale 0.5 waits 1 game second, which lasts 2 real
    // ones.
    stt = world().time().timeScale() * t;
    startSequence(zttstopp(), "zttstopp");
}

platform::Sequence sprTrans::zttstopp()
{
    co_await platform::waitGame(stt);
    sprgo("0", 0);
    if (fc && !fc->chechok) fc->chechok = true;
    if (MoveByPad* character = controller()) character->push = true;
}

platform::Sequence sprTrans::stop(float seconds)
{
    co_await platform::waitGame(static_cast<double>(seconds) * world().time().timeScale());
    const float magnitude = std::fabs(orGravity);
    // y is read after the wait, so a flight that has ended by then falls back to the sign of the
    // local scale. A y of -5 gives plus the magnitude, a y of 5 gives minus.
    const bool pullDown = y != 0 ? y < 0 : object().localScale().y > 0;
    if (platform::Body2D* b = body()) b->gravityScale = pullDown ? magnitude : -magnitude;
}
