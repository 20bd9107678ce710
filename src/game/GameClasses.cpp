/*
 * Fills a platform::ClassRegistry with the descriptions of the game's classes, one add call for
 * each class. A behaviour such as bgcChan builds its ClassInfo in a function-local static the
 * first time info() is called, and this function passes that object on. No behaviour is created
 * here; the registry is the only thing the function is given to change. A new behaviour needs two
 * edits in this file: its include, because info() can only be called on a complete type, and its
 * add line.
 */
#include "game/GameClasses.hpp"

#include "bugmode/_invokeObj.hpp"
#include "bugmode/bugBattleExit.hpp"
#include "bugmode/bugBattleHud.hpp"
#include "bugmode/bugGameOver.hpp"
#include "bugmode/bugBoss.hpp"
#include "bugmode/bugPlayerHealth.hpp"
#include "bugmode/bugWaveSpawner.hpp"
#include "bugmode/crawlingBug.hpp"
#include "bugmode/explode.hpp"
#include "core/eventCon.hpp"
#include "fx/SetParticleSortingLayer.hpp"
#include "fx/UnscaledTimeParticle.hpp"
#include "fx/_rainControl.hpp"
#include "fx/bgcChan.hpp"
#include "fx/lensFlareCon.hpp"
#include "fx/particleRunUnscaledTime.hpp"
#include "fx/particleSound.hpp"
#include "player/MoveByPad.hpp"
#include "player/fieldItem.hpp"
#include "player/heartAdd.hpp"
#include "player/hearts.hpp"
#include "player/miniItems.hpp"
#include "run/oneFireStart.hpp"
#include "run/restart.hpp"
#include "run/startt.hpp"
#include "services/_button_leaderBoardNLogin.hpp"
#include "services/bestGsrv_vesk.hpp"
#include "services/AdManager.hpp"
#include "services/cloudRemocon.hpp"
#include "services/SharingBt.hpp"
#include "services/gsrvloader.hpp"
#include "services/netAdCall_vesk.hpp"
#include "services/netNad_vesk.hpp"
#include "services/starter_vesk.hpp"
#include "ui/Destroyer.hpp"
#include "ui/Destroyer_parent.hpp"
#include "ui/Destroyer_vesk.hpp"
#include "ui/Gcont.hpp"
#include "ui/audioCl.hpp"
#include "ui/assistMark.hpp"
#include "ui/audioSlider.hpp"
#include "ui/controlsMenu.hpp"
#include "ui/settingsMenu.hpp"
#include "ui/aysRateme.hpp"
#include "ui/bgm.hpp"
#include "ui/buttonActive.hpp"
#include "ui/buttonSoundOx.hpp"
#include "ui/buttonUrl.hpp"
#include "ui/buttonUrlFcm.hpp"
#include "ui/buttonX.hpp"
#include "ui/delonly.hpp"
#include "ui/dontdestroyonload.hpp"
#include "ui/esc_vesk.hpp"
#include "ui/endingFriends.hpp"
#include "ui/fader.hpp"
#include "ui/fstPopCoin.hpp"
#include "ui/iconShuffle.hpp"
#include "ui/loadScene.hpp"
#include "ui/loadStoryFull.hpp"
#include "ui/miniWho.hpp"
#include "ui/moveUi.hpp"
#include "ui/outFromParent.hpp"
#include "ui/pauseBt.hpp"
#include "ui/purcheBt_vesk.hpp"
#include "ui/quitAni.hpp"
#include "ui/randomItem.hpp"
#include "ui/ratation_vesk.hpp"
#include "ui/restePpf.hpp"
#include "ui/runTogether.hpp"
#include "ui/storage.hpp"
#include "ui/storyFull.hpp"
#include "ui/timeStopNgoBt.hpp"
#include "ui/titleImg_lang.hpp"
#include "ui/uiChaCheck.hpp"
#include "ui/uiColSize.hpp"
#include "ui/uiItems.hpp"
#include "ui/uiMiniCha.hpp"
#include "ui/version.hpp"
#include "world/CameraFollow.hpp"
#include "world/Score.hpp"
#include "world/bestScore.hpp"
#include "world/childComposite.hpp"
#include "world/delNcre.hpp"
#include "world/fcheck.hpp"
#include "world/followCam2d.hpp"
#include "world/hiddenOnTitle.hpp"
#include "world/ranScaleNgo.hpp"
#include "world/randomPositionBjp.hpp"
#include "world/scoreTxt.hpp"
#include "world/sizeNrotate.hpp"
#include "world/sprTrans.hpp"
#include "world/spring.hpp"
#include "world/spring_vesk.hpp"
#include "world/stamp.hpp"
#include "world/swipeInput.hpp"
#include "world/toptg.hpp"
#include "world/transport.hpp"
#include "world/transportCam.hpp"
#include "world/zoomEvt_njb.hpp"
#include "world/zoomEvt_vesk.hpp"

// Every game class a scene file may name, in one explicit table.
void registerGameClasses(platform::ClassRegistry& registry)
{
    // The ClassInfo behind info() is a static that lives until the program ends, so the reference
    // passed here does not dangle after this function returns. Naming the class here also makes
    // the linker bring in the source that defines info(), which a class that is only named in
    // scene data could not count on.
    registry.add(eventCon::info());
    registry.add(MoveByPad::info());
    // bgcChan looks this class up on the object "hearts" and reads heartn from it; when it finds
    // none, it offers no heart.
    registry.add(hearts::info());
    registry.add(heartAdd::info());
    registry.add(fieldItem::info());
    registry.add(hiddenOnTitle::info());
    registry.add(miniItems::info());
    // bgcChan takes the run state and the stage from the instance on "endOscr". Without one its
    // trigger does nothing: no stage event, no fade and no change to the flare.
    registry.add(delNcre::info());
    registry.add(transport::info());
    registry.add(childComposite::info());
    registry.add(fcheck::info());
    // bgcChan reads alti from the instance on "altitude" to decide on the clouds, and leaves them
    // as they are when there is none.
    registry.add(Score::info());
    registry.add(toptg::info());
    registry.add(scoreTxt::info());
    registry.add(bestScore::info());
    registry.add(CameraFollow::info());
    registry.add(transportCam::info());
    registry.add(zoomEvt_njb::info());
    registry.add(zoomEvt_vesk::info());
    registry.add(followCam2d::info());
    registry.add(sprTrans::info());
    registry.add(spring::info());
    registry.add(spring_vesk::info());
    registry.add(stamp::info());
    registry.add(startt::info());
    registry.add(restart::info());
    registry.add(oneFireStart::info());
    registry.add(bgm::info());
    registry.add(audioSlider::info());
    registry.add(settingsMenu::info());
    registry.add(controlsMenu::info());
    registry.add(assistMark::info());
    registry.add(buttonSoundOx::info());
    registry.add(audioCl::info());
    registry.add(fader::info());
    registry.add(buttonX::info());
    registry.add(buttonActive::info());
    registry.add(pauseBt::info());
    registry.add(timeStopNgoBt::info());
    registry.add(esc_vesk::info());
    registry.add(endingFriends::info());
    registry.add(Destroyer::info());
    registry.add(Destroyer_parent::info());
    registry.add(Destroyer_vesk::info());
    registry.add(Gcont::info());
    registry.add(outFromParent::info());
    registry.add(quitAni::info());
    registry.add(runTogether::info());
    registry.add(uiColSize::info());
    registry.add(ratation_vesk::info());
    registry.add(randomItem::info());
    registry.add(restePpf::info());
    registry.add(fstPopCoin::info());
    registry.add(storage::info());
    registry.add(delonly::info());
    registry.add(dontdestroyonload::info());
    registry.add(aysRateme::info());
    registry.add(buttonUrl::info());
    registry.add(buttonUrlFcm::info());
    registry.add(iconShuffle::info());
    registry.add(loadStoryFull::info());
    registry.add(storyFull::info());
    registry.add(moveUi::info());
    registry.add(titleImg_lang::info());
    registry.add(version::info());
    registry.add(loadScene::info());
    registry.add(uiMiniCha::info());
    registry.add(miniWho::info());
    registry.add(uiChaCheck::info());
    registry.add(uiItems::info());
    registry.add(purcheBt_vesk::info());
    registry.add(netNad_vesk::info());
    registry.add(AdManager::info());
    registry.add(netAdCall_vesk::info());
    registry.add(cloudRemocon::info());
    registry.add(SharingBt::info());
    registry.add(bestGsrv_vesk::info());
    registry.add(gsrvloader::info());
    registry.add(_button_leaderBoardNLogin::info());
    registry.add(starter_vesk::info());
    // cloudBackStop in bgcChan sets endCre on the instances below the placed cloud backdrop.
    registry.add(ranScaleNgo::info());
    registry.add(randomPositionBjp::info());
    registry.add(sizeNrotate::info());
    registry.add(swipeInput::info());
    // The classes of the fx folder start here and run up to SetParticleSortingLayer.
    // fx/ReducedFlashing.hpp has no entry because it holds a free function and no behaviour.
    registry.add(bgcChan::info());
    // bgcChan calls smdoff and rbright on the instance it finds on "Camera_bg", so this behaviour
    // belongs on that camera's object.
    registry.add(lensFlareCon::info());
    registry.add(_rainControl::info());
    registry.add(particleSound::info());
    registry.add(UnscaledTimeParticle::info());
    // Unlike UnscaledTimeParticle, this one adds real time at every time scale. An object that
    // carries both is advanced twice per frame while the game is stopped.
    registry.add(particleRunUnscaledTime::info());
    registry.add(SetParticleSortingLayer::info());
    // From here to the end come the classes of the bugmode folder.
    registry.add(bugPlayerHealth::info());
    registry.add(bugBoss::info());
    registry.add(explode::info());
    // The class name lacks the underscore that its header bugmode/_invokeObj.hpp has, so a search
    // for the file name does not lead to this line.
    registry.add(invokeObj::info());
    registry.add(bugWaveSpawner::info());
    registry.add(crawlingBug::info());
    registry.add(bugBattleExit::info());
    registry.add(bugBattleHud::info());
    registry.add(bugGameOver::info());
}
