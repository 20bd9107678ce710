/*
 * Checks how slider changes reach the mixer's two volume parameters and the levels kept in the
 * game state. The first change on a new slider object applies the kept level in place of the
 * slider's value, and later changes apply and store their own, with anything under -24 becoming
 * -80. A table of member pointers runs the same checks on both levels. Because of the first-change
 * rule, tests make one throwaway call or call Star before they expect a slider value to count.
 */
#include "ui/SoundFixture.hpp"
#include "ui/audioSlider.hpp"

#include <gtest/gtest.h>

namespace {

using ui_test::SoundTest;

// The two levels act alike on their own parameter, kept field and first flag.
struct Level {
    const char* parameter;
    void (*set)(audioSlider&, float);
    float eventCon::*kept;
    bool audioSlider::*first;
};
const Level levels[] = {
    {"soundVol", [](audioSlider& s, float level) { s.soundVol(level); }, &eventCon::soundvol, &audioSlider::starts},
    {"musicVol", [](audioSlider& s, float level) { s.musicVol(level); }, &eventCon::musicvol, &audioSlider::startm},
};

class AudioSliderTest : public SoundTest {
protected:
    audioSlider& sliders = world.createObject("volume").add<audioSlider>();
};

TEST_F(AudioSliderTest, LevelsBelowTheLowestStepTurnTheGroupOff)
{
    struct Case {
        float slider;
        float decibels;
    };
    // -24 is the last value passed through; -24.5 already becomes -80. The kept field must hold
    // the -80 too, not the slider's raw position.
    const Case cases[] = {{0, 0}, {-10, -10}, {-24, -24}, {-24.5f, -80}, {-30, -80}, {-80, -80}};
    for (const Level& l : levels) {
        l.set(sliders, 0);  // the first call takes the kept level
        for (const Case& c : cases) {
            l.set(sliders, c.slider);
            EXPECT_FLOAT_EQ(level(l.parameter), c.decibels) << l.parameter << " at " << c.slider;
            EXPECT_FLOAT_EQ(state.*l.kept, c.decibels) << l.parameter << " at " << c.slider;
        }
    }
    EXPECT_FLOAT_EQ(level("masterVol"), 0) << "the sliders leave the master switch alone";
}

TEST_F(AudioSliderTest, TheFirstChangeOfANewSliderAppliesTheKeptLevel)
{
    for (const Level& l : levels) {
        state.*l.kept = -6;
        ASSERT_TRUE(sliders.*l.first);
        // The slider's -10 is dropped in favour of the kept -6 and clears the flag, so the same
        // call repeated now applies -10.
        l.set(sliders, -10);
        EXPECT_FLOAT_EQ(level(l.parameter), -6) << l.parameter;
        EXPECT_FALSE(sliders.*l.first) << l.parameter;
        l.set(sliders, -10);
        EXPECT_FLOAT_EQ(level(l.parameter), -10) << l.parameter;
        EXPECT_FLOAT_EQ(state.*l.kept, -10) << l.parameter;
    }
}

TEST_F(AudioSliderTest, StarReappliesBothKeptLevelsAtOnce)
{
    sliders.soundVol(-3);
    sliders.musicVol(-3);
    // Moves the mixer away from the kept levels, so that only Star can account for the values read
    // next.
    audio.mixer().setFloat("soundVol", 0);
    audio.mixer().setFloat("musicVol", 0);
    state.soundvol = -12;
    state.musicvol = -40;  // below the lowest step: off

    sliders.Star();
    EXPECT_FLOAT_EQ(level("soundVol"), -12);
    EXPECT_FLOAT_EQ(level("musicVol"), -80);
    EXPECT_FLOAT_EQ(state.musicvol, -80);
    EXPECT_FALSE(sliders.starts);
    EXPECT_FALSE(sliders.startm);

    sliders.soundVol(-5);
    EXPECT_FLOAT_EQ(level("soundVol"), -5) << "only the first change after Star takes the kept level";
}

TEST_F(AudioSliderTest, TheKeptLevelsOutliveTheSliderObject)
{
    sliders.soundVol(0);
    sliders.soundVol(-15);
    world.destroy(sliders.object());
    frames();
    // Resets the mixer, so the -15 read at the end must come from the game state, through the new
    // slider's first change.
    audio.mixer().setFloat("soundVol", 0);

    auto& again = world.createObject("volume").add<audioSlider>();
    again.soundVol(-2);
    EXPECT_FLOAT_EQ(level("soundVol"), -15);
}

} // namespace
