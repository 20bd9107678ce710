#pragma once
// The player character's controller on "playerCube": a tap reverses gravity,
// a trigger overlap with a "hurdle" collider (floor or ceiling tile) lands the
// character on that surface, turned over, and scores a point.
//
// Gravity model: the body keeps the magnitude of the gravity scale it had when
// created (orGravity); only the sign changes. chaScale.y > 0 means upright on
// the floor, < 0 head-down on the ceiling. The player's trigger box colliders
// are on only while flying (headTrg), so a character at rest never lands.
//
// Hooks:
//   onCreate        character choice (eventCon.miniN), animation set, heart row
//                   and score references, title check, chaScale and orGravity
//   onStart         stageSetting, face names, heart row drawn, worn items
//   update          the tap (Fire1 down this frame, pointer not over the UI)
//   onTriggerBegin  the landing (reaches a disabled controller too); an overlap
//                   with a trigger tagged "enemy" or "hp" is handled as a contact
//   onContactBegin  an enemy, the stage end or a heart pick-up, tested in that
//                   order, the first match handled (MoveByPadContacts.cpp,
//                   MoveByPadStageEnd.cpp); reaches a disabled controller too
//   onLeftView      leaving the view to the left knocks the character out
// Sequences and operations run in game time unless they say otherwise.
//
// The heart row's count is the images under "hearts" that are not marked for
// destruction: the heart a lethal hit removes must not count again for a later
// step of the same frame or the leave-view check. A character's run is counted
// (kkyac) at most once, whichever path comes first.
//
// The stage end stops the chunks, the front sensor's speed controller (its
// push-back and recovery) and the player's own mover, so nothing sets the
// course moving again until the stage-clear side does. From the exit door on,
// inEnding is true and further stage ends are ignored.
//
// Calls into behaviours that other parts of the game put on named scene
// objects (restart, fader, netNad_vesk, bestGsrv_vesk) each go through one
// private function; a missing object or behaviour is logged once and that step
// does nothing.

#include "platform/Engine.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/physics2d/Collider2D.hpp"
#include "platform/render/SpriteAsset.hpp"
#include "platform/ui/UiImage.hpp"
#include "world/Score.hpp"

#include <string>
#include <vector>

namespace platform {
class AudioSource;
class Body2D;
} // namespace platform

class MoveByPad : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    template <class T>
    using Ref = platform::Ref<T>;
    using Object = Ref<platform::SceneObject>;
    using Sound = platform::Asset<platform::SoundClip>;

    // Fields, in the game's order. "Not read" fields are kept for the scene
    // files and the dumps.
    float turnSpeed = 360;       // not read
    Object _cc;                  // stands in for a 3D character controller (none in a 2D run); read by runNstop
    Ref<platform::Animator> _animator;  // read by runNstop
    bool f1 = false, f2 = false, f3 = false, f4 = false;  // Fire1..Fire4 down when created; not read
    Sound pistalTang;            // played by pistalDelay
    Sound end;                   // knock-out
    Sound pangs;                 // stage end reached
    Sound pangmus;               // new character won
    Sound endMusic;              // not read
    Sound step;                  // landing, at volume 0.7
    Sound owo;                   // heart lost
    float maxSpeedX = 0, maxSpeedY = 0, moveForceX = 0, moveForceY = 0;  // not read
    std::vector<std::string> face;  // names of the face children, set before the first frame
    Object hearts;               // the heart row "hearts", taken when created
    int sts = 0;                 // five-star stage counter of the stage end
    // One animation set per character, indexed by eventCon.miniN; the last two
    // are the exit door ("outdoor") and the bonus ("point").
    std::vector<platform::Asset<platform::AnimationSet>> minis;
    Ref<Score> scoree;           // the Score of the object "score", taken when created
    Object clr;                  // the stage-clear panel, child "clr" of "Canvas"
    platform::Asset<platform::SpriteAsset> outdoorBt1;  // exit door, closed
    platform::Asset<platform::SpriteAsset> outdoorBt2;  // exit door, open
    Ref<Score> scr;              // the same Score as scoree
    Sound getItem, getItem2;     // pick-up sounds
    Object stargett;             // the star row "starget"
    Object stargetstar;          // template: one star of the star row
    int stn = 0;                 // stars of the stage just cleared
    float gravity0 = 0;          // not read
    bool flip = false;           // not read
    platform::Vec3 chaScale{};   // local scale taken when created; y > 0 floor, y < 0 ceiling
    bool push = true;            // standing: a tap may reverse gravity
    float jumSpeed = 0;          // not read
    float orGravity = 0;         // the body's gravity scale when created; sign re-set at every landing
    int scrPoint = 50;           // bonus points at a stage end
    Object scrtxt;               // template: score pop-up text
    Object scrtxt1;              // template: pop-up shown at each landing
    Object wing;                 // the wing item, child "2" of "itms"
    bool usewing = false;        // the wing's extra reversal was used in this flight
    std::vector<Ref<platform::UiImage>> ht;  // the heart images under hearts
    Object fcheck;               // the child "fcheck" (front sensor)
    bool delay = false;          // false while pistalDelay waits
    bool ninjaGo = false;        // not read
    float jumpForce = 15;        // impulse of jump
    float gravity = 20;          // not read
    float k = 2;                 // not read
    float jumpMax = 70;          // not read
    float _speed = 7.5f;         // not read
    int jumpN = 10;              // lowered by each jump
    int jumpNmax = 0;            // not read
    bool directi = false;        // not read
    float jumpH = 0;             // y + jH before the first frame; not read
    float jH = 0;                // scene value for jumpH
    float hurdleH = 0;           // height cursor of mkhd
    float hH = 0;                // not read
    Object hurdle;               // template made by mkhd
    float frameH = 0;            // not read
    Object frame;                // not read
    Object flm;                  // not read
    Object treeSet;              // not read
    bool invin = false;          // not read
    float flapperdelay = 0.4f;   // not read
    platform::Vec3 swingbulletlength{3, 3, 2};  // not read
    std::vector<Object> hds;     // not read
    int length = 0;              // not read
    int filter = 0;              // stands in for a 2D contact filter: 0 = empty; not read
    std::vector<platform::Vec2> contacts = std::vector<platform::Vec2>(2);  // stands in for 2 contact points; not read
    bool dlytrg = true;          // landings accepted; false from a landing to the end of its frame
    bool hitok = true;           // enemy contacts hurt; false while blinking
    bool wig = false;            // the current hit was taken by the wing
    Object swordSh;              // not read
    float ssha_inspd = 0, ssha_shalang = 0;  // not read
    int junpN = 0;               // not read
    float jumpforceIn = 17;      // not read
    float dumb = 7;              // not read
    float xf = 5;                // not read
    bool okcliff = true;         // set by egncliff; not read
    Ref<platform::Collider2D> gate;  // a gate collider whose siblings gateclose restores
    float stageN = 0;            // not read
    std::string gostage;         // not read
    Object bulleagent;           // template: replaces the marker "enm_bulleagent"
    Object bigbulle, lbigbulle, redbulle;  // templates; not read
    Object bulle;                // template: replaces "tile_obj" under "enm_bulle"
    Object bullesheck;           // template: replaces "tile_obj" under "enm_bullesheck"
    float pistoldelay = 0;       // game seconds waited by pistalDelay
    // True from the exit door on: the game stays in the ending. A stage end
    // met meanwhile is ignored, and the stage-clear side reads this so that
    // closing a panel does not start another stage.
    bool inEnding = false;
    // The item string the set-up read ("cha<miniN>" at that moment): a worn
    // item used up later edits this one, even after the stage end's bonus has
    // moved miniN on to the next character.
    std::string wornItemsKey;

    void onCreate() override;
    void onStart() override;
    void update() override;
    void onTriggerBegin(const platform::Contact2D& contact) override;
    void onContactBegin(const platform::Contact2D& contact) override;
    void onLeftView() override;

    // Operations.
    void stageSetting();
    // n != 0 enables every trigger box collider of the player, 0 disables them.
    void headTrg(int n);
    // orGravity gets the sign opposite to chaScale.y; chaScale is applied as the
    // local scale and orGravity as the gravity scale.
    void flipp();
    // As flipp, with the sign of chaScale.y.
    void regrav();
    void jump();
    void mkhd();

    // Timed sequences (game time).
    platform::Sequence trgdly();
    platform::Sequence fixposi();
    platform::Sequence standvel();
    platform::Sequence egncliff();
    platform::Sequence gateclose();
    platform::Sequence pistalDelay();
    platform::Sequence runNstop();
    platform::Sequence flapperDelay();
    platform::Sequence att();
    // The blink after a hit, in real seconds: no enemy hurts for ten blinks.
    platform::Sequence hited();
    // The knock-out: everything stands still for half a real second, then the
    // character tumbles off at time scale 1 and the run is counted once.
    platform::Sequence kkyac();
    // Waits two seconds of play, then opens the result screen.
    platform::Sequence rst();
    // The closing sequence after the last stage's exit door (game time).
    platform::Sequence ending();

private:
    platform::Body2D* body() const;
    // A child of the HUD canvas ("Canvas"), active or not; the controller
    // relies on both, so a miss is logged.
    template <class T>
    Ref<T> canvasChild(std::string_view child) const
    {
        auto canvas = world().find<platform::SceneObject>("Canvas", platform::expect(*this));
        return canvas ? canvas->find<T>(child, platform::expect(*this)) : Ref<T>{};
    }
    void chooseCharacter();
    void showCharacter();
    void showWornItems();
    void applyGravitySign(bool sameAsScale);

    // The heart images under hearts, less those already marked for destruction.
    std::vector<Ref<platform::UiImage>> liveHearts() const;
    void hitByEnemy();
    void knockOut();
    void pickUpHeart(platform::SceneObject& pickup);
    void reachStageEnd(platform::SceneObject& goal);
    void stopCourse();
    void haltSpeedController();
    void storeStars();
    void awardFiveStarMarks();
    void awardStars(const char* achievement, int awardStep);
    void openExitDoor(platform::SceneObject& goal);
    void giveBonus(platform::SceneObject& goal);
    void winCharacter(platform::SceneObject& goal);
    void showStarRow();
    void disableController();
    void placeScorePopUp(const platform::SceneObject& at);
    platform::AudioSource* cameraSource() const;

    bool knockedOut_ = false;  // this character's run has been counted (a continue makes a new character)

    // Lookups into behaviours of other parts of the game.
    void drawHeartRow();
    void armFrontSensor();
    void resetSpringOffset();
    void addLandingPoint();
    void playWingSound();
    void useUpWing();
    void openResultScreen();
    void grantExtraHeart();
    void reportAchievement(const std::string& name);
    void markEscEnding();
    void startEndingMusic();
    enum class Fade { In, Out };
    // Fades the screen's "fader" over `seconds` of game time.
    void startFade(Fade fade, float seconds);
};
