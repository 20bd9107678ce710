/*
 * Checks the head sensor that turns the player over when it bumps a hurdle, and the labels that
 * show the best score and height. The bump tests call the contact handlers directly and then read
 * the score, the player's scale and gravity, and the front sensor. The label tests fill the shared
 * state first and let the label read it, on its first frame or when it becomes active again.
 */
#include "world/CourseFixture.hpp"

#include "world/bestScore.hpp"
#include "world/sprTrans.hpp"
#include "world/toptg.hpp"
#include "support/CaseNames.hpp"

namespace world_test {
namespace {

class toptgTest : public CourseTest {
protected:
    Score& score = textObject("score").add<Score>();
    platform::SceneObject& playerCube = player({0, 0, 0});
    platform::SceneObject& frontSensor = [this]() -> platform::SceneObject& {
        auto& f = sensor(playerCube);
        // Starts false so that the bump setting it to true can be seen.
        f.chechok = false;
        return f.object();
    }();
    toptg& head = world.createObject("head", &playerCube).add<toptg>();
    platform::SceneObject& block = hurdle("block", {5, 5, 0});

    toptgTest()
    {
        // Far above the one or two points scored here, so no bump in these tests passes the best.
        state->Bscore = 1000;
        frames(1);  // the sensor takes the player's scale and gravity
    }
};

TEST_F(toptgTest, TwoBumpsInOneFrameCountOnce)
{
    // Both handlers hear of the same block within one frame, as when a collision and a trigger
    // overlap. The first scores, the second must change nothing: a second flip would put scale and
    // gravity back to where they began.
    head.onContactBegin(reportOf(block));
    head.onTriggerBegin(reportOf(block));
    EXPECT_EQ(score.score, 1);
    EXPECT_EQ(playerCube.localScale(), (platform::Vec3{1.5f, -1.5f, 1.5f}));
    EXPECT_FLOAT_EQ(playerCube.get<platform::Body2D>()->gravityScale, -1);
    EXPECT_TRUE(frontSensor.get<fcheck>()->chechok);

    frames(1);  // accepted again after the end of the bump's frame
    head.onContactBegin(reportOf(block));
    EXPECT_EQ(score.score, 2);
    // Each accepted bump flips the sign of the y scale and of gravity, so two of them restore 1.5
    // and 1.
    EXPECT_EQ(playerCube.localScale(), (platform::Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_FLOAT_EQ(playerCube.get<platform::Body2D>()->gravityScale, 1);
}

TEST_F(toptgTest, ABumpEndsASpringFlight)
{
    auto& flight = playerCube.add<sprTrans>();
    // Both start away from zero, so the zeros below can come from nothing but the bump.
    flight.x = 0.2f;
    flight.y = 0.35f;
    head.onContactBegin(reportOf(block));
    EXPECT_EQ(flight.x, 0);
    EXPECT_EQ(flight.y, 0);
}

TEST_F(toptgTest, OnlyHurdlesBump)
{
    auto& other = world.createObject("floor");
    head.onContactBegin(reportOf(other));
    EXPECT_EQ(score.score, 0);
    EXPECT_TRUE(head.dlytrg);
}

struct LabelCase {
    const char* name;
    const char* lang;
    const char* mode;
    const char* text;
    platform::Color color;
};

class bestScoreLabel : public CourseTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(bestScoreLabel, ShowsTheBestInTheLanguage)
{
    const LabelCase& c = GetParam();
    state->Bscore = 1234567;
    state->Balti = 1500.4f;
    state->loclang = c.lang;
    state->gameMode = c.mode;
    auto& label = textObject(c.name);
    auto& text = label.add<platform::Text>();
    // A grey that no mode sets: the "other" row keeps it, which shows that an unknown mode leaves
    // the colour alone.
    text.color = {0.5f, 0.5f, 0.5f, 1};
    label.add<bestScore>();
    frames(1);
    EXPECT_EQ(label.get<ShownText>()->text(), c.text);
    EXPECT_EQ(text.color, c.color);
}

TEST_F(CourseTest, TheBestLabelShowsANewBestWhenTheTitleComesBack)
{
    auto& title = world.createObject("title");
    auto& label = textObject("best");
    label.setParent(&title);
    label.add<platform::Text>();
    label.add<bestScore>();
    frames(1);
    state->Bscore = 42;  // a run beat it while the title was away
    // No frame runs between hiding, showing and the check, so the label has to refresh as it
    // becomes active, not on its next frame.
    title.setActive(false);
    title.setActive(true);
    EXPECT_EQ(label.get<ShownText>()->text(), "Best Score: 42");
}

// The object's name chooses between score and height, and the mode chooses the colour. "ja" shows
// the English words, the height 1500.4 loses its fraction, and thousands are grouped by commas.
INSTANTIATE_TEST_SUITE_P(
    Labels, bestScoreLabel,
    ::testing::Values(LabelCase{"best", "en", "surv", "Best Score: 1,234,567", {0, 0.71f, 1, 1}},
                      LabelCase{"best", "ko", "wth", "최고점수 : 1,234,567", {1, 0, 0, 1}},
                      LabelCase{"bestAlti", "ja", "other", "Best Alti: 1,500M", {0.5f, 0.5f, 0.5f, 1}},
                      LabelCase{"bestAlti", "ko", "wtf", "최고높이 : 1,500M", {0.488f, 0, 1, 1}}), testing_support::caseName);

} // namespace
} // namespace world_test
