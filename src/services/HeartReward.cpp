/*
 * Pays out a heart in a fixed order: the offer is hidden, the flag vad is raised, the effect is
 * placed, and rest() comes last because it uses the flag.
 */
#include "services/HeartReward.hpp"

#include "core/TitleScreen.hpp"
#include "core/eventCon.hpp"
#include "player/hearts.hpp"
#include "run/restart.hpp"

using namespace platform;

namespace heart_reward {

void grant(const Behaviour& granter, const SceneObject* effect)
{
    World& world = granter.world();
    if (SceneObject* offer = world.find("rwdBt")) offer->setActive(false);
    if (title_screen::shown(world) || world.find("banga")) {
        if (auto row = world.find<hearts>("hearts", expect(granter))) row->heartV();
    }
    // Has to come before rest() below; raised afterwards it would be too late for this run's
    // hearts.
    if (eventCon* state = eventCon::instance()) state->vad = 1;
    if (effect) {
        if (auto canvas = world.find<SceneObject>("Canvas", expect(granter))) {
            world.instantiate(*effect, {granter.object().position(), granter.object().rotation(), canvas.get()});
        }
    }
    if (auto flow = world.find<restart>("rstWall", expect(granter))) flow->rest();
}

} // namespace heart_reward
