/*
 * Checks the conversion from decibels to a linear factor, then how a mixer's named parameters
 * combine into the gain of a group, and last how names are looked up. Levels go in as decibels
 * through setFloat and come out as factors through gain. Each test that needs a mixer builds its
 * own, so no setting carries over.
 */
#include "platform/audio/Mixer.hpp"

#include <gtest/gtest.h>

using platform::Mixer;
using platform::MixerGroup;

TEST(Mixer, DecibelsToGain)
{
    struct Case {
        float decibels;
        float gain;
    };
    const Case cases[] = {
        {-80, 0}, {-100, 0}, {-79.9f, 1.0116e-4f}, {0, 1}, {-6, 0.50119f}, {-20, 0.1f}, {-24, 0.063096f}, {6, 1.99526f},
    };
    for (Case c : cases) {
        // The tolerance is a thousandth of the expected gain, about 1e-4 for -20 dB. The added
        // 1e-9 keeps it above zero where the expected gain is 0.
        EXPECT_NEAR(Mixer::gainFromDecibels(c.decibels), c.gain, c.gain * 1e-3f + 1e-9f) << c.decibels << " dB";
    }
    EXPECT_EQ(Mixer::gainFromDecibels(-80), 0.0f) << "silence is exact, not merely small";
}

TEST(Mixer, GroupsCombineWithMaster)
{
    Mixer mixer;
    EXPECT_FLOAT_EQ(mixer.gain(MixerGroup::Music), 1);

    ASSERT_TRUE(mixer.setFloat("masterVol", -6));
    ASSERT_TRUE(mixer.setFloat("soundVol", -20));
    ASSERT_TRUE(mixer.setFloat("musicVol", -6));
    ASSERT_TRUE(mixer.setFloat("music", -6));
    const float master = Mixer::gainFromDecibels(-6);
    EXPECT_FLOAT_EQ(mixer.gain(MixerGroup::Master), master);
    EXPECT_FLOAT_EQ(mixer.gain(MixerGroup::Effects), master * 0.1f);
    // Music is scaled by masterVol, musicVol and music together: three times -6 dB is -18 dB, a
    // factor of about 0.126.
    EXPECT_FLOAT_EQ(mixer.gain(MixerGroup::Music), master * master * master);

    // Either music parameter silences music alone; master silences everything.
    mixer.setFloat("music", -80);
    EXPECT_EQ(mixer.gain(MixerGroup::Music), 0);
    EXPECT_GT(mixer.gain(MixerGroup::Effects), 0);
    mixer.setFloat("music", 0);
    mixer.setFloat("masterVol", -80);
    EXPECT_EQ(mixer.gain(MixerGroup::Music), 0);
    EXPECT_EQ(mixer.gain(MixerGroup::Effects), 0);
}

TEST(Mixer, ParametersByName)
{
    Mixer mixer;
    float out = 123;
    EXPECT_TRUE(mixer.getFloat("musicVol", out));
    EXPECT_EQ(out, 0);
    mixer.setFloat("soundVol", -12.5f);
    EXPECT_TRUE(mixer.getFloat("soundVol", out));
    EXPECT_EQ(out, -12.5f);

    // Names match exactly, case included: "MasterVol" and "musicvol" differ from real parameters
    // only in their capitals.
    for (const char* unknown : {"", "MasterVol", "sound", "effects", "musicvol"}) {
        out = 7;
        EXPECT_FALSE(mixer.setFloat(unknown, -80)) << unknown;
        EXPECT_FALSE(mixer.getFloat(unknown, out)) << unknown;
        EXPECT_EQ(out, 7) << "an unknown name leaves the output alone";
    }
    EXPECT_FLOAT_EQ(mixer.gain(MixerGroup::Master), 1) << "failed sets change nothing";
}
