#include "ui/SoundFixture.hpp"
#include "ui/buttonSoundOx.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/ui/UiImage.hpp"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using ui_test::SoundTest;

// "Canvas" with its audio source, and the switch with its picture, made
// inactive so that a case can set the game state before it is enabled.
class SoundSwitchTest : public SoundTest {
protected:
    SceneObject& canvas = world.createObject("Canvas");
    AudioSource& clicks = canvas.add<AudioSource>();
    SceneObject& button = world.createObject("ButtonSoundOx", &canvas);
    UiImage& picture = world.createObject("hpBoxImg", &button).add<UiImage>();
    buttonSoundOx* toggle = nullptr;

    SoundSwitchTest()
    {
        clicks.playOnAwake = false;
        button.setActive(false);
        toggle = &button.add<buttonSoundOx>();
        toggle->block = sprite("icon_sound_on");
        toggle->Pblock = sprite("icon_sound_off");
        toggle->click = clip("bt1");
        picture.setSprite(sprite("scene_picture"));
        audio.mixer().setFloat("masterVol", -6);  // the scene's own value
    }

    static Asset<SpriteAsset> sprite(const std::string& name) { return {name, std::make_shared<SpriteAsset>()}; }
};

TEST_F(SoundSwitchTest, EnablingAppliesTheStoredSwitch)
{
    struct Case {
        const char* soundOx;
        const char* picture;
        float masterVol;
        bool sndCheck;
    };
    const Case cases[] = {
        {"on", "icon_sound_on", 0, true},
        {"off", "icon_sound_off", -80, false},
        {"", "scene_picture", -6, true},  // nothing stored: nothing changes
        {"loud", "scene_picture", -6, true},
    };
    for (const Case& c : cases) {
        state.soundOx = c.soundOx;
        state.sndCheck = true;
        picture.setSprite(sprite("scene_picture"));
        audio.mixer().setFloat("masterVol", -6);
        button.setActive(true);
        EXPECT_EQ(picture.sprite().name, c.picture) << '"' << c.soundOx << '"';
        EXPECT_FLOAT_EQ(level("masterVol"), c.masterVol) << '"' << c.soundOx << '"';
        EXPECT_EQ(state.sndCheck, c.sndCheck) << '"' << c.soundOx << '"';
        button.setActive(false);
    }
}

TEST_F(SoundSwitchTest, EachPressFlipsTheSwitchAndStoresIt)
{
    button.setActive(true);
    ASSERT_EQ(world.store().getString("sox"), "");
    struct Press {
        const char* stored;
        const char* picture;
        float masterVol;
    };
    // sndCheck starts true, so the first press turns the sound off.
    const Press presses[] = {{"off", "icon_sound_off", -80}, {"on", "icon_sound_on", 0}, {"off", "icon_sound_off", -80}};
    std::size_t voices = audio.engine().voiceCount();
    for (const Press& p : presses) {
        toggle->check();
        EXPECT_EQ(audio.engine().voiceCount(), ++voices) << "the click plays once on the canvas";
        EXPECT_EQ(world.store().getString("sox"), p.stored);
        EXPECT_EQ(state.soundOx, p.stored);
        EXPECT_EQ(state.sndCheck, std::string(p.stored) == "on");
        EXPECT_EQ(picture.sprite().name, p.picture);
        EXPECT_FLOAT_EQ(level("masterVol"), p.masterVol);
    }
}

// The switch survives a relaunch: the game state reads "sox" before its first
// frame and has the switch show it.
TEST_F(SoundSwitchTest, TheGameStateAppliesTheSwitchStoredLastTime)
{
    world.store().setString("sox", "off");
    button.setActive(true);
    frames();
    EXPECT_EQ(state.soundOx, "off");
    EXPECT_FALSE(state.sndCheck);
    EXPECT_EQ(picture.sprite().name, "icon_sound_off");
    EXPECT_FLOAT_EQ(level("masterVol"), -80);
}

} // namespace
