#include "services/HeartReward.hpp"

#include "core/eventCon.hpp"
#include "player/hearts.hpp"
#include "run/restart.hpp"

using namespace platform;

namespace heart_reward {

void grant(World& world, const SceneObject* effect, Vec3 position, Quat rotation)
{
    if (SceneObject* offer = world.find("rwdBt")) offer->setActive(false);
    if (world.find("title") || world.find("banga")) {
        SceneObject* row = world.find("hearts");
        if (hearts* heartRow = row ? row->get<hearts>() : nullptr) heartRow->heartV();
    }
    if (eventCon* state = eventCon::instance()) state->vad = 1;
    if (SceneObject* canvas = world.find("Canvas"); canvas && effect) world.instantiate(*effect, {position, rotation, canvas});
    SceneObject* wall = world.find("rstWall");
    if (restart* flow = wall ? wall->get<restart>() : nullptr) flow->rest();
}

} // namespace heart_reward
