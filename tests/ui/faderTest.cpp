#include "platform/ui/UiImage.hpp"
#include "support/TestWorld.hpp"
#include "ui/fader.hpp"

#include <gtest/gtest.h>

namespace {

class FaderTest : public testing_support::WorldTest {
protected:
    platform::SceneObject& panel = world.createObject("fader");
    platform::UiImage& image = panel.add<platform::UiImage>();

    fader& makeFader(float alpha, bool in, bool out, float seconds)
    {
        panel.setActive(false);
        image.color = {0, 0, 0, alpha};
        auto& f = panel.add<fader>();
        f.time = seconds;
        f.autoFadein = in;
        f.autoFadeout = out;
        panel.setActive(true);
        return f;
    }
};

TEST_F(FaderTest, AFullFadeTakesItsTimeInGameSeconds)
{
    struct Case {
        float start;
        bool in;
        float scale;
        int framesShort;  // frames after which the fade is still under way
    };
    // 20 s of game time: 1000 frames at scale 1, 50 at scale 20.
    for (const Case& c : std::vector<Case>{{0, true, 1, 995}, {1, false, 1, 995}, {0, true, 20, 49}}) {
        world.time().setTimeScale(c.scale);
        frames();
        auto& f = makeFader(c.start, c.in, !c.in, 20);
        frames(c.framesShort);
        EXPECT_TRUE(f.isSequenceRunning(c.in ? "fadein" : "fadeout")) << c.scale;
        frames(10);
        EXPECT_FALSE(f.isSequenceRunning(c.in ? "fadein" : "fadeout")) << c.scale;
        EXPECT_NEAR(image.color.a, c.in ? 1.0f : 0.0f, 0.03f);
        EXPECT_EQ(image.color.r, 0);  // only the alpha changes
        world.destroy(f);
        frames();
    }
}

TEST_F(FaderTest, FadesByNameLogAndStandStillWhilePaused)
{
    auto& f = makeFader(0, false, false, 20);
    frames();
    f.startSequence("fadein", 5.0f);
    EXPECT_TRUE(platform::log().lines().back() == "페이드인 작동");
    world.time().setTimeScale(0);
    frames(2);
    const float paused = image.color.a;
    frames(20);
    EXPECT_EQ(image.color.a, paused);
    f.stopSequence("fadein");
    f.startSequence("fadeout", 2.0f);
    EXPECT_TRUE(platform::log().lines().back() == "페이드아웃 작동");
}

TEST_F(FaderTest, AFadeOfNoTimeIsDoneAtOnce)
{
    makeFader(1, false, true, 0);
    EXPECT_EQ(image.color.a, 1);  // the first step comes before the first frame
    frames();
    EXPECT_EQ(image.color.a, 0);
}

// The stage end shows the hidden fader and begins its fade in the same frame,
// before the fader's first frame has taken the image's colour.
TEST_F(FaderTest, AFaderShownAndFadedInWithinOneFrameFadesFromClear)
{
    auto& f = makeFader(0, false, false, 20);
    panel.setActive(false);
    frames();
    panel.setActive(true);
    f.startSequence("fadein", 1.0f);
    frames(25);
    EXPECT_GT(image.color.a, 0.3f);
    EXPECT_LT(image.color.a, 0.7f);
    frames(30);
    EXPECT_NEAR(image.color.a, 1.0f, 0.03f);
}

} // namespace
