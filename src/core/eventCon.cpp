/*
 * Keeps the game's shared state through scene loads and moves it between memory and the store. One
 * instance is registered, by instance() or by onCreate, whichever comes first, and loadProgress
 * fills its fields once; onStart then passes the levels to the mixer, and DTsave writes progress
 * back and reports improved scores. The stage methods draw a cycle of names slot by slot and save
 * the sequence with the next slot, so that stagePlay can pick it up again. changeEvent loads the
 * bug battle scene and leaves a sequence to activate one child of its menu.
 */
#include "core/eventCon.hpp"

#include "core/TitleScreen.hpp"
#include "platform/math/Saturating.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/settings/DesktopSettings.hpp"
#include "platform/services/Locale.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "services/bestGsrv_vesk.hpp"
#include "ui/FlowerCounter.hpp"
#include "ui/audioSlider.hpp"
#include "ui/buttonSoundOx.hpp"
#include "world/SceneText.hpp"

#include <algorithm>
#include <cmath>
#include <set>

// Must be set before loadProgress runs on any instance, because loadBestScore reads gameMode
// through it without a check; instance() and onCreate both keep this order.
platform::Ref<eventCon> eventCon::_instance;

const platform::ClassInfo& eventCon::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<eventCon>("eventCon")
        .field("ssyo", &eventCon::ssyo)
        .field("bugKbyBomb", &eventCon::bugKbyBomb)
        .field("soundOx", &eventCon::soundOx)
        .field("sndCheck", &eventCon::sndCheck)
        .field("tuto", &eventCon::tuto)
        .field("pp", &eventCon::pp)
        .field("fhp", &eventCon::fhp)
        .field("crN", &eventCon::crN)
        .field("once", &eventCon::once)
        .field("loclang", &eventCon::loclang)
        .field("hitOk", &eventCon::hitOk)
        .field("stampN", &eventCon::stampN)
        .field("ssha_instSpeed", &eventCon::ssha_instSpeed)
        .field("ssha_shaCount", &eventCon::ssha_shaCount)
        .field("ssha_shaLang", &eventCon::ssha_shaLang)
        .field("upPoi", &eventCon::upPoi)
        .field("attPow", &eventCon::attPow)
        .field("attSpee", &eventCon::attSpee)
        .field("hpLimi", &eventCon::hpLimi)
        .field("ssha_instSpeedAri", &eventCon::ssha_instSpeedAri)
        .field("ssha_shaCountAri", &eventCon::ssha_shaCountAri)
        .field("ssha_shaLangAri", &eventCon::ssha_shaLangAri)
        .field("attPowAri", &eventCon::attPowAri)
        .field("hpLimiAri", &eventCon::hpLimiAri)
        .field("ssha_instSpeedJuna", &eventCon::ssha_instSpeedJuna)
        .field("ssha_shaCountJuna", &eventCon::ssha_shaCountJuna)
        .field("ssha_shaLangJuna", &eventCon::ssha_shaLangJuna)
        .field("attPowJuna", &eventCon::attPowJuna)
        .field("hpLimiJuna", &eventCon::hpLimiJuna)
        .field("ssha_instSpeedHyuck", &eventCon::ssha_instSpeedHyuck)
        .field("ssha_shaCountHyuck", &eventCon::ssha_shaCountHyuck)
        .field("ssha_shaLangHyuck", &eventCon::ssha_shaLangHyuck)
        .field("attPowHyuck", &eventCon::attPowHyuck)
        .field("hpLimiHyuck", &eventCon::hpLimiHyuck)
        .field("chaToo", &eventCon::chaToo)
        .field("chaAri", &eventCon::chaAri)
        .field("chahyuck", &eventCon::chahyuck)
        .field("chaJoo", &eventCon::chaJoo)
        .field("swoFlaf", &eventCon::swoFlaf)
        .field("swoFing", &eventCon::swoFing)
        .field("swoMagaz", &eventCon::swoMagaz)
        .field("li", &eventCon::li)
        .field("coi", &eventCon::coi)
        .field("ItemThundN", &eventCon::ItemThundN)
        .field("ItemFrameN", &eventCon::ItemFrameN)
        .field("mainpla", &eventCon::mainpla)
        .field("over", &eventCon::over)
        .field("isbshth", &eventCon::isbshth)
        .field("roll", &eventCon::roll)
        .field("altiB", &eventCon::altiB)
        .field("scoreB", &eventCon::scoreB)
        .field("korjsli", &eventCon::korjsli)
        .field("bsbtck", &eventCon::bsbtck)
        .field("chaN", &eventCon::chaN)
        .field("audioSlider", &eventCon::audioSlider)
        .field("minilang", &eventCon::minilang)
        .field("miniN", &eventCon::miniN)
        .field("currentT", &eventCon::currentT)
        .field("achScr", &eventCon::achScr)
        .field("achOk", &eventCon::achOk)
        .field("heartN", &eventCon::heartN)
        .field("hdframeN", &eventCon::hdframeN)
        .field("sttminiN", &eventCon::sttminiN)
        .field("rwdView", &eventCon::rwdView)
        .field("clickPurcha", &eventCon::clickPurcha)
        .field("clickRate", &eventCon::clickRate)
        .field("km", &eventCon::km)
        .field("scrp", &eventCon::scrp)
        .field("diffN", &eventCon::diffN)
        .field("vad", &eventCon::vad)
        .field("soundvol", &eventCon::soundvol)
        .field("musicvol", &eventCon::musicvol)
        .field("hdsSpd", &eventCon::hdsSpd)
        .field("flowerN", &eventCon::flowerN)
        .field("bub", &eventCon::bub)
        .field("fcost", &eventCon::fcost)
        .field("cvs", &eventCon::cvs)
        .field("adCheck", &eventCon::adCheck)
        .field("ttwcnt", &eventCon::ttwcnt)
        .field("bbtName", &eventCon::bbtName)
        .field("wavei", &eventCon::wavei)
        .field("GBi", &eventCon::GBi)
        .field("gameMode", &eventCon::gameMode)
        .field("eventStr", &eventCon::eventStr)
        .field("Greceived", &eventCon::Greceived)
        .field("Vdrwdad", &eventCon::Vdrwdad)
        .field("masterMixer", &eventCon::masterMixer)
        .field("result1", &eventCon::result1)
        .field("gameStartCount", &eventCon::gameStartCount)
        .field("playCount", &eventCon::playCount)
        .field("playTotalCount", &eventCon::playTotalCount)
        .field("Bscore", &eventCon::Bscore)
        .field("assisted", &eventCon::assisted)
        .field("Bwave", &eventCon::Bwave)
        .field("Balti", &eventCon::Balti)
        .field("killBugCount", &eventCon::killBugCount)
        .field("killBugCountT", &eventCon::killBugCountT)
        .field("lvkillBugCountT", &eventCon::lvkillBugCountT)
        .field("coinkillBugCountT", &eventCon::coinkillBugCountT)
        .field("gameoverItem", &eventCon::gameoverItem)
        .field("stage", &eventCon::stage)
        .field("stageN", &eventCon::stageN)
        .field("startStageN", &eventCon::startStageN)
        .field("levelTarget", &eventCon::levelTarget)
        .field("stageString", &eventCon::stageString)
        .field("i", &eventCon::i)
        .operation("DTsave", &eventCon::DTsave)
        .operation("stagePlay", &eventCon::stagePlay)
        .operation("stageSet", &eventCon::stageSet)
        .operation("changeEvent", &eventCon::changeEvent)
        .sequence("delay", &eventCon::delay)
        .build();
    return info;
}

// Registers an instance on demand, so a caller that runs before onCreate still gets one with its
// progress loaded. Null when the world holds no eventCon.
eventCon* eventCon::instance()
{
    if (!_instance) {
        if (auto* found = platform::world().findFirst<eventCon>()) {
            _instance = found->ref<eventCon>();
            if (!found->progressLoaded_) found->loadProgress();
        }
    }
    return _instance.get();
}

namespace {
// The game speaks English, Korean and Japanese; every other language gets English.
std::string gameLanguage(const std::string& systemCode)
{
    return systemCode == "ko" || systemCode == "ja" ? systemCode : "en";
}

// A saved slider level in dB; anything else than a float from -80 to 0 is
// logged and gives full level, the store keeping what it holds.
float savedLevel(const platform::Store& store, const std::string& key)
{
    // Looking at the raw entry tells a missing key from a bad one: a missing key gives 0 dB
    // silently, while a value of another type makes get_if return null and is logged.
    auto it = store.entries().find(key);
    if (it == store.entries().end()) return 0;
    const float* level = std::get_if<float>(&it->second.value);
    if (level && std::isfinite(*level) && *level >= platform::Mixer::kSilentDecibels && *level <= 0) return *level;
    platform::logLine("eventCon: the saved \"" + key + "\" is not a level from -80 to 0 dB; using 0 dB");
    return 0;
}
} // namespace

void eventCon::onCreate()
{
    // The bug battle scene has no "Canvas"; its own game state goes without one.
    if (auto canvas = world().find<platform::SceneObject>("Canvas")) cvs = canvas;

    // An instance registered early through instance() must survive loads too.
    if (!_instance || _instance.get() == this) {
        _instance = ref<eventCon>();
        world().dontDestroyOnLoad(object());
    } else {
        // A reloaded scene's own copy: it goes at the end of the frame; the
        // loads below land on it and leave the registered instance alone.
        world().destroy(object());
    }
    // instance() may have loaded this object already. A second load would put stored values over
    // whatever changed since, and after a DTsave it would count the same start twice.
    if (!progressLoaded_) loadProgress();
    checkStageLists();
}

// Fills the fields from the store but leaves soundOx and tuto to onStart, which also hands the
// levels to the mixer.
void eventCon::loadProgress()
{
    progressLoaded_ = true;
    platform::Store& store = world().store();
    minilang = store.getInt("minilang");
    achScr = store.getInt("achScr");
    miniN = store.getInt("miniN");
    km = store.getInt("km");
    heartN = store.getInt("heartN");
    flowerN = store.getInt("flowerN");
    // Written by DTsave; read back so that the sliders start where the player left them.
    soundvol = savedLevel(store, "soundVol");
    musicvol = savedLevel(store, "musicVol");
    korjsli = store.getFloat("korjsli");
    loclang = store.getString("localang");
    // A saved choice wins over the system language, and the fallback is not written to the store
    // here.
    if (loclang.empty()) loclang = gameLanguage(platform::systemLanguage());
    // With 5 starts stored this one becomes 6, in memory only until DTsave writes it. The
    // saturating sum keeps a count at INT_MAX from overflowing.
    gameStartCount = platform::saturatingAdd(store.getInt("GCount"), 1);
    playTotalCount = store.getInt("PSTCount");
    loadBestScore();
}

// A lower score changes nothing. The store is not touched here; DTsave compares Bscore with the
// stored best later.
void eventCon::raiseBest(int score) { Bscore = std::max(Bscore, score); }

// Reads the best score and wave under the keys of the current mode: "wtf" takes BscoreF and
// BwaveF, and a mode that is not in the table takes plain Bscore and Bwave.
void eventCon::loadBestScore()
{
    struct ModeKeys {
        const char* mode;
        const char* score;
        const char* wave;
    };
    static constexpr ModeKeys modes[] = {
        {"surv", "BscoreS", "BwaveS"},
        {"wtf", "BscoreF", "BwaveF"},
        {"wth", "BscoreH", "BwaveH"},
    };
    // The mode comes from the registered instance, not from this object, so a reloaded scene's
    // copy loads the bests of the mode the running game is in.
    const std::string& mode = _instance->gameMode;
    const char* scoreKey = "Bscore";
    const char* waveKey = "Bwave";
    for (const ModeKeys& keys : modes) {
        if (mode == keys.mode) {
            scoreKey = keys.score;
            waveKey = keys.wave;
        }
    }
    Bscore = world().store().getInt(scoreKey);
    Bwave = world().store().getInt(waveKey);
}

// Grows a short stageString so that every slot below slotCount can be indexed. About stage it only
// logs, since stageSet and drawAvoidingFilledSlots cope with an empty or too short list
// themselves.
void eventCon::checkStageLists()
{
    const std::string where = "eventCon on \"" + object().path() + "\": ";
    if (static_cast<int>(stageString.size()) < slotCount) {
        platform::logLine(where + "stageString holds " + std::to_string(stageString.size()) + " slots, not " +
                          std::to_string(slotCount) + "; the missing slots start empty");
        stageString.resize(slotCount);
    }
    // Names are counted once however often they are listed: a stage of a, a, b offers 2 names, and
    // any slot beyond the second has to repeat one.
    const std::set<std::string> distinct(stage.begin(), stage.end());
    if (distinct.empty()) {
        platform::logLine(where + "stage is empty; stageSet will pick nothing");
    } else if (static_cast<int>(distinct.size()) < slotCount) {
        platform::logLine(where + "stage holds " + std::to_string(distinct.size()) + " distinct names, fewer than the " +
                          std::to_string(slotCount) + " slots; the stage sequence will repeat names");
    }
}

void eventCon::onStart()
{
    platform::Store& store = world().store();
    soundOx = store.getString("sox");
    if (platform::AudioSystem* audio = platform::AudioSystem::of(world())) {
        // Only the mixer gets the result of mixerLevel; soundvol and musicvol keep the slider's
        // own value, which is what DTsave stores.
        audio->mixer().setFloat("soundVol", audioSlider::mixerLevel(soundvol));
        audio->mixer().setFloat("musicVol", audioSlider::mixerLevel(musicvol));
    }

    // The sound toggle shows only on the title.
    if (auto sound = world().find<buttonSoundOx>("ButtonSoundOx")) sound->refresh();

    world_text::setTextOf(flower_counter::find(), std::to_string(flowerN));

    tuto = store.getInt("tuto");
}

// Writes the counters and levels each time, but the best score and km only when they beat the
// stored value, and just then reports them to their leaderboards.
void eventCon::DTsave()
{
    platform::Store& store = world().store();
    store.setInt("PSTCount", playTotalCount);
    store.setInt("GCount", gameStartCount);
    store.setInt("miniN", miniN);
    store.setFloat("musicVol", musicvol);
    store.setFloat("soundVol", soundvol);
    store.setInt("flowerN", flowerN);

    // The default mode's key, whatever gameMode is.
    if (store.getInt("Bscore") < Bscore) {
        store.setInt("Bscore", Bscore);
        reportScore("bscore");
    }

    if (scrp > 100) {
        // Each 100 above the last full hundred is a unit of km; a sum near INT_MAX
        // takes one division, not millions of turns, and km stops at its limit.
        const int units = (scrp - 1) / 100;
        // Because of the - 1 above, 1 to 100 always stays behind and an exact hundred is not used
        // up: 250 gives 2 units and leaves 50, 300 also gives 2 and leaves 100.
        scrp -= units * 100;
        platform::addSaturating(km, units);
        // A stored km that is equal or higher, as when both already stand at the limit, is neither
        // rewritten nor reported again.
        if (store.getInt("km") < km) {
            store.setInt("km", km);
            reportScore("mara");
        }
    }

    // On the title nothing else will save soon; elsewhere the platform's own flush does.
    if (title_screen::shown(world())) world().flushStore();

    logUsage();
}

// Copies the setting into assisted as it stands at this call. Without a DesktopSettings subsystem
// the run counts as unassisted.
void eventCon::markRunAssisted()
{
    const auto* settings = world().subsystem<platform::DesktopSettings>();
    assisted = settings && settings->assisted();
}

// Hands over the leaderboard's name alone, without a score. If no reporter is found under
// "starter", nothing is sent.
void eventCon::reportScore(const char* leaderboard)
{
    if (auto reporter = world().find<bestGsrv_vesk>("starter", platform::expect(*this))) reporter->reggsrv(leaderboard);
}

// Sends the counters as one event, or nothing when the platform has no analytics service. The
// clear count has no field read here, so it comes straight from the store.
void eventCon::logUsage()
{
    platform::Analytics* analytics = platform::services().analytics;
    if (!analytics) return;
    analytics->logEvent(platform::Analytics::selectContent, {
                                                               {"appOnCount", gameStartCount},
                                                               {"totalPlay", playTotalCount},
                                                               {"playCount", playCount},
                                                               {"topStageN", minilang},
                                                               {"BestScore", Bscore},
                                                               {"flowerN", flowerN},
                                                               {"clear", world().store().getInt("clearN")},
                                                           });
}

// Restores the saved sequence and the slot that is next, then has stageSet draw that slot at once,
// so each call moves the cycle on by one.
void eventCon::stagePlay()
{
    platform::Store& store = world().store();
    startStageN = store.getInt("savestartStageN");
    // Taking the larger size grows a short list without cutting a longer one; the loop below needs
    // slotCount entries to write to.
    stageString.resize(std::max<std::size_t>(stageString.size(), slotCount));
    for (int slot = 0; slot < slotCount; ++slot) stageString[slot] = store.getString("saveStage" + std::to_string(slot));
    stageSet();
}

// Gives a name that is not in the first `filled` slots and leaves stageN on its index. The stageN
// of the draw before is tried first, and a new random index is drawn only while its name is taken.
// stage must not be empty, which stageSet checks before calling.
std::string eventCon::drawAvoidingFilledSlots(int filled)
{
    const auto slotsEnd = stageString.begin() + filled;
    // Only slots before `filled` count: with filled at 2, slots 0 and 1 are compared. Later slots
    // may still hold names from an earlier cycle, and those must not block a draw.
    auto isFilled = [&](const std::string& name) { return std::find(stageString.begin(), slotsEnd, name) != slotsEnd; };
    const int count = static_cast<int>(stage.size());
    // A scene or script may leave stageN outside the list.
    if (stageN < 0 || stageN >= count) stageN = world().random().range(0, count);
    // Too few distinct names: drawing again could never succeed, so the candidate stays.
    if (std::all_of(stage.begin(), stage.end(), isFilled)) {
        platform::logLine("eventCon: every name of stage is already in the sequence; slot " + std::to_string(filled) +
                          " repeats \"" + stage[stageN] + "\"");
        return stage[stageN];
    }
    while (isFilled(stage[stageN])) stageN = world().random().range(0, count);
    return stage[stageN];
}

// Fills the slot that startStageN points at, makes the name levelTarget and moves startStageN on.
// With an empty stage or a slot out of range it picks nothing and keeps levelTarget, but still
// saves the sequence.
void eventCon::stageSet()
{
    stageString.resize(std::max<std::size_t>(stageString.size(), slotCount));
    const int slot = startStageN;
    // startStageN may come from the store, so its range is checked before it is used as an index.
    if (!stage.empty() && slot >= 0 && slot < slotCount) {
        std::string pick;
        if (slot == 0) {
            // The cursor i is never reset, so only the first cycle of this instance starts clean.
            while (i < slotCount) {
                stageString[i].clear();
                ++i;
            }
            // The first slot has no earlier name to avoid, so a plain draw is enough.
            stageN = world().random().range(0, static_cast<int>(stage.size()));
            pick = stage[stageN];
        } else {
            pick = drawAvoidingFilledSlots(slot);
        }
        stageString[slot] = pick;
        levelTarget = pick;
        // Wraps after the last slot, slotCount - 1, to 0, where the next call begins a new cycle.
        startStageN = (slot + 1) % slotCount;
        // Stored together with the sequence below, so that stagePlay goes on with the next slot
        // instead of drawing this one again.
        world().store().setInt("savestartStageN", startStageN);
        if (slot == slotCount - 1) platform::logLine(std::to_string(stageN));
    }
    saveStageSequence();
}

// Writes the keys that stagePlay reads, saveStage0 and up; the two must stay alike. stageString is
// indexed without a check and needs at least slotCount entries, which the resize in stageSet
// provides.
void eventCon::saveStageSequence()
{
    for (int slot = 0; slot < slotCount; ++slot) world().store().setString("saveStage" + std::to_string(slot), stageString[slot]);
}

void eventCon::changeEvent(std::string result)
{
    world().loadScene("killBugEvent");
    // The registered instance is kept through scene loads, so its sequence can carry on in the new
    // scene.
    startSequence(delay(), "delay");
    // Setting this after the start is early enough, since delay reads result1 only once its wait
    // is over.
    result1 = std::move(result);
}

platform::Sequence eventCon::delay()
{
    // Moves the lookup out of changeEvent's own call, which has only just asked for the scene that
    // should hold the menu.
    co_await platform::waitGame(0.001);
    if (auto menu = world().find<platform::SceneObject>("menu", platform::expect(*this))) {
        // result1 is used as the name of the menu child to show; if either object is missing,
        // nothing is activated.
        if (auto child = menu->find<platform::SceneObject>(result1, platform::expect(*this))) child->setActive(true);
    }
}

// Levels and counters live in the fields between saves, so changes since the last DTsave could be
// lost without this one.
void eventCon::onApplicationQuit()
{
    world().time().setTargetFrameRate(-1);
    DTsave();
}
