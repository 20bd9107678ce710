#include "game/GameClasses.hpp"

#include "core/eventCon.hpp"
#include "player/MoveByPad.hpp"
#include "player/fieldItem.hpp"
#include "player/heartAdd.hpp"
#include "player/hearts.hpp"
#include "player/miniItems.hpp"
#include "run/oneFireStart.hpp"
#include "run/restart.hpp"
#include "run/startt.hpp"
#include "services/netNad_vesk.hpp"
#include "ui/bgm.hpp"
#include "ui/fader.hpp"
#include "world/Score.hpp"
#include "world/bestScore.hpp"
#include "world/childComposite.hpp"
#include "world/delNcre.hpp"
#include "world/fcheck.hpp"
#include "world/scoreTxt.hpp"
#include "world/sprTrans.hpp"
#include "world/spring.hpp"
#include "world/spring_vesk.hpp"
#include "world/stamp.hpp"
#include "world/toptg.hpp"
#include "world/transport.hpp"

// Every game class a scene file may name, in one explicit table.
void registerGameClasses(platform::ClassRegistry& registry)
{
    registry.add(eventCon::info());
    registry.add(MoveByPad::info());
    registry.add(hearts::info());
    registry.add(heartAdd::info());
    registry.add(fieldItem::info());
    registry.add(miniItems::info());
    registry.add(delNcre::info());
    registry.add(transport::info());
    registry.add(childComposite::info());
    registry.add(fcheck::info());
    registry.add(Score::info());
    registry.add(toptg::info());
    registry.add(scoreTxt::info());
    registry.add(bestScore::info());
    registry.add(sprTrans::info());
    registry.add(spring::info());
    registry.add(spring_vesk::info());
    registry.add(stamp::info());
    registry.add(startt::info());
    registry.add(restart::info());
    registry.add(oneFireStart::info());
    registry.add(bgm::info());
    registry.add(fader::info());
    registry.add(netNad_vesk::info());
}
