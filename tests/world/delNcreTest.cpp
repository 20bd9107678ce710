/*
 * Drives delNcre by hand: a chunk tagged "hurdleSet" is reported at the end marker, and the
 * spawner puts the next chunk of its list, or the stage's end, one spacing further on. hdframe is
 * the list, hn the place in it, clrCount the chunks counted in the stage, and stt is 1 during a
 * run and 0 otherwise. hdframeChan chooses a stage's list and starts the counts again, so a test
 * that wants its own list or clrCount afterwards sets them after that call.
 */
#include "world/CourseFixture.hpp"

#include "platform/anim/Animator.hpp"
#include "player/MoveByPad.hpp"
#include "support/CaseNames.hpp"
#include "support/CharacterSets.hpp"

namespace world_test {
namespace {

class delNcreTest : public CourseTest {
protected:
    platform::SceneObject& marker = endMarker();
    delNcre& spawner = *marker.get<delNcre>();
    Score& score = textObject("score").add<Score>();

    // A list of `length` templates "t0", "t1", ...
    void useList(int length)
    {
        spawner.hdframe.clear();
        for (int k = 0; k < length; ++k) spawner.hdframe.push_back(chunkTemplate("t" + std::to_string(k)).ref());
    }

    // A chunk on the course reaches the marker; returns the chunk made in its place.
    platform::SceneObject* pass()
    {
        auto& chunk = world.createObject("arriving");
        chunk.setTag("hurdleSet");
        chunk.setPosition({-3, 0, 0});
        spawner.onTriggerBegin(reportOf(chunk));
        platform::SceneObject* made = nullptr;
        for (auto* o : world.allObjects()) {
            // The new chunk is known by its place alone, exactly one spacing from the arriving
            // one. Objects being destroyed can still be listed, so they are passed over.
            if (o->position().x == -3 + delNcre::chunkSpacing && !o->destroying()) made = o;
        }
        return made;
    }
};

// The spawner's state before one pass, the chunk expected from it, and the state and score after
// it.
struct PassCase {
    const char* what;
    int length, hn, stt, clrCount;
    float timeScale;
    const char* made;  // the name of the chunk made, or "" for none
    int hnAfter, clrAfter, sttAfter, points;
};

class delNcrePass : public delNcreTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(delNcrePass, AdvancesTheList)
{
    const PassCase& c = GetParam();
    useList(c.length);
    spawner.hn = c.hn;
    spawner.stt = c.stt;
    spawner.clrCount = c.clrCount;
    world.time().setTimeScale(c.timeScale);
    frames(1);  // the scale applies from the next frame; the spawner finds "score"
    platform::SceneObject* made = pass();
    if (std::string(c.made).empty()) {
        EXPECT_EQ(made, nullptr);
    } else {
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->name(), c.made);
        // The end piece carries the tag too, not just the chunks from the list.
        EXPECT_TRUE(made->compareTag("hurdleSet"));
    }
    EXPECT_EQ(spawner.hn, c.hnAfter);
    EXPECT_EQ(spawner.clrCount, c.clrAfter);
    EXPECT_EQ(spawner.stt, c.sttAfter);
    EXPECT_EQ(score.score, c.points);
}

// The end comes once clrCount reaches the list's length less one: at 2 for three chunks, at 0 and
// so at once for a single chunk. An hn past the last place, such as 3 or 8 in a list of three,
// goes back to 0. At time scale 1 the list advances without giving points, and with stt 0 the
// first chunk repeats without being counted.
INSTANTIATE_TEST_SUITE_P(Passes, delNcrePass,
                         ::testing::Values(
                             PassCase{"next", 3, 0, 1, 0, 20, "t1(Clone)", 1, 1, 1, 10},
                             PassCase{"lengthOneEndsAtOnce", 1, 0, 1, 0, 20, "end", 0, 0, 0, 0},
                             PassCase{"hnWrapsToUnnamedZero", 3, 2, 1, 0, 20, "t0(Clone)", 0, 1, 1, 10},
                             PassCase{"hnBeyondNewList", 3, 7, 1, 0, 20, "t0(Clone)", 0, 1, 1, 10},
                             PassCase{"timeScaleOneNoPoints", 3, 0, 1, 0, 1, "t1(Clone)", 1, 1, 1, 0},
                             PassCase{"titleListRepeatsZero", 3, 1, 0, 0, 20, "t0(Clone)", 0, 0, 0, 0},
                             PassCase{"usedUpPlacesEnd", 3, 2, 1, 2, 20, "end", 0, 2, 0, 0},
                             PassCase{"emptyListMakesNothing", 0, 0, 1, 0, 20, "", 0, 0, 1, 0}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(delNcreTest, EmptyListIsLogged)
{
    useList(0);
    EXPECT_EQ(pass(), nullptr);
    EXPECT_TRUE(logged("the chunk list is empty"));
}

TEST_F(delNcreTest, OtherObjectsAreIgnored)
{
    useList(3);
    // During a run an accepted chunk would raise clrCount to 1, so the 0 below shows that the
    // untagged object was passed over.
    spawner.stt = 1;
    auto& stray = world.createObject("stray");
    spawner.onTriggerBegin(reportOf(stray));
    EXPECT_FALSE(stray.destroying());
    EXPECT_EQ(spawner.clrCount, 0);
}

TEST_F(delNcreTest, SecondStageEndMakesNoSecondCharacter)
{
    useList(2);
    auto& character = world.createTemplate("newCha");
    character.add<platform::Animator>();
    spawner.newCha = character.ref();
    auto& p = player();
    // Inactive while MoveByPad is added, so that its character list is filled before its creation
    // hooks run.
    p.setActive(false);
    auto& controller = p.add<MoveByPad>();
    controller.minis = testing_support::characterSets(world, 3);
    controller.minis.resize(3);  // "c0", "c1", "c2"
    p.setActive(true);
    controller.setEnabled(false);  // the spawner only reads its character list
    state->minilang = 0;
    // Starts the stage first, because it sets the list and clrCount that the next lines replace.
    // With two chunks and clrCount at 1, the next pass is already the end.
    spawner.hdframeChan(0);
    spawner.hdframe = {chunkTemplate("e").ref(), chunkTemplate("x").ref()};
    spawner.clrCount = 1;

    pass();
    platform::SceneObject* placed = world.find("newCha(Clone)");
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->position().x, p.position().x + 8);
    EXPECT_FLOAT_EQ(placed->position().y, -1);
    // The character in use is number 0, and the one placed wears "c1", the next in the list.
    EXPECT_EQ(placed->get<platform::Animator>()->animationSet.name, "c1");
    frames(1);
    // An end leaves clrCount as it was, so this pass places a second end; the character already
    // placed must stay the only one.
    pass();
    frames(1);
    int characters = 0, ends = 0;
    for (auto* o : world.allObjects()) {
        characters += o->name() == "newCha(Clone)";
        ends += o->name() == "end";
    }
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(characters, 1);
}

TEST_F(delNcreTest, NoCharacterWithoutThePlayersList)
{
    // A single chunk ends the stage on the first pass, which is when a character would be placed.
    // This player has no MoveByPad and so no list to choose it from.
    useList(1);
    spawner.newCha = world.createTemplate("newCha").ref();
    player();
    spawner.stt = 1;
    pass();
    EXPECT_EQ(world.find("newCha(Clone)"), nullptr);
}

// A stage index, the label it gives (the index plus one), and whether the index has a list of its
// own to switch to.
struct StageCase {
    int n;
    const char* label;
    bool listChanges;
};

class delNcreStage : public delNcreTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(delNcreStage, ShowsTheStageNumber)
{
    const StageCase& c = GetParam();
    textObject("stage");
    useList(2);
    spawner.hdframe0 = {chunkTemplate("s0").ref()};
    // One chunk in hdframe0 and three here, against two from useList, so the size check on hdname
    // fails unless the names are rebuilt with the list.
    spawner.hdframe11 = {chunkTemplate("s11a").ref(), chunkTemplate("s11b").ref(), chunkTemplate("s11c").ref()};
    const auto before = spawner.hdframe;
    // Not 0, so that the reset by hdframeChan can be seen.
    spawner.clrCount = 4;
    spawner.hdframeChan(c.n);
    EXPECT_EQ(world_text_of("stage"), c.label);
    EXPECT_EQ(spawner.hdframe != before, c.listChanges);
    EXPECT_EQ(spawner.hdframeChanN, c.n);
    EXPECT_EQ(spawner.clrCount, 0);
    EXPECT_EQ(spawner.stt, 1);
    EXPECT_EQ(spawner.hdname.size(), spawner.hdframe.size());
}

// 0 and 11 are the outermost indices with a list. One step outside, at -1 and 12, the old list
// stays, yet the label, hdframeChanN and the counts are still updated.
INSTANTIATE_TEST_SUITE_P(Stages, delNcreStage,
                         ::testing::Values(StageCase{0, "stage 1", true}, StageCase{11, "stage 12", true},
                                           StageCase{-1, "stage 0", false}, StageCase{12, "stage 13", false}), testing_support::caseName);

} // namespace
} // namespace world_test
