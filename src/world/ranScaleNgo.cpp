/*
 * Drifts scenery along its own x axis and sets it up afresh when it re-enters. onCreate stores the
 * base scale and the re-entry x that setUp and recycle rely on later. Trigger contacts lead either
 * to the delayed recycle sequence or to an immediate lift. Unless the object is destroyed, both
 * paths finish with setUp and then replaceRandomly, so a placement by randomPositionBjp has the
 * last word on the position.
 */
#include "world/ranScaleNgo.hpp"

#include "platform/physics2d/Contact2D.hpp"
#include "world/randomPositionBjp.hpp"

using namespace platform;

namespace {
constexpr float groundLift = 120;
constexpr float groundDepth = 20;
} // namespace

const ClassInfo& ranScaleNgo::info()
{
    static const ClassInfo info = ClassBuilder<ranScaleNgo>("ranScaleNgo")
                                      .field("ranxS", &ranScaleNgo::ranxS)
                                      .field("ranxE", &ranScaleNgo::ranxE)
                                      .field("ranyS", &ranScaleNgo::ranyS)
                                      .field("ranyE", &ranScaleNgo::ranyE)
                                      .field("ranzS", &ranScaleNgo::ranzS)
                                      .field("ranzE", &ranScaleNgo::ranzE)
                                      .field("ranx", &ranScaleNgo::ranx)
                                      .field("rany", &ranScaleNgo::rany)
                                      .field("ranz", &ranScaleNgo::ranz)
                                      .field("ranspxS", &ranScaleNgo::ranspxS)
                                      .field("ranspxE", &ranScaleNgo::ranspxE)
                                      .field("ranspyS", &ranScaleNgo::ranspyS)
                                      .field("ranspyE", &ranScaleNgo::ranspyE)
                                      .field("ranspzS", &ranScaleNgo::ranspzS)
                                      .field("ranspzE", &ranScaleNgo::ranspzE)
                                      .field("ranspx", &ranScaleNgo::ranspx)
                                      .field("ranspy", &ranScaleNgo::ranspy)
                                      .field("ranspz", &ranScaleNgo::ranspz)
                                      .field("ranpo", &ranScaleNgo::ranpo)
                                      .field("ransp", &ranScaleNgo::ransp)
                                      .field("ransize", &ranScaleNgo::ransize)
                                      .field("orsize", &ranScaleNgo::orsize)
                                      .field("endCre", &ranScaleNgo::endCre)
                                      .field("cloudrightE", &ranScaleNgo::cloudrightE)
                                      .field("colObj", &ranScaleNgo::colObj)
                                      .field("moredist", &ranScaleNgo::moredist)
                                      .operation("setUp", &ranScaleNgo::setUp)
                                      .sequence("recycle", &ranScaleNgo::recycle)
                                      .build();
    return info;
}

void ranScaleNgo::onCreate()
{
    // Taken before onStart runs setUp, which builds every later scale from this value. Without the
    // marker, cloudrightE keeps its field value.
    orsize = object().localScale();
    if (auto marker = world().find<SceneObject>("cloudrightE", expect(*this))) cloudrightE = marker->position().x;
}

void ranScaleNgo::onStart() { setUp(); }

void ranScaleNgo::setUp()
{
    Random& random = world().random();
    if (ransize) {
        ranx = random.range(ranxS, ranxE);
        rany = random.range(ranyS, ranyE);
        ranz = random.range(ranzS, ranzE);
    }
    if (ransp) {
        ranspx = random.range(ranspxS, ranspxE);
        ranspy = random.range(ranspyS, ranspyE);
        ranspz = random.range(ranspzS, ranspzE);
    } else {
        // Without ransp the speed is the width of the range, not a value inside it: ranspxS 2 and
        // ranspxE 5 give 3.
        ranspx = ranspxE - ranspxS;
        ranspy = ranspyE - ranspyS;
        ranspz = ranspzE - ranspzS;
    }
    // Added to the stored base, not to the current scale, so repeated set-ups do not pile up:
    // orsize.x 1 with ranx 0.5 gives 1.5 each time. Without ransize the last ranx, rany and ranz
    // apply again.
    object().setLocalScale(orsize + Vec3{ranx, rany, ranz});
}

void ranScaleNgo::update()
{
    SceneObject& self = object();
    // The rotation turns the step onto the object's own x axis. A speed of 3 over a 0.02 s frame
    // moves it 0.06 units; a negative speed drifts the other way.
    self.translate(self.rotation() * Vec3{ranspx * world().time().deltaTime(), 0, 0});
}

void ranScaleNgo::onTriggerBegin(const Contact2D& contact)
{
    if (!contact.object) return;
    if (endsDrift(*contact.object)) {
        startSequence(recycle(), "recycle");
    } else if (contact.object->name() == "delNcreGround") {
        // The lift is relative but the depth is absolute: y 5 becomes 125, while z becomes 20
        // whatever it was.
        const Vec3 at = object().position();
        object().setPosition({at.x, at.y + groundLift, groundDepth});
        setUp();
        replaceRandomly();
    }
}

bool ranScaleNgo::endsDrift(const SceneObject& other) const
{
    // Names are compared, not identities, so another object with the same name as colObj also ends
    // the drift. With colObj empty only "endCloud" counts.
    const SceneObject* marker = colObj.get();
    return other.name() == "endCloud" || (marker && other.name() == marker->name());
}

Sequence ranScaleNgo::recycle()
{
    // update keeps moving the object during this wait, so the position is read after it.
    co_await waitGame(world().random().range(0.0f, 1.0f));
    if (endCre) {
        world().destroy(object());
        co_return;
    }
    const Vec3 at = object().position();
    // Only x is replaced: a marker at x 40 with moredist 5 puts the object at 45, at its current
    // height and depth.
    object().setPosition({cloudrightE + moredist, at.y, at.z});
    setUp();
    replaceRandomly();
}

void ranScaleNgo::replaceRandomly()
{
    // Called after the position is set, because placement either adds to that position or replaces
    // it.
    if (!ranpo) return;
    if (auto* placement = object().get<randomPositionBjp>()) placement->placement();
}
