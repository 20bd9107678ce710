#pragma once
// The one global record of the game: counters, flags and strings that every
// other behaviour reads and writes directly, the loading and saving of part of
// the progress, the usage summary for analytics, the four-stage sequence of the
// stage menu and the switch to the bug battle scene.
//
// One instance lives on an object of the first scene; that object survives
// scene loads. A later scene that brings its own eventCon loses that copy at
// the end of the frame, and the first instance keeps its values.
//
// Hooks:
//   onCreate           loads progress from the store and applies the single-instance rule
//   onStart            loads the sound state, refreshes the sound toggle, shows the flowers
//   onApplicationQuit  lifts the frame-rate cap, then DTsave

#include "platform/Engine.hpp"

#include <string>
#include <vector>

class eventCon : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    // The registered instance; when none is registered yet, the newest live
    // eventCon in the loaded scenes, which is then registered. nullptr when
    // there is none at all.
    static eventCon* instance();

    // Length of the stage sequence in stageString.
    static constexpr int slotCount = 4;

    VESKELIN_FIELDS(eventCon)
    VESKELIN_FIELD(int, ssyo, 0)
    VESKELIN_FIELD(int, bugKbyBomb, 0)
    VESKELIN_FIELD(std::string, soundOx)
    VESKELIN_FIELD(bool, sndCheck, true)
    VESKELIN_FIELD(int, tuto, 0)
    VESKELIN_FIELD(int, pp, 3)
    VESKELIN_FIELD(bool, fhp, false)
    VESKELIN_FIELD(int, crN, 8)
    VESKELIN_FIELD(int, once, 0)
    VESKELIN_FIELD(std::string, loclang)    // "en", "ko" or "ja"
    VESKELIN_FIELD(int, hitOk, 0)
    VESKELIN_FIELD(int, stampN, 0)
    VESKELIN_FIELD(int, ssha_instSpeed, 0)
    VESKELIN_FIELD(int, ssha_shaCount, 0)
    VESKELIN_FIELD(int, ssha_shaLang, 0)
    VESKELIN_FIELD(int, upPoi, 0)
    VESKELIN_FIELD(int, attPow, 0)
    VESKELIN_FIELD(float, attSpee, 0)
    VESKELIN_FIELD(int, hpLimi, 0)
    VESKELIN_FIELD(int, ssha_instSpeedAri, 0)
    VESKELIN_FIELD(int, ssha_shaCountAri, 0)
    VESKELIN_FIELD(int, ssha_shaLangAri, 0)
    VESKELIN_FIELD(int, attPowAri, 0)
    VESKELIN_FIELD(int, hpLimiAri, 0)
    VESKELIN_FIELD(int, ssha_instSpeedJuna, 0)
    VESKELIN_FIELD(int, ssha_shaCountJuna, 0)
    VESKELIN_FIELD(int, ssha_shaLangJuna, 0)
    VESKELIN_FIELD(int, attPowJuna, 0)
    VESKELIN_FIELD(int, hpLimiJuna, 0)
    VESKELIN_FIELD(int, ssha_instSpeedHyuck, 0)
    VESKELIN_FIELD(int, ssha_shaCountHyuck, 0)
    VESKELIN_FIELD(int, ssha_shaLangHyuck, 0)
    VESKELIN_FIELD(int, attPowHyuck, 0)
    VESKELIN_FIELD(int, hpLimiHyuck, 0)
    VESKELIN_FIELD(int, chaToo, 0)
    VESKELIN_FIELD(int, chaAri, 0)
    VESKELIN_FIELD(int, chahyuck, 0)
    VESKELIN_FIELD(int, chaJoo, 0)
    VESKELIN_FIELD(int, swoFlaf, 0)
    VESKELIN_FIELD(int, swoFing, 0)
    VESKELIN_FIELD(int, swoMagaz, 0)
    VESKELIN_FIELD(int, li, 0)
    VESKELIN_FIELD(int, coi, 0)
    VESKELIN_FIELD(int, ItemThundN, 0)
    VESKELIN_FIELD(int, ItemFrameN, 0)
    VESKELIN_FIELD(std::string, mainpla)
    VESKELIN_FIELD(bool, over, false)
    VESKELIN_FIELD(int, isbshth, 0)
    VESKELIN_FIELD(int, roll, 0)
    VESKELIN_FIELD(int, altiB, 0)
    VESKELIN_FIELD(int, scoreB, 0)
    VESKELIN_FIELD(float, korjsli, 0)
    VESKELIN_FIELD(int, bsbtck, 0)
    VESKELIN_FIELD(int, chaN, 0)
    // A slider object of the scene; carried for the scene only.
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, audioSlider)
    VESKELIN_FIELD(int, minilang, 0)        // last character won; also the newest open stage
    VESKELIN_FIELD(int, miniN, 0)           // character being played
    VESKELIN_FIELD(float, currentT, 0)      // base time scale of play
    VESKELIN_FIELD(int, achScr, 0)
    VESKELIN_FIELD(int, achOk, 0)
    VESKELIN_FIELD(int, heartN, 0)          // extra hearts: the heart row shows heartN + 1
    VESKELIN_FIELD(int, hdframeN, 0)        // stage being played, 0 to 11
    VESKELIN_FIELD(int, sttminiN, 0)
    VESKELIN_FIELD(int, rwdView, 0)
    VESKELIN_FIELD(int, clickPurcha, 0)
    VESKELIN_FIELD(int, clickRate, 0)
    VESKELIN_FIELD(int, km, 0)              // hundreds of score gathered over all lost runs
    VESKELIN_FIELD(int, scrp, 0)            // score gathered toward the next unit of km
    VESKELIN_FIELD(float, diffN, 0)         // 0 down to -2.5 in steps of 0.5
    VESKELIN_FIELD(int, vad, 0)
    VESKELIN_FIELD(float, soundvol, 0)      // decibels
    VESKELIN_FIELD(float, musicvol, 0)      // decibels
    VESKELIN_FIELD(float, hdsSpd, 0)        // shared chunk speed
    VESKELIN_FIELD(int, flowerN, 0)
    VESKELIN_FIELD(bool, bub, false)
    VESKELIN_FIELD(int, fcost, 0)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, cvs)  // "Canvas", taken when created
    VESKELIN_FIELD(bool, adCheck, true)
    VESKELIN_FIELD(int, ttwcnt, 0)
    VESKELIN_FIELD(std::string, bbtName)
    VESKELIN_FIELD(int, wavei, 0)
    VESKELIN_FIELD(int, GBi, 1)
    VESKELIN_FIELD(std::string, gameMode)   // "surv", "wtf", "wth" or anything else; a scene value
    VESKELIN_FIELD(std::string, eventStr)
    VESKELIN_FIELD(int, Greceived, 0)
    VESKELIN_FIELD(int, Vdrwdad, 657)
    // Stands in for the audio mixer the scene names; carried for the scene only.
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, masterMixer)
    VESKELIN_FIELD(std::string, result1)    // menu child that delay opens
    VESKELIN_FIELD(int, gameStartCount, 0)  // launches including this one
    VESKELIN_FIELD(int, playCount, 0)       // runs lost in this launch
    VESKELIN_FIELD(int, playTotalCount, 0)  // runs lost over all launches
    VESKELIN_FIELD(int, Bscore, 0)
    // The run in play (or the last one) had an assist of the desktop settings
    // on: it is saved and counted, but never posted to leaderboards or achievements.
    VESKELIN_FIELD(bool, assisted, false)
    VESKELIN_FIELD(int, Bwave, 0)
    VESKELIN_FIELD(float, Balti, 0)
    VESKELIN_FIELD(int, killBugCount, 0)
    VESKELIN_FIELD(int, killBugCountT, 0)
    VESKELIN_FIELD(int, lvkillBugCountT, 0)
    VESKELIN_FIELD(int, coinkillBugCountT, 0)
    VESKELIN_FIELD(std::string, gameoverItem)
    VESKELIN_FIELD(std::vector<std::string>, stage)  // names stageSet draws from; a scene value
    VESKELIN_FIELD(int, stageN, 0)          // index into stage of the last draw
    VESKELIN_FIELD(int, startStageN, 0)     // slot of stageString the next stageSet fills, 0 to 3
    VESKELIN_FIELD(std::string, levelTarget)
    VESKELIN_FIELD(std::vector<std::string>, stageString, std::vector<std::string>(slotCount))
    VESKELIN_FIELD(int, i, 0)               // clearing cursor of stageSet; never reset

    // Saves the launch and run counters, the volumes and the flowers, raises the
    // best score and the distance when beaten (reporting each to "starter"'s
    // bestGsrv_vesk), flushes the store when the title is up, and logs the usage
    // summary to analytics.
    void DTsave();
    // At every run start: the run is assisted when the desktop settings have an assist on.
    void markRunAssisted();
    // Restores the saved stage sequence, then stageSet.
    void stagePlay();
    // Fills slot startStageN of stageString with a name of stage that the
    // earlier slots do not hold, advances the cursor and saves the sequence.
    void stageSet();
    // Switches to the bug battle scene at the end of this frame and, through
    // delay, opens the child `result` of its "menu".
    void changeEvent(std::string result);
    // Waits 0.001 s of game time, then activates the child result1 of "menu".
    platform::Sequence delay();

    // Reads the saved progress (characters, counters, language, best score)
    // from the store into the fields. The instance does it when it is created
    // or first handed out by instance(), whichever comes first, so that a
    // behaviour created before it in a scene already sees the progress; a
    // wipe of the store calls it again so that the next save writes no stale
    // values back.
    void loadProgress();
    // Raises the best score to `score`; a lower score leaves it as it is.
    void raiseBest(int score);

    void onCreate() override;
    void onStart() override;
    void onApplicationQuit() override;

private:
    void loadBestScore();
    void checkStageLists();
    std::string drawAvoidingFilledSlots(int filled);
    void saveStageSequence();
    void reportScore(const char* leaderboard);
    void logUsage();

    static platform::Ref<eventCon> _instance;
    bool progressLoaded_ = false;
};
