#include "game/GameClasses.hpp"

#include "core/eventCon.hpp"
#include "player/MoveByPad.hpp"
#include "player/heartAdd.hpp"
#include "player/hearts.hpp"
#include "world/Score.hpp"
#include "world/bestScore.hpp"
#include "world/childComposite.hpp"
#include "world/delNcre.hpp"
#include "world/fcheck.hpp"
#include "world/scoreTxt.hpp"
#include "world/toptg.hpp"
#include "world/transport.hpp"

// Every game class a scene file may name, in one explicit table.
void registerGameClasses(platform::ClassRegistry& registry)
{
    registry.add(eventCon::info());
    registry.add(MoveByPad::info());
    registry.add(hearts::info());
    registry.add(heartAdd::info());
    registry.add(delNcre::info());
    registry.add(transport::info());
    registry.add(childComposite::info());
    registry.add(fcheck::info());
    registry.add(Score::info());
    registry.add(toptg::info());
    registry.add(scoreTxt::info());
    registry.add(bestScore::info());
}
