/*
 * Checks how play goes on after an attempt is lost, a stage is won or the title is asked for. The
 * tests call the flow's methods directly on the fixture's world and judge them by the time scale,
 * the shared state, the spawner and the scene objects left behind. Where objects should be gone, a
 * frame is stepped before looking. The choice of the chunk that opens a continued run is also
 * tested alone, as a function of cursor, draw and closed flags, so its wrap-around cases need no
 * world.
 */
#include "run/ContinueChunk.hpp"
#include "run/RunFixture.hpp"

#include <gtest/gtest.h>
#include "support/CaseNames.hpp"

namespace {

using run_test::RunTest;

// The expected scale is currentT + diffN while that sum stays above zero, as in 20 - 2.5 = 17.5. A
// sum of zero or less would freeze or reverse time, so currentT is kept instead: 2.5 - 2.5 = 0
// gives 2.5.
struct ScaleCase {
    float currentT;
    float diffN;
    float expected;
};

class ContinueScale : public RunTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ContinueScale, LowersTheBaseByTheHeartsLostAndNeverStops)
{
    stageList(1, 5);
    state->currentT = GetParam().currentT;
    state->diffN = GetParam().diffN;
    flow->rest();
    EXPECT_FLOAT_EQ(world.time().timeScale(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContinueScale,
                         ::testing::Values(ScaleCase{20, 0, 20}, ScaleCase{20, -1, 19},  // two hearts lost
                                           ScaleCase{20, -2.5f, 17.5f},
                                           ScaleCase{2.5f, -2.5f, 2.5f},  // would be 0
                                           ScaleCase{2, -2.5f, 2}), testing_support::caseName);      // would be below 0

TEST_F(RunTest, AfterTwoLostHeartsTheContinueIsSlowerAndTheNextStageIsNot)
{
    stageList(1, 5);
    state->hdframeN = 1;
    // The slowdown belongs to the continue alone: rest gives 20 - 1 = 19, then clr goes back to 20
    // and clears diffN so that it can't carry over into stage 2.
    state->diffN = -1;
    flow->rest();
    EXPECT_FLOAT_EQ(world.time().timeScale(), 19);
    frames();
    flow->clr();
    EXPECT_FLOAT_EQ(world.time().timeScale(), 20);
    EXPECT_EQ(state->diffN, 0);
    EXPECT_EQ(state->hdframeN, 2);
}

// The count after a continue starts from the stored value, not from what the lost attempt held,
// and gains one when vad is 1. The result stays within 0 to 3: a stored 1 with a video gives 2, -3
// gives 0, and 50 with a video gives 3.
struct HeartCase {
    int saved;
    int during;  // heartN when the attempt was lost
    int vad;
    int expected;
};

class ContinueHearts : public RunTest, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(ContinueHearts, ComeFromTheSavedCountPlusAHeartVideo)
{
    stageList(1, 5);
    world.store().setInt("heartN", GetParam().saved);
    state->heartN = GetParam().during;
    state->vad = GetParam().vad;
    flow->rest();
    EXPECT_EQ(state->heartN, GetParam().expected);
    // vad is used up by the continue; if it stayed set, the next one would add the same heart
    // again.
    EXPECT_EQ(state->vad, 0);
    EXPECT_EQ(world.store().getInt("heartN"), GetParam().saved);  // the saved value is left alone
}

INSTANTIATE_TEST_SUITE_P(Cases, ContinueHearts,
                         ::testing::Values(HeartCase{1, 0, 1, 2},   // a heart video: three hearts shown
                                           HeartCase{1, 4, 0, 1},   // pick-ups of the lost attempt are not kept
                                           HeartCase{0, 2, 0, 0},
                                           HeartCase{-3, 0, 0, 0},  // a damaged save is clamped
                                           HeartCase{50, 0, 1, 3}), testing_support::caseName);

TEST_F(RunTest, ContinueRebuildsTheCourseAndTheCharacter)
{
    stageList(1, 5);
    // The enemy under "basic" and the extra chunk stand for the remains of the lost attempt, which
    // the checks below expect to be gone.
    world.createObject("enemy", world.find("basic"));
    world.instantiate(*world.findTemplate("1-3"));
    // Kept only to compare addresses. It must not be dereferenced after rest, which puts another
    // object in its place.
    auto* before = world.find("playerCube");
    flow->rest();
    auto* after = world.find("playerCube");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->position().x, -0.32f);  // the home position
    // The checks on what was removed wait for a frame. The lookup by name is repeated as well, to
    // show that the new character is still the one found once the old objects are gone.
    frames();
    EXPECT_EQ(world.find("playerCube"), after);
    EXPECT_EQ(world.find("basic")->childCount(), 0u);
    EXPECT_EQ(world.find("enemy"), nullptr);
    EXPECT_EQ(chunkNames().size(), 2u);  // the start chunk and one of the stage
    EXPECT_NE(world.find("start(Clone)"), nullptr);
    EXPECT_TRUE(world.findPath("pauseBts/pause")->activeSelf());
    EXPECT_TRUE(flow->colok);
}

TEST_F(RunTest, ContinueChunkWrapsPastTheEndOntoEntryTwo)
{
    stageList(1, 6);
    // The cursor is 4 and the seed is picked so that the draw is 3. The sum 7 is one past the
    // length 6, so it folds to 7 - 6 + 1 = 2, the entry "1-2", and the cursor restarts at 0.
    spawner->hn = 6 - 2;
    world.random().setSeed(seedDrawing(1, 5, 3));
    flow->rest();
    EXPECT_EQ(spawner->hn, 0);  // L + 1 is past the list
    EXPECT_NE(world.find("1-2(Clone)"), nullptr);
    EXPECT_EQ(world.find("1-2(Clone)")->position(), (platform::Vec3{13, 0, 0}));
}

TEST_F(RunTest, ContinueChunkWithEveryEntryClosedOpensWithTheStartChunkOnly)
{
    // With all four entries closed there is nothing to choose, so the run opens on the start chunk
    // alone and a log line tells of it.
    stageList(1, 4, {0, 1, 2, 3});
    flow->rest();
    EXPECT_EQ(chunkNames(), std::vector<std::string>{"start(Clone)"});
    EXPECT_TRUE(logged("layer 9"));
}

struct WrapCase {
    const char* what;
    int length;
    int hn;
    int draw;
    std::vector<int> closed;
    int index;
    int hnAfter;
};

TEST(ContinueChunk, ChoosesAnEntryInsideTheList)
{
    // Cursor plus draw is the entry to try. A sum at or past the length folds onto 1 to length -
    // 1: for length 6, 20 + 1 = 21 gives 1 + 15 % 5 = 1. In the rows that fold, the cursor comes
    // back as 0. It need not equal the index otherwise: a direct hit on 2 leaves 2, while reaching
    // 2 past the closed entry 1 leaves 3.
    const std::vector<WrapCase> cases{
        {"inside the list", 6, 0, 2, {}, 2, 2},
        {"L + 1 wraps to 2, never to 0", 6, 4, 3, {}, 2, 0},
        {"2L - 2 is the last entry", 6, 6, 4, {}, 5, 0},
        {"a cursor from a longer list", 6, 20, 1, {}, 1 + (21 - 6) % 5, 0},
        {"a short list", 3, 2, 4, {}, 1 + (6 - 3) % 2, 0},
        {"a list of two", 2, 1, 4, {}, 1, 0},
        {"a list of one", 1, 0, 3, {}, 0, 0},
        {"the first repeat tests the same entry", 6, 0, 1, {1}, 2, 3},
        {"a long walk over closed entries", 5, 3, 4, {3, 4}, 1, 0},
        {"a negative cursor counts as 0", 6, -8, 2, {}, 2, 2},
    };
    for (const WrapCase& c : cases) {
        std::vector<bool> closed(static_cast<std::size_t>(c.length), false);
        for (int i : c.closed) closed[static_cast<std::size_t>(i)] = true;
        const continue_chunk::Choice choice = continue_chunk::choose(c.hn, c.draw, closed);
        // An assertion that ends the test, because the next line dereferences the optional, which
        // is undefined when it is empty.
        ASSERT_TRUE(choice.index.has_value()) << c.what;
        EXPECT_EQ(*choice.index, c.index) << c.what;
        EXPECT_EQ(choice.hn, c.hnAfter) << c.what;
    }
}

TEST(ContinueChunk, GivesUpAfterOneTryPerEntry)
{
    // Entry 0 is open here, yet nothing is chosen: 2 + 3 = 5 folds to entry 2, and the walk from
    // there stays among the closed entries 1 to 3. The number of tries is bounded, so a fully
    // closed range ends with an empty index instead of looping.
    const continue_chunk::Choice choice = continue_chunk::choose(2, 3, {false, true, true, true});
    EXPECT_FALSE(choice.index.has_value());
    EXPECT_EQ(choice.hn, 0);
}

TEST(ContinueChunk, WrapKeepsTheRuleWhereItStaysInRange)
{
    constexpr int length = 7;
    // Up to 2 * length - 2 one subtraction is enough: for length 7, 12 gives 12 - 7 + 1 = 6, the
    // last entry. At 13 the same sum would give 7, outside the list.
    for (int v = 0; v <= 2 * length - 2; ++v) {
        EXPECT_EQ(continue_chunk::wrap(v, length), v <= length - 1 ? v : v - length + 1) << v;
    }
    // Far larger values are only held to the bounds. Entry 0 is allowed just for values below the
    // length, since a folded value starts again at 1.
    for (int v = 0; v <= 10 * length; ++v) {
        const int index = continue_chunk::wrap(v, length);
        EXPECT_GE(index, v < length ? 0 : 1) << v;
        EXPECT_LT(index, length) << v;
    }
}

TEST_F(RunTest, ResultScreenStopsTheRunAndTeasesTheStageEnd)
{
    struct Case {
        int minilang;
        int stage;
        std::string teaser;
    };
    // Sets: c0 c1 c2 outdoor point (L = 5).
    for (const Case& c : std::vector<Case>{{0, 0, "c1"}, {1, 0, "point"}, {2, 2, "outdoor"}, {9, 9, "point"}}) {
        // The cases share one world with no reset between them, so each rrest call must replace
        // the teaser set by the one before. The last case, 9, lies beyond the range and falls back
        // to the last set with a log line.
        state->minilang = c.minilang;
        spawner->hdframeChanN = c.stage;
        flow->rrest();
        auto* teaser = world.findPath("fieldUi/miniWho");
        EXPECT_TRUE(teaser->activeSelf());
        EXPECT_EQ(teaser->get<platform::Animator>()->animationSet.name, c.teaser) << c.minilang << " " << c.stage;
    }
    EXPECT_TRUE(logged("minilang 9 is beyond"));
    EXPECT_FALSE(controller()->enabled());
    EXPECT_TRUE(world.findPath("Canvas/result")->activeSelf());
    // The result screen goes back to normal speed and leaves the faster scale of the run.
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
}

TEST_F(RunTest, ResultScreenEmptiesTheHeartRow)
{
    auto& row = *world.find("hearts");
    for (int i = 0; i < 3; ++i) world.createObject("heart", &row).add<platform::UiImage>();
    flow->rrest();
    frames();
    EXPECT_EQ(row.childCount(), 0u);
}

// Sets the scene as it is right after a win: the won character stands on the course, the clear
// panel shows, and the controller is off with push false. Each of these differs from what clr
// should leave, so a test can tell that clr changed it.
class NextStage : public RunTest {
protected:
    platform::SceneObject& won = makeCharacter(world.createObject("newCha(Clone)"));

    NextStage()
    {
        won.setPosition({5, -1, 0});
        state->hdframeN = 1;
        stageList(2, 5);
        spawner->hdframe2 = spawner->hdframe;
        world.findPath("Canvas/clr")->setActive(true);
        controller()->setEnabled(false);
        controller()->push = false;
    }
};

TEST_F(NextStage, AWonCharacterStaysOnTheCourseInThePlayersPlace)
{
    // The two figures wear different sets so that a swap is visible: the won one goes from c2 to
    // c1 and the player from c1 to c2, while the won one also moves from x = 5 to the player's
    // -0.32.
    won.get<platform::Animator>()->setAnimationSet(controller()->minis[2]);
    world.find("playerCube")->get<platform::Animator>()->setAnimationSet(controller()->minis[1]);
    flow->clr();
    frames();
    ASSERT_NE(world.find("newCha(Clone)"), nullptr);
    EXPECT_EQ(world.find("newCha(Clone)")->position().x, -0.32f);
    EXPECT_EQ(world.find("newCha(Clone)")->get<platform::Animator>()->animationSet.name, "c1");
    EXPECT_EQ(world.find("playerCube")->get<platform::Animator>()->animationSet.name, "c2");
    EXPECT_TRUE(won.get<platform::BoxCollider2D>()->isTrigger);
    EXPECT_EQ(won.get<platform::Body2D>()->bodyType, platform::BodyType2D::Kinematic);
    EXPECT_TRUE(controller()->enabled());
    EXPECT_TRUE(controller()->push);
    EXPECT_TRUE(controller()->isSequenceRunning("fixposi"));
    EXPECT_FALSE(world.findPath("Canvas/clr")->activeSelf());
    EXPECT_EQ(state->hdframeN, 2);
    EXPECT_EQ(spawner->hdframeChanN, 2);
    EXPECT_EQ(spawner->stt, 1);
}

TEST_F(NextStage, ABonusObjectIsRemoved)
{
    // The last set in minis marks a bonus object, not a character to play as, so it is removed
    // where another set would be exchanged with the player.
    won.get<platform::Animator>()->setAnimationSet(controller()->minis.back());
    flow->clr();
    frames();
    EXPECT_EQ(world.find("newCha(Clone)"), nullptr);
    EXPECT_EQ(state->hdframeN, 2);
}

TEST_F(NextStage, OnTheLastStageNoThirteenthStageStarts)
{
    // Stages count from 0, so 11 is the twelfth and last. clr then only hides the panel: neither
    // stage number rises, the controller stays off, and the won object is left even though it
    // wears the last set.
    state->hdframeN = 11;
    spawner->hdframeChanN = 11;
    won.get<platform::Animator>()->setAnimationSet(controller()->minis.back());
    flow->clr();
    frames();
    EXPECT_EQ(state->hdframeN, 11);
    EXPECT_EQ(spawner->hdframeChanN, 11);
    EXPECT_FALSE(controller()->enabled());
    EXPECT_FALSE(world.findPath("Canvas/clr")->activeSelf());
    EXPECT_NE(world.find("newCha(Clone)"), nullptr);
}

TEST_F(RunTest, WallEndsAnAttemptOnceUntilTheNextContinue)
{
    auto* body = world.find("playerCube")->get<platform::Body2D>();
    // Both parts are nonzero so that each effect shows: the contact turns x from -2 to 2 and drops
    // y from 3 to 0.
    body->velocity = {-2, 3};
    platform::Contact2D contact;
    contact.body = body;
    contact.object = world.find("playerCube");
    flow->onContactBegin(contact);
    EXPECT_FALSE(flow->colok);
    EXPECT_EQ(body->velocity.x, 2);
    EXPECT_EQ(body->velocity.y, 0);
    EXPECT_TRUE(world.findPath("Canvas/result")->activeSelf());
    // Hidden by hand, so that a second contact would show it again if colok, now false, did not
    // hold it back.
    world.findPath("Canvas/result")->setActive(false);
    flow->onContactBegin(contact);
    EXPECT_FALSE(world.findPath("Canvas/result")->activeSelf());
}

TEST_F(RunTest, TitleResetRearmsTheEndMarkerHalfARealSecondLater)
{
    world.createObject("stray", world.find("basic"));
    world.instantiate(*world.findTemplate("start"));
    state->heartN = 3;
    camera.setPosition({-2, 0.5f, -10});  // moved by a zoom
    flow->restt();
    EXPECT_EQ(camera.position().x, cameraHome.x) << "back where the scene put it";
    EXPECT_EQ(camera.position().y, cameraHome.y);
    auto* box = marker.get<platform::BoxCollider2D>();
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(state->heartN, 0);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 20);
    // The wait runs on real time. At 50 frames a second, half a second is 25 frames, so the marker
    // is still off after 24 and on after 26. Counted in game time at scale 20 it would be over
    // within two frames.
    frames(24);
    EXPECT_FALSE(box->enabled());
    frames(2);
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(chunkNames().size(), 2u);
    EXPECT_EQ(world.find("stray"), nullptr);
}

} // namespace
