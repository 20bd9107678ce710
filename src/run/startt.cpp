/*
 * Turns the title into a run when the button is pressed or "Fire2" goes down. onCreate takes the
 * handles that start() works on; start() then does its steps in one call, and a step whose object
 * is missing is left out while the others go on. Hiding the parent panel also ends the "Fire2"
 * shortcut, because update() runs only while the button is active. The stage number comes from
 * eventCon, is brought into range by stageToStream() and then goes to the spawner.
 */
#include "run/startt.hpp"

#include "core/eventCon.hpp"
#include "fx/lensFlareCon.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/math/Saturating.hpp"
#include "player/MoveByPad.hpp"
#include "ui/bgm.hpp"
#include "ui/loadStoryFull.hpp"
#include "world/CountedText.hpp"
#include "world/SceneChild.hpp"
#include "world/SceneText.hpp"
#include "world/delNcre.hpp"
#include "world/fcheck.hpp"

#include <string>

using namespace platform;

const ClassInfo& startt::info()
{
    static const ClassInfo info = ClassBuilder<startt>("startt")
                                      .field("click1", &startt::click1)
                                      .field("sts", &startt::sts)
                                      .field("bgm", &startt::bgm)
                                      .field("dnc", &startt::dnc)
                                      .field("fck", &startt::fck)
                                      .field("playN", &startt::playN)
                                      .operation("start", &startt::start)
                                      .build();
    return info;
}

void startt::onCreate()
{
    if (auto music = world().find<SceneObject>("bgm", expect(*this))) bgm = music;
    dnc = world().find<delNcre>("endOscr", expect(*this));
    fck = world().find<fcheck>("fcheck", expect(*this));
}

void startt::update()
{
    auto* input = world().subsystem<InputSystem>();
    if (input && input->getButtonDown("Fire2")) start();
}

void startt::start()
{
    if (auto* source = object().root().get<AudioSource>()) {
        source->playOneShot(click1);
        source->playOneShot(sts, 0.5f);
    }
    stopTitleStory();
    if (eventCon* state = eventCon::instance()) state->markRunAssisted();
    if (auto controller = world().find<MoveByPad>("playerCube", expect(*this))) controller->setEnabled(true);
    scene_child::setActive(world(), "Canvas", "stage", true, expect(*this));
    world_text::setTextOf(world().find("score"), counted_text::counted("^hud_score", 0));
    scene_child::setActive(world(), "Canvas", "ButtonShare", true, expect(*this));
    if (delNcre* chunks = dnc.get()) {
        chunks->hdframeChan(stageToStream());
        chunks->stt = 1;
    }
    SceneObject* music = bgm.get();
    // The leading :: is needed: inside this class plain bgm is the field, which hides the
    // component class of the same name.
    if (auto* player = music ? music->get<::bgm>() : nullptr) {
        player->ingamee = true;
        player->play();
    }
    scene_child::setActive(world(), "pauseBts", "pause", true, expect(*this));
    if (SceneObject* panel = object().parent()) panel->setActive(false);
    if (eventCon* state = eventCon::instance()) {
        // Copies miniN as it stands at the start of the run, so sttminiN keeps that value when
        // miniN changes later.
        state->sttminiN = state->miniN;
        state->diffN = 0;
    }
    dimLensFlare();
    if (SceneObject* quit = world().find("aySure")) quit->setActive(false);
    // Asks speedController() instead of reading fck, since the sensor taken in onCreate may have
    // died with its character.
    if (fcheck* controller = speedController()) controller->crthdspd();
    addSaturating(playN, 1);
    // playN has already grown by one here, and its new value is what gets added: with gCount at 0
    // and no other writer, three starts add 1, 2 and 3 and leave 6. Both sums stop at the int
    // limit instead of wrapping round.
    world().store().setInt("gCount", saturatingAdd(world().store().getInt("gCount"), playN));
}

// The sensor dies with the character that carries it; after a return to the
// title the re-created character's sensor is taken instead.
fcheck* startt::speedController()
{
    if (!fck) {
        fck = world().find<fcheck>("fcheck", expect(*this));
    }
    return fck.get();
}

// The stage comes from the character list and may have been saved by an
// older build: an index outside the twelve stages streams the nearest one.
int startt::stageToStream() const
{
    const eventCon* state = eventCon::instance();
    const int stage = state ? state->hdframeN : 0;
    if (stage >= 0 && stage < delNcre::stageCount) return stage;
    // With the twelve stages 0 to 11, a saved 12 or 40 gives 11 and a saved -3 gives 0. Without an
    // eventCon the stage is 0, which passes the test above.
    const int nearest = stage < 0 ? 0 : delNcre::stageCount - 1;
    log().line("startt: eventCon.hdframeN " + std::to_string(stage) + " is outside the stages 0 to " +
               std::to_string(delNcre::stageCount - 1) + "; streaming stage " + std::to_string(nearest));
    return nearest;
}

void startt::stopTitleStory()
{
    // No story plays when the title is not showing.
    if (auto story = world().find<loadStoryFull>("titleVesk")) story->stopAllSequences();
}

void startt::dimLensFlare()
{
    if (auto flare = world().find<lensFlareCon>("Camera_bg", expect(*this))) flare->smdoff();
}
