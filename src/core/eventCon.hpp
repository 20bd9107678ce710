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

    int ssyo = 0;
    int bugKbyBomb = 0;
    std::string soundOx;
    bool sndCheck = true;
    int tuto = 0;
    int pp = 3;
    bool fhp = false;
    int crN = 8;
    int once = 0;
    std::string loclang;  // "en", "ko" or "ja"
    int hitOk = 0;
    int stampN = 0;
    int ssha_instSpeed = 0;
    int ssha_shaCount = 0;
    int ssha_shaLang = 0;
    int upPoi = 0;
    int attPow = 0;
    float attSpee = 0;
    int hpLimi = 0;
    int ssha_instSpeedAri = 0;
    int ssha_shaCountAri = 0;
    int ssha_shaLangAri = 0;
    int attPowAri = 0;
    int hpLimiAri = 0;
    int ssha_instSpeedJuna = 0;
    int ssha_shaCountJuna = 0;
    int ssha_shaLangJuna = 0;
    int attPowJuna = 0;
    int hpLimiJuna = 0;
    int ssha_instSpeedHyuck = 0;
    int ssha_shaCountHyuck = 0;
    int ssha_shaLangHyuck = 0;
    int attPowHyuck = 0;
    int hpLimiHyuck = 0;
    int chaToo = 0;
    int chaAri = 0;
    int chahyuck = 0;
    int chaJoo = 0;
    int swoFlaf = 0;
    int swoFing = 0;
    int swoMagaz = 0;
    int li = 0;
    int coi = 0;
    int ItemThundN = 0;
    int ItemFrameN = 0;
    std::string mainpla;
    bool over = false;
    int isbshth = 0;
    int roll = 0;
    int altiB = 0;
    int scoreB = 0;
    float korjsli = 0;
    int bsbtck = 0;
    int chaN = 0;
    // A slider object of the scene; carried for the scene only.
    platform::Ref<platform::SceneObject> audioSlider;
    int minilang = 0;        // last character won; also the newest open stage
    int miniN = 0;           // character being played
    float currentT = 0;      // base time scale of play
    int achScr = 0;
    int achOk = 0;
    int heartN = 0;          // extra hearts: the heart row shows heartN + 1
    int hdframeN = 0;        // stage being played, 0 to 11
    int sttminiN = 0;
    int rwdView = 0;
    int clickPurcha = 0;
    int clickRate = 0;
    int km = 0;              // hundreds of score gathered over all lost runs
    int scrp = 0;            // score gathered toward the next unit of km
    float diffN = 0;         // 0 down to -2.5 in steps of 0.5
    int vad = 0;
    float soundvol = 0;      // decibels
    float musicvol = 0;      // decibels
    float hdsSpd = 0;        // shared chunk speed
    int flowerN = 0;
    bool bub = false;
    int fcost = 0;
    platform::Ref<platform::SceneObject> cvs;  // "Canvas", taken when created
    bool adCheck = true;
    int ttwcnt = 0;
    std::string bbtName;
    int wavei = 0;
    int GBi = 1;
    std::string gameMode;    // "surv", "wtf", "wth" or anything else; a scene value
    std::string eventStr;
    int Greceived = 0;
    int Vdrwdad = 657;
    // Stands in for the audio mixer the scene names; carried for the scene only.
    platform::Ref<platform::SceneObject> masterMixer;
    std::string result1;     // menu child that delay opens
    int gameStartCount = 0;  // launches including this one
    int playCount = 0;       // runs lost in this launch
    int playTotalCount = 0;  // runs lost over all launches
    int Bscore = 0;
    // The run in play (or the last one) had an assist of the desktop settings
    // on: it is saved and counted, but never posted to leaderboards or achievements.
    bool assisted = false;
    int Bwave = 0;
    float Balti = 0;
    int killBugCount = 0;
    int killBugCountT = 0;
    int lvkillBugCountT = 0;
    int coinkillBugCountT = 0;
    std::string gameoverItem;
    std::vector<std::string> stage;  // names stageSet draws from; a scene value
    int stageN = 0;                  // index into stage of the last draw
    int startStageN = 0;             // slot of stageString the next stageSet fills, 0 to 3
    std::string levelTarget;
    std::vector<std::string> stageString = std::vector<std::string>(slotCount);
    int i = 0;                       // clearing cursor of stageSet; never reset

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
