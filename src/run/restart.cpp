#include "run/restart.hpp"

#include "core/eventCon.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "platform/math/Saturating.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/UiImage.hpp"
#include "player/MoveByPad.hpp"
#include "run/ContinueChunk.hpp"
#include "run/RunScene.hpp"
#include "services/AdManager.hpp"
#include "services/cloudRemocon.hpp"
#include "world/Score.hpp"
#include "world/CountedText.hpp"
#include "world/SceneChild.hpp"
#include "world/SceneText.hpp"
#include "world/delNcre.hpp"
#include "world/fcheck.hpp"
#include "world/transport.hpp"

#include <cmath>
#include <string>

using namespace platform;

const ClassInfo& restart::info()
{
    static const ClassInfo info = ClassBuilder<restart>("restart")
                                      .field("orPos", &restart::orPos)
                                      .field("orQuat", &restart::orQuat)
                                      .field("orSiz", &restart::orSiz)
                                      .field("hd1", &restart::hd1)
                                      .field("hd2", &restart::hd2)
                                      .field("player", &restart::player)
                                      .field("hd1pos", &restart::hd1pos)
                                      .field("hd2pos", &restart::hd2pos)
                                      .field("hd1quat", &restart::hd1quat)
                                      .field("hd2quat", &restart::hd2quat)
                                      .field("sts", &restart::sts)
                                      .field("click1", &restart::click1)
                                      .field("ii", &restart::ii)
                                      .field("bgm", &restart::bgm)
                                      .field("fck", &restart::fck)
                                      .field("view30", &restart::view30)
                                      .field("admng", &restart::admng)
                                      .field("dnc", &restart::dnc)
                                      .field("colok", &restart::colok)
                                      .field("instVideok", &restart::instVideok)
                                      .field("mm", &restart::mm)
                                      .field("hd", &restart::hd)
                                      .field("hdframeN", &restart::hdframeN)
                                      .field("N", &restart::N)
                                      .field("pler", &restart::pler)
                                      .operation("rrest", &restart::rrest)
                                      .operation("rest", &restart::rest)
                                      .operation("restt", &restart::restt)
                                      .operation("clr", &restart::clr)
                                      .sequence("recol", &restart::recol)
                                      .build();
    return info;
}

void restart::onCreate()
{
    if (auto manager = world().find<SceneObject>("Admanager", expect(*this))) admng = manager;
    if (auto music = world().find<AudioSource>("bgm", expect(*this))) bgm = music;
    if (auto marker = world().find<SceneObject>("endOscr", expect(*this))) dnc = marker;
    if (Camera* camera = Camera::main()) cameraHome_ = camera->object().position();
    if (auto character = world().find<SceneObject>("playerCube", expect(*this))) {
        orPos = character->position();
        orQuat = character->rotation();
        orSiz = character->localScale();
    }
    if (auto slot = world().find<SceneObject>("setNorm", expect(*this))) {
        hd1pos = slot->position();
        hd1quat = slot->rotation();
    }
    if (auto slot = world().find<SceneObject>("setNormA", expect(*this))) {
        hd2pos = slot->position();
        hd2quat = slot->rotation();
    }
    ii.clear();
    for (SceneObject* wall : world().findAllWithTag("rstWall")) ii.push_back(wall->ref());
}

void restart::onStart()
{
    // The character may not be made yet; speedController() looks again when needed.
    if (auto controller = world().find<fcheck>("fcheck")) fck = controller;
}

void restart::onContactBegin(const Contact2D& contact)
{
    if (!contact.body || contact.body->object().name() != "playerCube" || !colok) return;
    colok = false;
    contact.body->velocity = {std::fabs(contact.body->velocity.x), 0};
    rrest();
}

delNcre* restart::spawner() const
{
    SceneObject* marker = dnc.get();
    return marker ? marker->get<delNcre>() : nullptr;
}

// The sensor dies with the character that carries it; a re-created character
// brings a new one, which is taken instead.
fcheck* restart::speedController()
{
    if (!fck) {
        fck = world().find<fcheck>("fcheck", expect(*this));
    }
    return fck.get();
}

MoveByPad* restart::playerController() const
{
    return world().find<MoveByPad>("playerCube", expect(*this)).get();
}

void restart::rrest()
{
    if (AudioSource* music = bgm.get()) music->pause();
    scene_child::setActive(world(), "Canvas", "result", true, expect(*this));
    MoveByPad* character = playerController();
    if (character) character->setEnabled(false);
    if (auto row = world().find<SceneObject>("hearts", expect(*this))) {
        for (UiImage* image : row->getAllInChildren<UiImage>()) world().destroy(image->object());
    }
    if (auto result = world().find<Score>("result", expect(*this))) result->rstp();
    scene_child::setActive(world(), "fieldUi", "miniWho", true, expect(*this));
    if (character) showTeaser(*character);
    world().time().setTimeScale(1);
    if (SceneObject* pause = world().find("pause")) pause->setActive(false);
    if (fcheck* controller = speedController()) controller->crthdspd();
}

// What the stage end holds: the exit door, the next character, or the bonus.
void restart::showTeaser(MoveByPad& character)
{
    Ref<Animator> animator;
    if (auto canvas = world().find<SceneObject>("fieldUi", expect(*this)))
        animator = canvas->find<Animator>("miniWho", expect(*this));
    eventCon* state = eventCon::instance();
    delNcre* chunks = spawner();
    const int length = static_cast<int>(character.minis.size());
    if (!animator || !state || !chunks || length == 0) return;
    const int stage = chunks->hdframeChanN;
    int index = length - 1;
    if (state->minilang == stage) index = length == stage + 3 ? length - 2 : state->minilang + 1;
    if (index < 0 || index >= length) {
        const int shown = index < 0 ? 0 : length - 1;
        log().line("restart: eventCon.minilang " + std::to_string(state->minilang) + " is beyond \"minis\" (" +
                   std::to_string(length) + " sets); the teaser shows set " + std::to_string(shown));
        index = shown;
    }
    animator->setAnimationSet(character.minis[static_cast<std::size_t>(index)]);
}

void restart::rest()
{
    eventCon* state = eventCon::instance();
    if (state) state->markRunAssisted();
    colok = true;
    if (auto canvas = world().find<AudioSource>("Canvas", expect(*this))) canvas->playOneShot(click1);
    if (AudioSource* music = bgm.get()) music->play();
    if (const long long intersAd = remoteIntersAd(); intersAd != 0 && state && offerTestPasses()) offerTurn();

    for (SceneObject* panel : world().findAllWithTag("autoCloseUis")) panel->setActive(false);
    scene_child::setActive(world(), "Canvas", "result", false, expect(*this));
    if (SceneObject* teaser = world().find("miniWho")) teaser->setActive(false);
    clearCourse();
    if (state) state->hdsSpd = startSpeed;
    if (SceneObject* start = hd1.get()) world().instantiate(*start, {hd1pos, hd1quat});
    layContinueChunks();
    recreatePlayer();
    loadSavedHearts();
    if (state && state->vad == 1) {
        addSaturating(state->heartN, 1);
        state->vad = 0;
    }
    if (state) {
        // Each lost heart slows the continue; a scale that would stop the game
        // (or run it backwards) falls back to the base.
        const float scale = state->currentT + state->diffN;
        world().time().setTimeScale(scale > 0 ? scale : state->currentT);
    }
    scene_child::setActive(world(), "pauseBts", "pause", true, expect(*this));
    resetScore();
    if (delNcre* chunks = spawner()) chunks->hdfRead();
    if (fcheck* controller = speedController()) controller->crthdspd();
}

// Each test draws its number only when its count condition holds.
bool restart::offerTestPasses()
{
    const int runs = eventCon::instance()->playTotalCount;
    Random& random = world().random();
    if (runs > 80 && random.range(0, 5) != 0) return true;
    if (runs > 60 && random.range(0, 4) != 0) return true;
    if (runs >= 36 && random.range(0, 3) != 0) return true;
    if (runs > 20 && random.range(0, 2) == 0) return true;
    if (runs > 10 && random.range(0, 3) == 0) return true;
    return false;
}

// The first turns after start-up are the ad manager's to skip; then every
// sixth turn may show the video, unless the remote value keeps it quiet.
void restart::offerTurn()
{
    if (AdManager* manager = adManager(); manager && manager->videok != 0) {
        if (manager->videok > 0) manager->videok -= 1;
        return;
    }
    if (remoteLuckluck() && world().random().range(0, 2) == 0) return;
    const eventCon* state = eventCon::instance();
    if (state->playCount < 6 || remoteIntersAd() == 2 || !view30 || instVideok != 0) {
        view30 = true;
        if (instVideok > 0) instVideok -= 1;
        return;
    }
    showRewardVideo();
    view30 = false;
    instVideok = quietTurns;
}

// The chunks and what they handed to "basic" (enemies, heart items).
void restart::clearCourse()
{
    for (SceneObject* chunk : world().findAllWithTag(transport::chunkTag)) world().destroy(*chunk);
    auto basic = world().find<SceneObject>("basic", expect(*this));
    if (!basic) return;
    for (const auto& child : basic->children()) {
        if (child->activeSelf()) world().destroy(*child);
    }
}

void restart::layContinueChunks()
{
    delNcre* chunks = spawner();
    if (!chunks) return;
    std::vector<bool> closed;
    for (const auto& entry : chunks->hdframe) closed.push_back(!entry || entry->layer() == continue_chunk::closedLayer);
    if (closed.empty()) return;
    const continue_chunk::Choice choice = continue_chunk::choose(chunks->hn, world().random().range(1, 5), closed);
    chunks->hn = choice.hn;
    if (!choice.index) {
        log().line("restart: every chunk of the stage list within reach is on layer 9; the continue opens with the start chunk only");
        return;
    }
    world().instantiate(*chunks->hdframe[static_cast<std::size_t>(*choice.index)], {hd2pos, hd2quat});
}

void restart::recreatePlayer()
{
    if (SceneObject* old = world().find("playerCube")) world().destroy(*old);
    SceneObject* original = player.get();
    if (!original) return;
    world().instantiate(*original, {orPos, orQuat}).setName("playerCube");
}

void restart::loadSavedHearts()
{
    eventCon* state = eventCon::instance();
    if (!state) return;
    const int saved = world().store().getInt("heartN");
    int hearts = saved;
    if (hearts < 0 || hearts > maxSavedHearts) {
        hearts = hearts < 0 ? 0 : maxSavedHearts;
        log().line("restart: saved \"heartN\" " + std::to_string(saved) + " is outside 0 to " +
                   std::to_string(maxSavedHearts) + "; the run starts with " + std::to_string(hearts));
    }
    state->heartN = hearts;
}

void restart::resetScore()
{
    SceneObject* shown = world().find("score");
    if (!shown) return;
    if (auto* points = shown->get<Score>()) points->score = 0;
    world_text::setTextOf(shown, counted_text::counted("^hud_score", 0));
    if (auto* animator = shown->get<Animator>()) animator->setEnabled(false);
}

void restart::restt()
{
    eventCon* state = eventCon::instance();
    if (SceneObject* texts = world().find("eftxts"); texts && texts->childCount() > 0) {
        mm.clear();
        for (Text* text : texts->getAllInChildren<Text>()) mm.push_back(text->ref<Text>());
        for (const auto& text : mm) text->object().setActive(false);
    }
    run_scene::stopFireworks();
    hd.clear();
    for (SceneObject* chunk : world().findAllWithTag(transport::chunkTag)) hd.push_back(chunk->ref());
    clearCourse();
    SceneObject* marker = dnc.get();
    if (auto* box = marker ? marker->get<BoxCollider2D>() : nullptr) box->setEnabled(false);
    if (SceneObject* old = world().find("playerCube")) world().destroy(*old);
    if (Camera* camera = Camera::main()) camera->object().setPosition(cameraHome_);
    if (SceneObject* original = player.get()) world().instantiate(*original, {orPos, orQuat}).setName("playerCube");
    loadSavedHearts();
    if (SceneObject* start = hd1.get()) {
        world().instantiate(*start, {hd1pos, hd1quat});
        world().instantiate(*start, {hd2pos, hd2quat});
    }
    if (state) world().time().setTimeScale(state->currentT);
    if (auto animator = world().find<Animator>("score", expect(*this))) animator->setEnabled(false);
    startSequence(recol(), "recol");
    if (fcheck* controller = speedController()) controller->crthdspd();
}

Sequence restart::recol()
{
    co_await waitReal(0.5);
    SceneObject* marker = dnc.get();
    if (auto* box = marker ? marker->get<BoxCollider2D>() : nullptr) box->setEnabled(true);
}

void restart::clr()
{
    eventCon* state = eventCon::instance();
    scene_child::setActive(world(), "Canvas", "clr", false, expect(*this));
    if (!state) return;
    MoveByPad* character = playerController();
    // The last stage ends the game; closing a panel there (the star award
    // during the ending) must not open a thirteenth stage.
    const bool inEnding = character && character->isSequenceRunning("ending");
    if (state->hdframeN >= delNcre::stageCount - 1 || inEnding) {
        log().line("restart: clr on the last stage (" + std::to_string(state->hdframeN + 1) +
                   ") or during the ending starts no further stage");
        return;
    }
    world().time().setTimeScale(state->currentT);
    state->markRunAssisted();
    state->diffN = 0;
    state->hdframeN += 1;
    delNcre* chunks = spawner();
    if (chunks) {
        chunks->hdframeChan(state->hdframeN);
        chunks->hn = 0;
    }
    swapWonCharacter();
    run_scene::stopFireworks();
    if (world().find("banga")) scene_child::setActive(world(), "eftxts", "banga", false, expect(*this));
    if (world().find("rwdBt")) scene_child::setActive(world(), "eftxts", "rwdBt", false, expect(*this));
    for (SceneObject* chunk : world().findAllWithTag(transport::chunkTag)) {
        if (auto* mover = chunk->get<transport>()) mover->maxSpeed = startSpeed;
    }
    if (chunks) chunks->stt = 1;
    if (SceneObject* current = world().find("playerCube")) pler = current->ref();
    if (character) {
        character->setEnabled(true);
        character->push = true;
        character->startSequence(character->fixposi(), "fixposi");
    }
    if (fcheck* controller = speedController()) controller->crthdspd();
}

// The character just won is played from now on; the previous one stays on the
// course in its place. A bonus object ("point") is simply removed.
void restart::swapWonCharacter()
{
    SceneObject* won = world().find("newCha(Clone)");
    SceneObject* current = world().find("playerCube");
    if (!won || !current) return;
    if (auto* box = won->get<BoxCollider2D>()) box->isTrigger = true;
    if (auto* body = won->get<Body2D>()) body->bodyType = BodyType2D::Kinematic;
    const Vec3 wonAt = won->position();
    won->setPosition(current->position());
    current->setPosition(wonAt);

    Animator* wonAnimator = won->get<Animator>();
    const std::string wonSet = wonAnimator ? wonAnimator->animationSet.name : std::string();
    if (wonSet == "point") {
        world().destroy(*won);
        return;
    }
    Animator* ownAnimator = current->get<Animator>();
    MoveByPad* character = current->get<MoveByPad>();
    if (!ownAnimator || !character) return;
    const std::string ownSet = ownAnimator->animationSet.name;
    for (const auto& entry : character->minis) {
        if (entry.name == wonSet) {
            ownAnimator->setAnimationSet(entry);
        } else if (entry.name == ownSet && wonAnimator) {
            wonAnimator->setAnimationSet(entry);
        }
    }
}

long long restart::remoteIntersAd() const
{
    const cloudRemocon* remote = cloudRemocon::instance();
    return remote ? remote->intersAd.get() : 0;
}

bool restart::remoteLuckluck() const
{
    const cloudRemocon* remote = cloudRemocon::instance();
    return remote && remote->luckluck.get();
}

AdManager* restart::adManager() const
{
    SceneObject* manager = admng.get();
    return manager ? manager->get<AdManager>() : nullptr;
}

void restart::showRewardVideo()
{
    if (AdManager* manager = adManager()) manager->rewardShow("inters30");
}
