/*
 * Decides whether a touched hurdle is a real hit and runs the slowdown that follows.
 * onTriggerBegin() disarms the sensor and starts bgo(), which re-arms it and compares the next
 * report with the first; a match leads through confirmHit(), pushBack() and endHit() to regoHds(),
 * which brings the speed back. The sequences share hdId, hdIdOk, forced and rghds, so the order in
 * which these are set and cleared matters.
 */
#include "world/fcheck.hpp"

#include "core/eventCon.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/render/Camera.hpp"
#include "world/CameraFollow.hpp"
#include "world/transport.hpp"

namespace {
constexpr platform::Vec2 pushForce{-0.2f, 0};
constexpr double pushStepSeconds = 0.1;  // real seconds: the push looks the same at any time scale
constexpr float squash = 0.5f;
} // namespace

const platform::ClassInfo& fcheck::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<fcheck>("fcheck")
                                                .field("spdup", &fcheck::spdup)
                                                .field("spddn", &fcheck::spddn)
                                                .field("ac", &fcheck::ac)
                                                .field("bing", &fcheck::bing)
                                                .field("xOpset", &fcheck::xOpset)
                                                .field("cameraFoll", &fcheck::cameraFoll)
                                                .field("crtSpd", &fcheck::crtSpd)
                                                .field("smSpd", &fcheck::smSpd)
                                                .field("xpo", &fcheck::xpo)
                                                .field("inTrans", &fcheck::inTrans)
                                                .field("followCha", &fcheck::followCha)
                                                .field("hdId", &fcheck::hdId)
                                                .field("chechok", &fcheck::chechok)
                                                .field("coldelay", &fcheck::coldelay)
                                                .field("n", &fcheck::n)
                                                .field("isiid", &fcheck::isiid)
                                                .field("bgoing", &fcheck::bgoing)
                                                .field("i", &fcheck::i)
                                                .field("forced", &fcheck::forced)
                                                .field("hdIdOk", &fcheck::hdIdOk)
                                                .field("rghds", &fcheck::rghds)
                                                .field("distanceXpo", &fcheck::distanceXpo)
                                                .field("xpoEnd", &fcheck::xpoEnd)
                                                .field("chcolok", &fcheck::chcolok)
                                                .operation("crthdspd", &fcheck::crthdspd)
                                                .sequence("fch", &fcheck::fch)
                                                .sequence("bgo", &fcheck::bgo)
                                                .sequence("regoHds", &fcheck::regoHds)
                                                .build();
    return info;
}

void fcheck::onCreate()
{
    // These replace whatever values the two fields held before creation.
    crtSpd = 0.12f;
    smSpd = 0.05f;
}

void fcheck::onStart()
{
    if (auto source = world().find<platform::AudioSource>("Canvas", platform::expect(*this))) ac = source;
    // The wait runs in game time, so the scaling keeps its real length: at time scale 2 the delay
    // becomes 0.2 game seconds, still 0.1 real seconds. It is done once and does not follow later
    // changes of scale.
    coldelay *= world().time().timeScale();
    if (followCha) startSequence(fch(), "fch");
}

void fcheck::crthdspd()
{
    if (auto* state = eventCon::instance()) state->hdsSpd = crtSpd;
}

void fcheck::onTriggerBegin(const platform::Contact2D& contact)
{
    if (!contact.object || !contact.object->compareTag("hurdle")) return;
    setSensorArmed(false);
    hdId = static_cast<int>(contact.object->serial());
    ++n;
    startSequence(bgo(), "bgo");
}

void fcheck::onTriggerEnd(const platform::Contact2D&)
{
    // The end of any contact clears this, not only that of the hurdle under test.
    hdId = 0;
}

platform::Sequence fcheck::fch()
{
    while (true) {
        if (auto* player = playerObject()) object().setPosition(player->position() + platform::Vec3{xOpset, 0, 0});
        co_await platform::endOfFrame();
    }
}

platform::Sequence fcheck::bgo()
{
    // Holds new tests back while a hit is being handled. The frame it takes also matters during a
    // test: the re-armed report starts another bgo(), which would otherwise clear hdId before the
    // first one compares it.
    co_await platform::until([this] { return !hdIdOk; });
    // Kept by this test too: another report may overwrite the shared isiid meanwhile.
    const int tested = hdId;
    isiid = tested;
    // Cleared so that only a fresh report can match. If hurdle 41 still overlaps after re-arming,
    // hdId becomes 41 again and equals tested; if it has gone by, hdId stays 0.
    hdId = 0;
    co_await platform::waitGame(coldelay);
    setSensorArmed(true);
    // Two frame ends give the physics step time to report on the re-armed sensor.
    co_await platform::endOfFrame();
    co_await platform::endOfFrame();
    chechok = false;
    bgoing = true;
    n = 0;
    // A test that read no hurdle (a second report of one step, or an end that
    // came after the begin) has nothing to confirm: 0 = 0 is no hit.
    if (tested == 0 || hdId != tested) co_return;
    confirmHit();
    if (!forced) co_await startSequence(pushBack());
    endHit();
}

void fcheck::confirmHit()
{
    // Set before anything else, so tests started meanwhile wait until endHit() clears it.
    hdIdOk = true;
    setSensorArmed(false);
    squashPlayer();
    if (cameraFoll) setCameraFollowing(true);
    setChunkSpeed(smSpd);
    // The sensor's x before the push is the mark that regoHds() later waits to regain.
    xpo = sensorX();
    // The mover may still be running from an earlier recovery and would work against the push.
    if (auto* mover = playerMover(); mover && mover->enabled()) mover->setEnabled(false);
}

platform::Sequence fcheck::pushBack()
{
    forced = true;
    // The body is looked up again after each wait, since the player may be gone by then. The
    // velocity is halved after 0.2 real seconds and zeroed after 0.3.
    if (auto* body = playerBody()) body->addForce(pushForce);
    if (ac) ac->playOneShot(bing);
    co_await platform::waitReal(pushStepSeconds);
    co_await platform::waitReal(pushStepSeconds);
    if (auto* body = playerBody()) body->velocity = body->velocity * 0.5f;
    co_await platform::waitReal(pushStepSeconds);
    if (auto* body = playerBody()) body->velocity = {};
}

void fcheck::endHit()
{
    restorePlayerScale();
    if (auto* mover = playerMover()) {
        mover->setEnabled(true);
        mover->maxSpeed = recoverySpeed;
    }
    forced = false;
    setSensorArmed(true);
    if (rghds) {
        // An older recovery would switch the mover off and restore the speed at its own mark.
        // Stopping it skips its last line, so rghds is cleared by hand.
        stopSequence("regoHds");
        rghds = false;
    }
    startSequence(regoHds(), "regoHds");
    bgoing = false;
    chechok = true;
    // Cleared last, since this lets waiting tests go on.
    hdIdOk = false;
}

platform::Sequence fcheck::regoHds()
{
    rghds = true;
    xpoEnd = sensorX();
    // With xpo at -2 and the sensor pushed to -2.6, the distance is 0.6 and the wait lasts until
    // the sensor is back at -2. If the push moved nothing, the distance is 0 and the speed returns
    // without a wait.
    distanceXpo = xpo - xpoEnd;
    if (sensorX() - xpoEnd < distanceXpo) {
        co_await platform::whileHolds([this] { return sensorX() - xpoEnd < distanceXpo; });
    }
    if (cameraFoll) setCameraFollowing(false);
    if (auto* mover = playerMover()) mover->setEnabled(false);
    setChunkSpeed(crtSpd);
    rghds = false;
}

void fcheck::setSensorArmed(bool armed)
{
    if (auto* box = object().get<platform::BoxCollider2D>()) box->setEnabled(armed);
}

void fcheck::setChunkSpeed(float speed)
{
    for (platform::SceneObject* chunk : world().findAllWithTag(transport::chunkTag)) {
        if (auto* mover = chunk->get<transport>()) mover->maxSpeed = speed;
    }
    if (auto* state = eventCon::instance()) state->hdsSpd = speed;
}

void fcheck::squashPlayer()
{
    auto* player = playerObject();
    if (!player) return;
    const platform::Vec3 scale = player->localScale();
    // Narrower and taller: 1.5 by 1.5 becomes 1 by 2. For a player flipped upside down, y goes
    // from -1.5 to -2, so the flip is kept.
    player->setLocalScale(scale + platform::Vec3{-squash, scale.y >= 0 ? squash : -squash, 0});
}

void fcheck::restorePlayerScale()
{
    auto* player = playerObject();
    if (!player) return;
    // Set to a fixed size instead of undoing the squash, so repeated squashes cannot add up; only
    // the sign of y is carried over.
    const float y = player->localScale().y >= 0 ? restoredScale : -restoredScale;
    player->setLocalScale({restoredScale, y, restoredScale});
}

platform::SceneObject* fcheck::playerObject() const
{
    return world().find<platform::SceneObject>("playerCube", platform::expect(*this)).get();
}

platform::Body2D* fcheck::playerBody() const
{
    return world().find<platform::Body2D>("playerCube", platform::expect(*this)).get();
}

transport* fcheck::playerMover() const
{
    return world().find<transport>("playerCube", platform::expect(*this)).get();
}

void fcheck::setCameraFollowing(bool following) const
{
    auto* camera = platform::Camera::main();
    if (!camera) return;
    if (auto* follower = camera->object().get<CameraFollow>()) follower->setEnabled(following);
}

bool fcheck::halt()
{
    // Read before the flags are cleared below. A recovery alone does not count, as endHit() has
    // already restored the scale by then.
    const bool midHit = hdIdOk || forced;
    stopAllSequences();
    hdIdOk = false;
    forced = false;
    bgoing = false;
    rghds = false;
    if (auto* box = object().get<platform::BoxCollider2D>()) box->setEnabled(true);
    // Stopping all sequences also ended the one that keeps the sensor by the player, so it is
    // started again. The player's scale, its mover and the chunk speeds are left as they are.
    if (followCha) startSequence(fch(), "fch");
    return midHit;
}
