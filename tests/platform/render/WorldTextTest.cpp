/*
 * Draws a yellow world text before a camera and counts lit pixels in the frame read back, to show
 * that glyphs appear at the object and vanish at zero alpha.
 */
#include "RenderWorld.hpp"

#include "platform/render/WorldText.hpp"

using namespace platform;

using WorldTextTest = RenderWorld;

TEST_F(WorldTextTest, APopUpTextIsDrawnAtItsObjectAndFadesWithItsAlpha)
{
    Camera& eye = camera("eye", {0, 0, -10});
    eye.object().setTag("MainCamera");
    eye.backgroundColor = {0, 0, 0, 1};
    SceneObject& popUp = world.createObject("scrtxt(Clone)");
    popUp.setPosition({2, 1, 0});
    auto& text = popUp.add<WorldText>();
    text.setText("+1");
    text.size = 0.8f;
    text.color = {1, 1, 0, 1};
    frames();

    auto litNear = [&](Vec2 centre) {
        Image frame = render.readScreen();
        int lit = 0;
        for (int y = int(centre.y) - 30; y < int(centre.y) + 30; ++y) {
            // Yellow on black lights the red channel, so red above 128 marks a glyph pixel. The
            // window is 80 by 60 pixels around the centre.
            for (int x = int(centre.x) - 40; x < int(centre.x) + 40; ++x) lit += frame.pixel(x, y).r > 128;
        }
        return lit;
    };
    const Vec2 at = eye.worldToScreen({2, 1, 0});
    EXPECT_GT(litNear(at), 30) << "glyphs around the object's place";
    EXPECT_EQ(litNear(eye.worldToScreen({-2, -1, 0})), 0) << "nothing elsewhere";

    text.color.a = 0;
    frames();
    EXPECT_EQ(litNear(at), 0) << "a faded text draws nothing";
}
