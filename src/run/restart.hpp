#pragma once
// The four moves between runs, on the wall "rstWall" at the course's edge:
//   rrest  the result screen after a lost run (the knock-out, or the wall)
//   rest   the continue: a fresh course, a re-created character with the saved
//          hearts, the time scale lowered by the hearts lost in this stage;
//          it also keeps the books of the automatic reward-video offer
//   restt  the course reset behind the title (the back key's return)
//   clr    the next stage after a stage clear
//
// Hooks:
//   onCreate        home position of "playerCube", the chunk slots "setNorm"
//                   and "setNormA", "Admanager", the audio source of "bgm", "endOscr"
//   onStart         fck = the fcheck of "fcheck"
//   onContactBegin  the wall: a "playerCube" body ends the attempt once until the next rest
// Time: recol waits in real seconds; everything else is immediate.
//
// An object a move relies on that is missing is logged once, and that step
// does nothing. Without a remote configuration the offer test is skipped.

#include "platform/Engine.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

class AdManager;
class delNcre;
class fcheck;
class MoveByPad;

class restart : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    template <class T>
    using Ref = platform::Ref<T>;
    using Object = Ref<platform::SceneObject>;
    using Sound = platform::Asset<platform::SoundClip>;

    // Offer turns that pass quietly before the reward video may show again.
    static constexpr int quietTurns = 5;
    static constexpr float startSpeed = 0.12f;
    // Two star awards, each adding one saved heart, are the only writers.
    static constexpr int maxSavedHearts = 2;

    platform::Vec3 orPos{};      // home position of "playerCube"
    platform::Quat orQuat{};     // its rotation
    platform::Vec3 orSiz{};      // its local scale; not read
    Object hd1;                  // template: the start chunk
    Object hd2;                  // not read
    Object player;               // template: the character
    platform::Vec3 hd1pos{};     // "setNorm": first chunk slot
    platform::Vec3 hd2pos{};     // "setNormA": second chunk slot
    platform::Quat hd1quat{};
    platform::Quat hd2quat{};
    Sound sts;                   // not read
    Sound click1;                // played by rest
    std::vector<Object> ii;      // objects tagged "rstWall"; not read
    Ref<platform::AudioSource> bgm;  // the music player's source
    Ref<fcheck> fck;             // the speed controller
    bool view30 = false;         // the last offer turn was quiet
    Object admng;                // "Admanager", carrying the AdManager
    Object dnc;                  // "endOscr", carrying the spawner
    bool colok = true;           // the wall contact is armed
    int instVideok = quietTurns; // quiet turns left before a video turn
    std::vector<Ref<platform::Text>> mm;  // texts under "eftxts", taken by restt
    std::vector<Object> hd;      // chunks found by restt
    std::string hdframeN;        // not read
    int N = 0;                   // not read
    Object pler;                 // the character, taken by clr

    void onCreate() override;
    void onStart() override;
    void onContactBegin(const platform::Contact2D& contact) override;

    void rrest();
    void rest();
    void restt();
    void clr();
    // Re-arms the end marker's box collider 0.5 s of real time later.
    platform::Sequence recol();

private:
    delNcre* spawner() const;
    fcheck* speedController();
    MoveByPad* playerController() const;

    void showTeaser(MoveByPad& character);
    void offerTurn();
    bool offerTestPasses();
    void clearCourse();
    void layContinueChunks();
    void recreatePlayer();
    void loadSavedHearts();
    void resetScore();

    // Where the scene put the main camera: restt takes it back there. This
    // scene frames the character at the left third, not centred over it, so
    // the camera's home is the scene's and not the character's position.
    platform::Vec3 cameraHome_{-0.32f, 0, -14.93f};
    void swapWonCharacter();

    // The remote configuration's values (0 and false without one) and the ad manager on admng.
    long long remoteIntersAd() const;
    bool remoteLuckluck() const;
    AdManager* adManager() const;
    void showRewardVideo();
};
