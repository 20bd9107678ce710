// The stage end of the player controller: touching "newCha(Clone)" stops the
// course, stores the stars and the five-star mark, awards star achievements,
// then opens the exit door (the ending), gives a bonus, or wins a character.

#include "player/MoveByPad.hpp"

#include "core/eventCon.hpp"
#include "fx/ReducedFlashing.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "platform/math/Saturating.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "services/bestGsrv_vesk.hpp"
#include "ui/bgm.hpp"
#include "ui/esc_vesk.hpp"
#include "ui/fader.hpp"
#include "world/SceneChild.hpp"
#include "world/SceneText.hpp"
#include "world/Score.hpp"
#include "world/fcheck.hpp"
#include "world/transport.hpp"

#include <cmath>
#include <string>

using namespace platform;

namespace {
// Bounds both numberings of a stage: hdframeN runs from 0 to 11, while the "stageNstar5" marks run
// from 1 to 12.
constexpr int stageCount = 12;
constexpr float standingY = -1.057964f;
constexpr float starSpacing = 12;
constexpr int newCharacterBonus = 50;
constexpr const char* exitDoorSprite = "minimini_endBt1";
constexpr const char* bonusSet = "point";

SceneObject* firstChunk(World& world) { return world.findWithTag(transport::chunkTag); }
} // namespace

// Stops the course and stores the stars first, then picks one of three outcomes from the touched
// goal. The exit door's sprite is tested before the animation set, so a goal that matches both
// opens the door. storeStars() has to run before the outcome, because showStarRow() draws the stn
// it computes.
void MoveByPad::reachStageEnd(SceneObject& goal)
{
    // After the exit door the game stays in the ending: a closed panel or a
    // course set moving again must not clear a stage beyond the last.
    if (inEnding) return;
    if (AudioSource* source = cameraSource()) source->playOneShot(pangs);
    stopCourse();
    headTrg(1);
    if (Body2D* b = body()) {
        // A character running with reversed gravity is turned back to normal, so that it rests at
        // standingY instead of being pulled upwards.
        if (b->gravityScale < 0) b->gravityScale = -b->gravityScale;
        b->velocity = {};
    }
    object().setPosition({object().position().x, standingY, 0});
    storeStars();

    auto* renderer = goal.get<SpriteRenderer>();
    auto* animator = goal.get<Animator>();
    if (renderer && renderer->sprite().name == exitDoorSprite) {
        openExitDoor(goal);
    } else if (animator && animator->animationSet.name == bonusSet) {
        giveBonus(goal);
    } else {
        winCharacter(goal);
    }
}

// A push-back or its recovery still running would set the stopped chunks
// moving again, so the speed controller and the player's mover stop too.
void MoveByPad::stopCourse()
{
    for (SceneObject* chunk : world().findAllWithTag(transport::chunkTag)) {
        if (auto* mover = chunk->get<transport>()) mover->maxSpeed = 0;
    }
    haltSpeedController();
    if (auto* mover = object().get<transport>()) mover->setEnabled(false);
}

// Ends the controller's test and recovery and leaves it ready for the next
// stage: no hit in hand, the sensor armed, the squash undone.
void MoveByPad::haltSpeedController()
{
    SceneObject* sensor = fcheck.get();
    auto* controller = sensor ? sensor->get<::fcheck>() : nullptr;
    // The squash is undone only when halt() returns true; otherwise the scale is left as it is.
    if (controller && controller->halt()) object().setLocalScale(chaScale);
}

void MoveByPad::storeStars()
{
    eventCon* state = eventCon::instance();
    if (!state) return;
    // Each hit that costs a heart takes 0.5 off diffN, which is one star here: 0 gives 5, -0.5
    // gives 4, -2 gives 1. At the floor of -2.5 the sum is 0, and the next line lifts it to 1.
    stn = static_cast<int>(std::trunc(2 * state->diffN)) + 5;
    if (stn < 1) stn = 1;
    // stn is already set at this point, so the star row can still be drawn for a stage number that
    // is refused here.
    if (state->hdframeN < 0 || state->hdframeN >= stageCount) {
        log().line("MoveByPad: eventCon.hdframeN " + std::to_string(state->hdframeN) + " is not a stage (0 to " +
                   std::to_string(stageCount - 1) + "); its stars are not stored");
        return;
    }
    // The star key uses the zero-based number and the mark below the one-based one: the first
    // stage writes "0star" and "stage1star5".
    world().store().setInt(std::to_string(state->hdframeN) + "star", stn);
    const std::string mark = "stage" + std::to_string(state->hdframeN + 1) + "star5";
    // The mark follows the latest clear: finishing a stage again with diffN other than 0 takes an
    // earlier five-star mark away.
    if (state->diffN != 0) {
        world().store().setInt(mark, 0);
        return;
    }
    world().store().setInt(mark, 1);
    awardFiveStarMarks();
}

// Counts the marked stages, including the one storeStars() has just written. sts is a member that
// the loop adds to, so it must be 0 on entry; the reset at the end ensures that for the next call.
void MoveByPad::awardFiveStarMarks()
{
    Store& store = world().store();
    for (int stage = 1; stage <= stageCount; ++stage) {
        if (store.getInt("stage" + std::to_string(stage) + "star5") == 1) sts += 1;
    }
    // These reports need an exact count, so 4 marks report nothing, and another five-star clear at
    // an unchanged count of 3 reports "3stars" again.
    if (sts == 12) {
        reportAchievement("12stars");
    } else if (sts == 7) {
        reportAchievement("7stars");
    } else if (sts == 3) {
        reportAchievement("3stars");
    }
    // "starget" holds the last award step given, so each heart is granted once even if marks are
    // lost and regained. The second test reads the store again: with 10 marks and step 0, the
    // first line stores 1 and the second then gives the next award in the same call.
    if (store.getInt("starget") == 0 && sts >= 5) awardStars("5stars", 1);
    if (store.getInt("starget") == 1 && sts >= 10) awardStars("10stars", 2);
    sts = 0;
}

void MoveByPad::awardStars(const char* achievement, int awardStep)
{
    reportAchievement(achievement);
    Store& store = world().store();
    // Unlike a picked-up heart, an award also raises the saved count, so it outlasts the run;
    // grantExtraHeart() below deals with the current one.
    store.setInt("heartN", saturatingAdd(store.getInt("heartN"), 1));
    store.setInt("starget", awardStep);
    grantExtraHeart();
    drawHeartRow();
    if (world().find("banga")) scene_child::setActive(world(), "eftxts", "banga", false, expect(*this));
    scene_child::setActive(world(), "Canvas", "extra", true, expect(*this));
}

void MoveByPad::openExitDoor(SceneObject& goal)
{
    if (auto* renderer = goal.get<SpriteRenderer>()) renderer->setSprite(outdoorBt2);
    disableController();
    markEscEnding();
    if (auto music = world().find<AudioSource>("bgm", expect(*this))) music->stop();
    // From here reachStageEnd() returns at once, even if the controller is enabled again. This is
    // the only outcome that sets the flag.
    inEnding = true;
    startSequence(ending(), "ending");
    world().store().setInt("clearN", saturatingAdd(world().store().getInt("clearN"), 1));
}

// The text is written to the pop-up's template before placeScorePopUp() instantiates it, so the
// new pop-up starts with the right number.
void MoveByPad::giveBonus(SceneObject& goal)
{
    world_text::setTextOf(scrtxt.get(), std::to_string(scrPoint));
    placeScorePopUp(goal);
    if (Score* points = scr.get()) {
        addSaturating(points->score, scrPoint);
        points->scrup();
    }
    if (eventCon* state = eventCon::instance()) state->miniN += 1;
    disableController();
    if (SceneObject* panel = clr.get()) panel->setActive(true);
    showStarRow();
}

void MoveByPad::winCharacter(SceneObject& goal)
{
    if (eventCon* state = eventCon::instance()) {
        // minilang stops at the size of minis less 2: with 10 entries, 7 becomes 8 and 8 stays.
        // The cast to int keeps the subtraction signed; with fewer than two entries an unsigned
        // size would wrap to a huge limit.
        if (state->minilang < static_cast<int>(minis.size()) - 2) state->minilang += 1;
        // The saved value only goes up, so replaying with a lower minilang does not lose progress.
        if (world().store().getInt("minilang") < state->minilang) world().store().setInt("minilang", state->minilang);
        state->miniN += 1;
    }
    world().time().setTimeScale(1);
    if (AudioSource* source = cameraSource()) source->playOneShot(pangmus);
    if (auto holder = world().find<SceneObject>("fieldObjs", expect(*this))) {
        if (auto fireworks = holder->find<SceneObject>("Fireworks_gam_round", expect(*this))) {
            fireworks->setActive(true);
            // With reduced flashing the fireworks object is still activated, but its particle
            // system emits nothing.
            if (auto* particles = fireworks->get<ParticleSystem>()) particles->emissionEnabled = !fx::reducedFlashing(world());
        }
    }
    scene_child::setActive(world(), "eftxts", "banga", true, expect(*this));
    disableController();
    placeScorePopUp(goal);
    // Finds the pop-up by its clone name, so it must come after placeScorePopUp(). The bonus is
    // added to this text and to the score below: a scrPoint of 10 shows and adds 60.
    world_text::setTextOf(world().find("scoreTxt(Clone)"), std::to_string(scrPoint + newCharacterBonus));
    if (Score* points = scr.get()) {
        addSaturating(points->score, saturatingAdd(scrPoint, newCharacterBonus));
        points->scrup();
    }
    if (SceneObject* panel = clr.get()) panel->setActive(true);
    showStarRow();
    if (SceneObject* items = object().findChild("itms")) {
        for (const auto& item : items->children()) item->setActive(false);
    }
}

// Replaces the images in the row with stn new stars. Clearing first keeps the stars of an earlier
// stage end from piling up under the new ones.
void MoveByPad::showStarRow()
{
    auto row = world().find<SceneObject>("starget", expect(*this));
    if (!row) return;
    stargett = row;
    for (UiImage* image : row->getAllInChildren<UiImage>()) world().destroy(image->object());
    SceneObject* star = stargetstar.get();
    if (!star) return;
    // Stars are laid out leftwards from the row's origin: three stars sit at x -12, -24 and -36.
    for (int n = 1; n <= stn; ++n) {
        // The spacing is in the row's own units, so a scaled row scales the stars and their spacing alike.
        world().instantiate(*star, {row->transformPoint({-starSpacing * static_cast<float>(n), 0, 0}), object().rotation(), row.get()});
    }
}

void MoveByPad::disableController()
{
    if (auto controller = world().find<MoveByPad>("playerCube", expect(*this))) controller->setEnabled(false);
}

// A child of the course, so that it travels with the chunks.
void MoveByPad::placeScorePopUp(const SceneObject& at)
{
    if (SceneObject* popup = scrtxt.get()) {
        world().instantiate(*popup, {at.position() + Vec3{0, 0.5f, 0}, object().rotation(), firstChunk(world())});
    }
}

// Returns null without a main camera or without an audio source on it, so callers must test the
// result.
AudioSource* MoveByPad::cameraSource() const
{
    Camera* camera = Camera::main();
    return camera ? camera->object().get<AudioSource>() : nullptr;
}

// Plays the ending over 15 seconds of game time. The time scale is set to 1 first because the
// waits follow game time. The blocks are released at 3 s, the fade in starts at 5 s, music and
// "ending1" come at 12 s, "ending2" at 15 s. Each wait after a fade is longer than the fade (7 s
// against 5, 3 s against 2), so a fade finishes before the next step.
Sequence MoveByPad::ending()
{
    world().time().setTimeScale(1);
    const Object fader = canvasChild<SceneObject>("fader");
    // The fader object is switched on before startFade() runs sequences on it, and off again only
    // after the last fade.
    if (SceneObject* f = fader.get()) f->setActive(true);
    scene_child::setActive(world(), "endBlocks(Clone)", "_smoke_invokeDestroy", true, expect(*this));
    co_await waitGame(3);

    if (auto blocks = world().find<SceneObject>("endBlocks(Clone)", expect(*this))) {
        for (Body2D* b : blocks->getAllInChildren<Body2D>()) b->bodyType = BodyType2D::Dynamic;
    }
    co_await waitGame(2);

    startFade(Fade::In, 5.0f);
    co_await waitGame(7);

    startEndingMusic();
    scene_child::setActive(world(), "ending", "ending1", true, expect(*this));
    startFade(Fade::Out, 2.0f);
    co_await waitGame(3);

    if (SceneObject* f = fader.get()) f->setActive(false);
    scene_child::setActive(world(), "ending", "ending2", true, expect(*this));
}

void MoveByPad::reportAchievement(const std::string& name)
{
    if (auto reporter = world().find<bestGsrv_vesk>("starter", expect(*this))) reporter->achiever(name);
}

void MoveByPad::markEscEnding()
{
    if (auto backKey = world().find<esc_vesk>("esc", expect(*this))) backKey->ending = true;
}

void MoveByPad::startEndingMusic()
{
    auto player = world().find<bgm>("bgm", expect(*this));
    if (!player) return;
    // Set before play(), so that play() already sees the flag.
    player->endingg = true;
    player->play();
}

// The sequence is started on the fader, not on this controller, so it belongs to the fader's
// object.
void MoveByPad::startFade(Fade fade, float seconds)
{
    auto screen = canvasChild<fader>("fader");
    if (!screen) return;
    if (fade == Fade::In) {
        screen->startSequence(screen->fadein(seconds), "fadein");
    } else {
        screen->startSequence(screen->fadeout(seconds), "fadeout");
    }
}
