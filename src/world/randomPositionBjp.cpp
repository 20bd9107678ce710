/*
 * Decides once, at creation, whether the object stays visible, and then places it and optionally
 * sways it. onCreate reads the marker and the player's height first, since the odds and the later
 * placement use them. placement can run many times: it moves the object, replaces a running sway
 * and stores the new centre in pp, which sway reads on every pass.
 */
#include "world/randomPositionBjp.hpp"

using namespace platform;

const ClassInfo& randomPositionBjp::info()
{
    static const ClassInfo info = ClassBuilder<randomPositionBjp>("randomPositionBjp")
                                      .field("readyOb", &randomPositionBjp::readyOb)
                                      .field("altitudeNb", &randomPositionBjp::altitudeNb)
                                      .field("randomrateAlti3", &randomPositionBjp::randomrateAlti3)
                                      .field("randomrate3ran", &randomPositionBjp::randomrate3ran)
                                      .field("randomrateAlti2", &randomPositionBjp::randomrateAlti2)
                                      .field("randomrate2ran", &randomPositionBjp::randomrate2ran)
                                      .field("randomrateAlti1", &randomPositionBjp::randomrateAlti1)
                                      .field("randomrate1ran", &randomPositionBjp::randomrate1ran)
                                      .field("randomMotion", &randomPositionBjp::randomMotion)
                                      .field("alti", &randomPositionBjp::alti)
                                      .field("orpo", &randomPositionBjp::orpo)
                                      .field("cloudrightE", &randomPositionBjp::cloudrightE)
                                      .field("ooo", &randomPositionBjp::ooo)
                                      .field("xs", &randomPositionBjp::xs)
                                      .field("xe", &randomPositionBjp::xe)
                                      .field("ys", &randomPositionBjp::ys)
                                      .field("ye", &randomPositionBjp::ye)
                                      .field("zs", &randomPositionBjp::zs)
                                      .field("ze", &randomPositionBjp::ze)
                                      .field("RandomPosi", &randomPositionBjp::RandomPosi)
                                      .field("pp", &randomPositionBjp::pp)
                                      .operation("placement", &randomPositionBjp::placement)
                                      .sequence("sway", &randomPositionBjp::sway)
                                      .build();
    return info;
}

void randomPositionBjp::onCreate()
{
    if (auto marker = world().find<SceneObject>("cloudrightE", expect(*this))) cloudrightE = marker->position();
    // Without a tagged player, alti keeps its field value and the odds follow from that.
    if (SceneObject* player = world().findWithTag("Player")) alti = player->position().y;
    if (readyOb && alti < static_cast<float>(altitudeNb)) object().setActive(false);
    // A draw of 0 keeps the object: odds of 4 draw 0, 1, 2 or 3, so one in four stays. Returning
    // here does not undo the readyOb hiding above, and orpo is stored only when this draw hides
    // the object.
    if (world().random().range(0, oddsAt(alti)) == 0) return;
    object().setActive(false);
    orpo = object().position();
}

int randomPositionBjp::oddsAt(float height) const
{
    // Bands are tested from the lowest up and include their upper bound. With both bounds at the
    // default -10, height -10 gives randomrate1ran, height 0 gives randomrate3ran, and band 2 is
    // empty.
    if (height <= randomrateAlti1) return randomrate1ran;
    if (height <= randomrateAlti2) return randomrate2ran;
    return randomrate3ran;
}

void randomPositionBjp::onStart() { placement(); }

void randomPositionBjp::placement()
{
    Random& random = world().random();
    const float x = random.range(xs, xe);
    const float y = random.range(ys, ye);
    const float z = random.range(zs, ze);
    const Vec3 offset{x, y, z};
    if (object().name() == "hill12") {
        // The offset is added to the current position, so repeated calls accumulate: x 10 with
        // offsets 2 and then -1 ends at 11. This name takes precedence over RandomPosi, which
        // starts from the marker every time: marker x 40 with offset -3 gives 37.
        object().setPosition(object().position() + offset);
    } else if (RandomPosi) {
        object().setPosition(cloudrightE + offset);
    }
    if (!randomMotion) return;
    // A recycled cloud places itself again: one sway at a time, or each
    // recycle would add a sway and speed the object up.
    stopSequence("sway");
    startSequence(sway(), "sway");
    pp = object().position().x;
}

Sequence randomPositionBjp::sway()
{
    for (;;) {
        // The step is per frame, not per second, so the pace follows the frame rate. Unrotated and
        // otherwise still, the first leg from pp takes about 80 frames (4 / 0.05) and later
        // crossings about 160. The test comes before the step, so the object ends slightly past
        // the limit.
        while (object().position().x <= pp + swayReach) {
            swayBy(swayStep);
            co_await nextFrame();
        }
        co_await waitGame(swayRest);
        while (object().position().x >= pp - swayReach) {
            swayBy(-swayStep);
            co_await nextFrame();
        }
        co_await waitGame(swayRest);
    }
}

void randomPositionBjp::swayBy(float along)
{
    SceneObject& self = object();
    // Equal parts on both axes make the path a diagonal in the object's own x-z plane, about 0.07
    // units long per step for 0.05 along each axis.
    self.translate(self.rotation() * Vec3{along, 0, along});
}
