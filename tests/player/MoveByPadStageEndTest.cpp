// The stage end: the course stops, stars and five-star marks are stored, star
// awards are given, then the exit door, a bonus or a new character.

#include "player/ContactFixture.hpp"

#include "platform/fx/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "ui/bgm.hpp"
#include "ui/esc_vesk.hpp"
#include "ui/fader.hpp"
#include "world/fcheck.hpp"
#include "world/transport.hpp"

#include <set>
#include "support/CaseNames.hpp"

using namespace platform;
using player_test::ContactTest;

namespace {

// What the touched goal stands for. goal() turns each kind into an object that differs only in the
// picture it shows.
enum class EndKind { NewCharacter, Bonus, ExitDoor };

// Adds to the contact scene what a stage end acts on: a course chunk, the star row with its
// template, and the effects. The member initialisers create the objects first and the constructor
// then equips them, so a test only has to call player() and clearStage().
class StageEndTest : public ContactTest {
protected:
    SceneObject& chunk = world.createObject("chunk");
    SceneObject& starRow = world.createObject("starget", &canvas);
    SceneObject& starTemplate = world.createTemplate("star");
    SceneObject& effects = world.createObject("eftxts", &canvas);
    SceneObject& fireworks = world.createObject("Fireworks_gam_round", &world.createObject("fieldObjs"));

    StageEndTest()
    {
        chunk.setTag("hurdleSet");
        // The speed of this chunk is how the tests see whether the course has stopped.
        chunk.add<transport>();
        starTemplate.add<UiImage>();
        // The effects and the extra panel start hidden, so a test that finds one active knows that
        // the stage end showed it.
        world.createObject("banga", &effects).setActive(false);
        world.createObject("extra", &canvas).setActive(false);
        fireworks.setActive(false);
        fireworks.add<ParticleSystem>().emissionEnabled = false;
    }

    // Hands over the star template before the goal is touched, because the stars under "starget"
    // are made during the stage end.
    MoveByPad& player(int heartN = 2)
    {
        MoveByPad& p = playerWithHearts(heartN);
        p.stargetstar = starTemplate.ref();
        return p;
    }

    SceneObject& goal(EndKind kind)
    {
        // All kinds carry the same object name, so the name cannot tell them apart.
        auto& end = world.createObject("newCha(Clone)");
        if (kind == EndKind::ExitDoor) {
            auto sprite = std::make_shared<SpriteAsset>();
            end.add<SpriteRenderer>().setSprite({"minimini_endBt1", sprite});
        } else {
            // animationSets(1) holds "c0", "outdoor" and "point" in that order, so index 2 makes
            // the bonus and index 0 a character.
            end.add<Animator>().setAnimationSet(animationSets(1)[kind == EndKind::Bonus ? 2 : 0]);
        }
        return end;
    }

    // The touch already moves the player, while the other effects are checked only after the frame
    // that follows. A test that needs the state in between calls touch() itself.
    void clearStage(MoveByPad& p, EndKind kind = EndKind::NewCharacter)
    {
        touch(p, goal(kind));
        frames();
    }

    // Takes stage numbers counted from 1, as the five-star keys do, while hdframeN and the star
    // count keys count from 0.
    void markFiveStars(std::initializer_list<int> stages)
    {
        for (int stage : stages) world.store().setInt("stage" + std::to_string(stage) + "star5", 1);
    }

    // Counts images, which works because each star is a copy of a template with one UiImage and
    // the row itself has none.
    int starsShown() { return static_cast<int>(starRow.getAllInChildren<UiImage>().size()); }
};

} // namespace

TEST_F(StageEndTest, TheCourseStopsAndTheCharacterStandsOnTheFloor)
{
    MoveByPad& p = player();
    // Upward gravity, as if the player were running on the ceiling, so that the later check for a
    // positive value proves a change.
    p.object().get<Body2D>()->gravityScale = -0.25f;
    touch(p, goal(EndKind::NewCharacter));
    // Read before a frame runs, as the next physics step could already move the body.
    EXPECT_FLOAT_EQ(p.object().position().y, -1.057964f);
    frames();
    EXPECT_EQ(chunk.get<transport>()->maxSpeed, 0);
    EXPECT_GT(p.object().get<Body2D>()->gravityScale, 0);
    EXPECT_FALSE(p.enabled());
    EXPECT_TRUE(world.findPath("Canvas/clr")->activeSelf());
}

namespace {
struct StarCase {
    float diffN;
    int stars;
};
class StarCountTest : public StageEndTest, public ::testing::WithParamInterface<StarCase> {};
} // namespace

TEST_P(StarCountTest, FiveStarsLessOnePerLostHeartAtLeastOne)
{
    MoveByPad& p = player();
    state().diffN = GetParam().diffN;
    clearStage(p);
    EXPECT_EQ(p.stn, GetParam().stars);
    EXPECT_EQ(world.store().getInt("0star"), GetParam().stars);
    EXPECT_EQ(starsShown(), GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Diffs, StarCountTest,
                         ::testing::Values(StarCase{0, 5}, StarCase{-0.5f, 4}, StarCase{-1, 3}, StarCase{-1.5f, 2},
                                           StarCase{-2, 1}, StarCase{-2.5f, 1}), testing_support::caseName);

namespace {
class StarKeyTest : public StageEndTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};
} // namespace

TEST_P(StarKeyTest, EveryStageWritesItsStarsAndItsFiveStarMark)
{
    const auto [stage, lostHeart] = GetParam();
    // Left from an earlier clear of the same stage: every clear overwrites both.
    world.store().setInt(std::to_string(stage) + "star", 3);
    // The old mark is the opposite of the expected one, so a clear that fails to write the key is
    // noticed with and without a lost heart. The old count of 3 likewise matches neither 4 nor 5.
    world.store().setInt("stage" + std::to_string(stage + 1) + "star5", lostHeart ? 1 : 0);
    MoveByPad& p = player();
    state().hdframeN = stage;
    state().diffN = lostHeart ? -0.5f : 0;
    clearStage(p);
    EXPECT_EQ(world.store().getInt(std::to_string(stage) + "star"), lostHeart ? 4 : 5);
    // The two keys number the same stage differently: hdframeN 0 writes "0star" and "stage1star5",
    // hdframeN 11 writes "11star" and "stage12star5".
    EXPECT_EQ(world.store().getInt("stage" + std::to_string(stage + 1) + "star5"), lostHeart ? 0 : 1);
}

// Range(0, 12) leaves out its end, so the stages are 0 to 11, each run with and without a lost
// heart.
INSTANTIATE_TEST_SUITE_P(Stages, StarKeyTest, ::testing::Combine(::testing::Range(0, 12), ::testing::Bool()), testing_support::caseName);

TEST_F(StageEndTest, AStageNumberBeyondTheLastStoresNoStars)
{
    MoveByPad& p = player();
    // Only the storing is skipped for such a number. The clear panel still has to appear, or the
    // run would be stuck at the goal.
    state().hdframeN = 40;
    clearStage(p);
    EXPECT_EQ(world.store().getInt("40star"), 0);
    EXPECT_EQ(world.store().getInt("stage41star5"), 0);
    EXPECT_TRUE(world.findPath("Canvas/clr")->activeSelf());
}

namespace {
struct AwardCase {
    const char* name;
    std::set<int> marked;  // five-star stages before this clear of stage 1
    // The number of heart awards already given, kept in the store so that the same marks do not
    // pay out twice.
    int starget;
    int stargetAfter;
    int heartsGained;
    std::set<std::string> achievements;
};
class AwardTest : public StageEndTest, public ::testing::WithParamInterface<AwardCase> {};
} // namespace

TEST_P(AwardTest, FiveStarMarksAwardAchievementsAndHearts)
{
    const AwardCase& c = GetParam();
    for (int stage : c.marked) markFiveStars({stage});
    world.store().setInt("starget", c.starget);
    // The saved count and the run's own count start equal at 1, so a grant that reaches only one
    // of them shows up below.
    world.store().setInt("heartN", 1);
    MoveByPad& p = player(1);
    clearStage(p);
    EXPECT_EQ(world.store().getInt("starget"), c.stargetAfter);
    EXPECT_EQ(world.store().getInt("heartN"), 1 + c.heartsGained);
    EXPECT_EQ(state().heartN, 1 + c.heartsGained);  // this run gets them too
    // The row draws one heart more than heartN, hence 2 before any award.
    EXPECT_EQ(shownHearts(), 2 + c.heartsGained);
    EXPECT_EQ(starAchievementsReported(), c.achievements);
    EXPECT_EQ(world.findPath("Canvas/extra")->activeSelf(), c.heartsGained > 0);
    EXPECT_EQ(p.sts, 0);
}

// The clear itself adds the mark of stage 1, so {2, 3} makes three. The achievements for 3, 7 and
// 12 marks come with exactly that count, while those for 5 and 10 come with the heart awards: ten
// marks with starget 0 catch up on both and grant two hearts.
INSTANTIATE_TEST_SUITE_P(
    Marks, AwardTest,
    ::testing::Values(AwardCase{"three", {2, 3}, 0, 0, 0, {"3stars"}},
                      AwardCase{"fourIsNothing", {2, 3, 4}, 0, 0, 0, {}},
                      AwardCase{"fiveFirstAward", {2, 3, 4, 5}, 0, 1, 1, {"5stars"}},
                      AwardCase{"fiveAfterTheAward", {2, 3, 4, 5}, 1, 1, 0, {}},
                      AwardCase{"seven", {2, 3, 4, 5, 6, 7}, 1, 1, 0, {"7stars"}},
                      AwardCase{"tenSecondAward", {2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, 2, 1, {"10stars"}},
                      AwardCase{"tenBothAwards", {2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 2, 2, {"5stars", "10stars"}},
                      AwardCase{"twelve", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2, 2, 0, {"12stars"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StageEndTest, AClearWithALostHeartAwardsNothing)
{
    // A full clear of stage 1 would bring these to five and pay the first award, as in the case
    // "fiveFirstAward". The lost heart alone makes the difference.
    markFiveStars({2, 3, 4, 5});
    MoveByPad& p = player();
    state().diffN = -0.5f;
    clearStage(p);
    EXPECT_EQ(world.store().getInt("starget"), 0);
    EXPECT_TRUE(starAchievementsReported().empty());
    EXPECT_EQ(state().heartN, 2) << "no heart granted";
}

namespace {
// What a bonus and a new character have in common is checked in the test body; the fields hold
// only what differs between them.
struct BranchCase {
    const char* name;
    EndKind kind;
    int points;
    int minilangAfter;
};
class BranchTest : public StageEndTest, public ::testing::WithParamInterface<BranchCase> {};
} // namespace

TEST_P(BranchTest, ABonusOrANewCharacterScoresAndShowsTheClearPanel)
{
    const BranchCase& c = GetParam();
    MoveByPad& p = player();
    // Worn items are hidden by default in the fixture. One is shown here so that the test can see
    // it vanish for a new character and stay for a bonus.
    p.object().findChild("itms/0")->setActive(true);
    clearStage(p, c.kind);
    frames(200);  // the count-up
    EXPECT_EQ(score->score, c.points);
    EXPECT_EQ(state().miniN, 1);
    EXPECT_EQ(state().minilang, c.minilangAfter);
    EXPECT_EQ(world.store().getInt("minilang"), c.minilangAfter);
    EXPECT_FALSE(p.enabled());
    EXPECT_TRUE(world.findPath("Canvas/clr")->activeSelf());
    EXPECT_EQ(starsShown(), 5);
    const bool won = c.kind == EndKind::NewCharacter;
    EXPECT_EQ(effects.findChild("banga")->activeSelf(), won);
    EXPECT_EQ(fireworks.activeSelf(), won);
    EXPECT_EQ(fireworks.get<ParticleSystem>()->emissionEnabled, won);
    EXPECT_EQ(p.object().findChild("itms/0")->activeSelf(), !won);
}

INSTANTIATE_TEST_SUITE_P(Ends, BranchTest,
                         ::testing::Values(BranchCase{"bonus", EndKind::Bonus, 60, 0},
                                           BranchCase{"newCharacter", EndKind::NewCharacter, 110, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(StageEndTest, TheExitDoorRunsTheEndingAndNoFurtherStageEnds)
{
    auto& music = world.createObject("bgm");
    auto& musicSource = music.add<AudioSource>();
    // Keeps the source from starting by itself, so the clip found at the end was put there by the
    // ending.
    musicSource.playOnAwake = false;
    music.add<bgm>().ending = {"ending", std::make_shared<SoundClip>()};
    auto& fade = world.createObject("fader", &canvas);
    fade.setActive(false);
    // Starts fully transparent, the state from which the fade-in has to build up.
    fade.add<UiImage>().color = {0, 0, 0, 0};
    fade.add<fader>();
    auto& endings = world.createObject("ending");
    for (const char* n : {"ending1", "ending2"}) world.createObject(n, &endings).setActive(false);
    auto& backKey = world.createObject("esc").add<esc_vesk>();
    MoveByPad& p = player();
    p.outdoorBt2 = {"door_open", std::make_shared<SpriteAsset>()};
    // The last stage index, so the clear is stored under "11star" before the ending takes over.
    state().hdframeN = 11;
    SceneObject& door = goal(EndKind::ExitDoor);
    // The fade messages are collected from the whole log later, so it must hold nothing from
    // before the touch.
    log().clear();
    touch(p, door);
    frames();
    EXPECT_TRUE(p.inEnding);
    EXPECT_TRUE(backKey.ending) << "the back key now leaves the game";
    EXPECT_FALSE(p.enabled());
    EXPECT_EQ(door.get<SpriteRenderer>()->sprite().name, "door_open");
    EXPECT_EQ(world.store().getInt("clearN"), 1);
    EXPECT_EQ(world.store().getInt("11star"), 5);
    EXPECT_TRUE(fade.activeSelf());

    // As if a closed award panel had moved on to a thirteenth stage.
    state().hdframeN = 12;
    // A second goal is touched while the ending runs. It may store no stars, raise clearN no
    // further and leave miniN alone.
    touch(p, goal(EndKind::NewCharacter));
    frames(800);  // the ending's 15 s of game time at time scale 1
    EXPECT_EQ(world.store().getInt("12star"), 0);
    EXPECT_EQ(world.store().getInt("stage13star5"), 0);
    EXPECT_EQ(world.store().getInt("clearN"), 1);
    EXPECT_EQ(state().miniN, 0);

    std::vector<std::string> fades;
    for (const std::string& line : log().lines()) {
        // The two Korean messages say that the fade-in and the fade-out are running. Comparing the
        // whole list checks their order and also catches a fade that runs twice.
        if (line == "페이드인 작동" || line == "페이드아웃 작동") fades.push_back(line);
    }
    EXPECT_EQ(fades, (std::vector<std::string>{"페이드인 작동", "페이드아웃 작동"}));
    EXPECT_LE(fade.get<UiImage>()->color.a, 0.0f) << "faded in over 5 s, out over 2 s before it is hidden";
    EXPECT_EQ(musicSource.clip.name, "ending");
    EXPECT_FALSE(music.get<bgm>()->endingg);
    EXPECT_TRUE(endings.findChild("ending1")->activeSelf());
    EXPECT_TRUE(endings.findChild("ending2")->activeSelf());
    EXPECT_FALSE(fade.activeSelf());
}

// A push-back recovery still running at the stage end would set the stopped
// chunks moving again once the player has regained its ground.
TEST_F(StageEndTest, TheStageEndStopsARunningRecovery)
{
    MoveByPad& p = player();
    SceneObject* sensor = p.object().findChild("fcheck");
    auto& box = sensor->add<BoxCollider2D>();
    box.isTrigger = true;
    // A box that touched the floor could affect the recovery through its own contacts.
    box.size = {0.1f, 0.1f};  // clear of the floor tiles
    auto& controller = sensor->add<fcheck>();
    p.object().add<transport>().maxSpeed = fcheck::recoverySpeed;
    frames();
    // The target lies 5 units ahead, too far to reach in the one frame before the stage end, so
    // the recovery is certain to be still running.
    controller.xpo = sensor->position().x + 5;
    controller.startSequence("regoHds");
    frames();
    // Stops the test here if no recovery runs, because the checks below would then pass without
    // proving anything.
    ASSERT_TRUE(controller.isSequenceRunning("regoHds"));
    clearStage(p);
    // Six units forward is past the target set 5 ahead, so a recovery that had survived would now
    // count its ground as regained and set the chunk moving.
    sensor->setPosition(sensor->position() + Vec3{6, 0, 0});
    frames(5);
    EXPECT_EQ(chunk.get<transport>()->maxSpeed, 0);
    EXPECT_FALSE(controller.isSequenceRunning("regoHds"));
    // Ending the sequence is not enough: the player's own transport must be off too, and the
    // sensor's box must be on.
    EXPECT_FALSE(p.object().get<transport>()->enabled());
    EXPECT_TRUE(sensor->get<BoxCollider2D>()->enabled());
}
