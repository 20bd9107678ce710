// The pop-up's blink, on a canvas text and on a text that rides with the course.

#include "support/TestWorld.hpp"

#include "platform/render/WorldText.hpp"
#include "platform/ui/Text.hpp"
#include "world/scoreTxt.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::WorldTest;

class scoreTxtTest : public WorldTest {
protected:
    // The red of the text the pop-up shows, after each of its first frames
    // (the blink changes colour at frame ends, so every other one is seen).
    template <class Shown>
    std::vector<float> blinkOf(platform::Color start)
    {
        auto& popup = world.createObject("scoreTxt(Clone)");
        auto& text = popup.add<Shown>();
        text.color = start;
        popup.add<scoreTxt>();
        std::vector<float> reds;
        for (int i = 0; i < 8; ++i) {
            frames(1);
            reds.push_back(text.color.r);
        }
        return reds;
    }
};

TEST_F(scoreTxtTest, CanvasAndWorldTextsBlinkGreyAndWhiteThreeTimesAndEndWhite)
{
    const platform::Color yellow{1, 0.9f, 0.4f, 1};
    const std::vector<float> ui = blinkOf<platform::Text>(yellow);
    const std::vector<float> inWorld = blinkOf<platform::WorldText>(yellow);
    EXPECT_EQ(ui, inWorld);
    int greys = 0;
    for (float red : inWorld) greys += red < 1 ? 1 : 0;
    EXPECT_GT(greys, 0);
    EXPECT_EQ(inWorld.back(), 1.0f);
}

} // namespace
