/*
 * Steps the engine by hand with fixed times and checks when voices end, where they stand in their
 * clip, and how loud and how far to one side they play. Clips are added under a name and give an
 * id; playing a clip gives a voice id, through which the voice is then paused, stopped or queried.
 * Time moves only through advance, so positions can be predicted exactly. Most engines here are
 * headless, while two tests take the device path to show that the outcome does not depend on it.
 */
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/AudioDataError.hpp"

#include "platform/audio/AudioDataError.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

#include <string>

using platform::AudioEngine;
using platform::ClipId;
using platform::Mixer;
using platform::Pcm;
using platform::Vec2;
using platform::VoiceId;
using Group = AudioEngine::Group;

namespace {

constexpr double kFrame = 0.02; // the engine's real-time frame

// Voice timing depends on the length of a clip and not on its content, so silent samples are
// enough.
Pcm silence(double seconds)
{
    return Pcm{std::vector<float>(Pcm::framesFor(seconds), 0.0f)};
}

AudioEngine::Options headless()
{
    AudioEngine::Options options;
    options.headless = true;
    return options;
}

void advanceFrames(AudioEngine& engine, int frames)
{
    for (int i = 0; i < frames; ++i) engine.advance(kFrame);
}

} // namespace

TEST(AudioEngine, ClipsByName)
{
    AudioEngine engine(headless());
    ClipId a = engine.addClip("a", silence(0.5));
    ClipId b = engine.addClip("b", silence(1));
    EXPECT_EQ(engine.clip("a"), a);
    EXPECT_EQ(engine.clip("b"), b);
    // An unknown name gives an empty result and does not throw, unlike a name added twice, which
    // is refused below.
    EXPECT_FALSE(engine.clip("c"));
    EXPECT_DOUBLE_EQ(engine.clipSeconds(b), 1.0);
    EXPECT_THROW(engine.addClip("a", silence(0.1)), platform::AudioDataError);
}

TEST(AudioEngine, VoiceEndsAfterItsClipsLength)
{
    AudioEngine engine(headless());
    ClipId clip = engine.addClip("c", silence(0.5)); // 25 frames
    VoiceId voice = engine.play(clip, 1, false, Group::Effects);
    EXPECT_TRUE(engine.isPlaying(voice));
    // 24 frames of 0.02 s make 0.48 s, one frame short of the clip's end, so the next advance must
    // end the voice.
    advanceFrames(engine, 24);
    EXPECT_TRUE(engine.isPlaying(voice));
    EXPECT_NEAR(engine.position(voice), 0.48, 1e-9);
    engine.advance(kFrame);
    EXPECT_FALSE(engine.isPlaying(voice));
    EXPECT_EQ(engine.voiceCount(), 0u);

    // One-shots end the same way; ended voices ignore every call.
    VoiceId shot = engine.playOneShot(clip, 1);
    // One step as long as the whole clip ends the voice just as many small ones do.
    engine.advance(0.5);
    EXPECT_FALSE(engine.isPlaying(shot));
    engine.stop(shot);
    engine.resume(shot);
    engine.setVolume(shot, 0.5f);
    EXPECT_FALSE(engine.isPlaying(shot));
    EXPECT_EQ(engine.outputGain(shot), 0.0f);
}

TEST(AudioEngine, AClipKnownOnlyByItsLengthTimesLikeARenderedOne)
{
    AudioEngine engine(headless());
    ClipId rendered = engine.addClip("rendered", silence(0.5));
    // This clip has a length but no samples, yet it must keep the same time as a rendered one.
    ClipId measured = engine.addClipOfLength("measured", 0.5);
    EXPECT_DOUBLE_EQ(engine.clipSeconds(measured), engine.clipSeconds(rendered));
    VoiceId a = engine.play(rendered, 1, false, Group::Music);
    VoiceId b = engine.play(measured, 1, false, Group::Music);
    advanceFrames(engine, 24);
    EXPECT_TRUE(engine.isPlaying(a));
    EXPECT_TRUE(engine.isPlaying(b));
    engine.advance(kFrame);
    EXPECT_FALSE(engine.isPlaying(a));
    EXPECT_FALSE(engine.isPlaying(b));
    // Both ways of adding a clip refuse a name that is already taken.
    EXPECT_THROW(engine.addClipOfLength("measured", 1), platform::AudioDataError);
}

TEST(AudioEngine, LoopsPauseAndStop)
{
    AudioEngine engine(headless());
    ClipId clip = engine.addClip("c", silence(0.5));
    VoiceId loop = engine.play(clip, 1, true, Group::Music);
    advanceFrames(engine, 60); // 1.2 s
    EXPECT_TRUE(engine.isPlaying(loop));
    // 1.2 s is two full passes of the 0.5 s clip and 0.2 s of a third; the position counts from
    // the start of the current pass.
    EXPECT_NEAR(engine.position(loop), 0.2, 1e-9);

    engine.pause(loop);
    EXPECT_FALSE(engine.isPlaying(loop));
    // A paused voice is not playing but still exists. After stop, further down, it is neither
    // playing nor paused.
    EXPECT_TRUE(engine.isPaused(loop));
    advanceFrames(engine, 100);
    EXPECT_NEAR(engine.position(loop), 0.2, 1e-9) << "a paused voice does not advance";

    engine.resume(loop);
    EXPECT_TRUE(engine.isPlaying(loop));
    engine.advance(0.1);
    EXPECT_NEAR(engine.position(loop), 0.3, 1e-9);

    engine.stop(loop);
    EXPECT_FALSE(engine.isPlaying(loop));
    EXPECT_FALSE(engine.isPaused(loop));

    // A paused one-shot outlives its clip's length until resumed.
    VoiceId shot = engine.playOneShot(clip, 1);
    engine.pause(shot);
    // Ten times the length of the clip passes, but none of it counts while the voice is paused.
    engine.advance(5);
    engine.resume(shot);
    // Nothing had been played before the pause, so the full 0.5 s is still to come: 0.4 s leaves
    // the voice alive and 0.1 s more ends it.
    engine.advance(0.4);
    EXPECT_TRUE(engine.isPlaying(shot));
    engine.advance(0.1);
    EXPECT_FALSE(engine.isPlaying(shot));
}

TEST(AudioEngine, VoiceGainFollowsVolumeAndMixer)
{
    AudioEngine engine(headless());
    ClipId clip = engine.addClip("c", silence(1));
    VoiceId music = engine.play(clip, 0.5f, true, Group::Music);
    VoiceId effect = engine.play(clip, 1, false, Group::Effects);
    engine.mixer().setFloat("masterVol", -6);
    engine.mixer().setFloat("musicVol", -20);
    const float master = Mixer::gainFromDecibels(-6);
    // Gains multiply: the voice's volume, its group and the master. -20 dB is 10^(-20/20) = 0.1,
    // while the effect below is touched by the master alone.
    EXPECT_FLOAT_EQ(engine.outputGain(music), 0.5f * master * 0.1f);
    EXPECT_FLOAT_EQ(engine.outputGain(effect), master);
    engine.setVolume(effect, 0.25f);
    EXPECT_FLOAT_EQ(engine.outputGain(effect), 0.25f * master);
    // The music group obeys this parameter as well as musicVol. By the formula -80 dB would be
    // 0.0001, but the bottom of the range counts as true silence, hence the exact comparison with
    // 0.
    engine.mixer().setFloat("music", -80);
    EXPECT_EQ(engine.outputGain(music), 0.0f);
    EXPECT_TRUE(engine.isPlaying(music)) << "a silenced voice still plays on";
}

TEST(AudioEngine, PlayAtPointAttenuatesAndPans)
{
    AudioEngine::Options options = headless();
    // Gain is 1 up to distance 2 and falls in a straight line to 0 at 12, so distance 7 gives (12
    // - 7) / (12 - 2) = 0.5. Pan is the sideways offset over 4, held to -1..1: -2 gives -0.5 and 7
    // gives 1.
    options.pointCurve = {.nearDistance = 2, .farDistance = 12, .panDistance = 4};
    AudioEngine engine(options);
    ClipId clip = engine.addClip("c", silence(1));
    // The listener stands away from the origin, so using the sound's position where the offset is
    // needed would show up.
    const Vec2 listener{10, 5};
    struct Case {
        Vec2 offset;
        float gain;
        float pan;
    };
    const Case cases[] = {
        {{0, 0}, 1, 0}, {{0, 2}, 1, 0}, {{-2, 0}, 1, -0.5f}, {{7, 0}, 0.5f, 1}, {{0, -7}, 0.5f, 0},
        {{-12, 0}, 0, -1}, {{30, 0}, 0, 1},
    };
    for (Case c : cases) {
        VoiceId v = engine.playAtPoint(clip, listener + c.offset, listener, 0.8f);
        EXPECT_NEAR(engine.outputGain(v), 0.8f * c.gain, 1e-6f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(engine.pan(v), c.pan, 1e-6f) << c.offset.x << "," << c.offset.y;
    }
    engine.mixer().setFloat("soundVol", -80);
    EXPECT_EQ(engine.outputGain(engine.playAtPoint(clip, listener, listener, 1)), 0.0f) << "point sounds are effects";
}

TEST(AudioEngine, PlayInViewPansGentlyAcrossTheViewAndFadesBeyondIt)
{
    AudioEngine engine(headless());
    ClipId clip = engine.addClip("c", silence(1));
    constexpr float edge = AudioEngine::kViewEdgePan;
    struct Case {
        Vec2 inView;
        float gain;
        float pan;
    };
    // The view spans -1..1 on both axes. The larger of the two distances sets the gain: 1 up to
    // the edge, 0.5 at 1.5 and 0 from 2 on. That is why {1, 0.9} is still at full gain although it
    // lies farther than 1 from the centre. Pan follows x alone, held to the edge and scaled by the
    // edge pan.
    const Case cases[] = {
        {{0, 0}, 1, 0},          {{-1, 0}, 1, -edge}, {{1, 0.9f}, 1, edge}, {{-0.5f, -1}, 1, -0.5f * edge},
        {{1.5f, 0}, 0.5f, edge}, {{0, -1.5f}, 0.5f, 0}, {{-2, 0}, 0, -edge}, {{0, 5}, 0, 0},
    };
    for (Case c : cases) {
        VoiceId v = engine.playInView(clip, c.inView, 0.8f);
        EXPECT_NEAR(engine.outputGain(v), 0.8f * c.gain, 1e-6f) << c.inView.x << "," << c.inView.y;
        EXPECT_NEAR(engine.pan(v), c.pan, 1e-6f) << c.inView.x << "," << c.inView.y;
    }
    EXPECT_LT(edge, 1.0f) << "an edge of the view never leaves one ear silent";
}

TEST(AudioEngine, SameScriptSameStatesWithOrWithoutDevice)
{
    // The device path (a real or dummy driver, or none at all here) must not change the logic.
    auto run = [](AudioEngine::Options options) {
        AudioEngine engine(options);
        ClipId shortClip = engine.addClip("short", silence(0.3));
        ClipId longClip = engine.addClip("long", Pcm{std::vector<float>(Pcm::framesFor(0.7), 0.25f)});
        std::string trace;
        VoiceId loop = engine.play(longClip, 1, true, Group::Music, -0.5f);
        VoiceId shot{};
        for (int frame = 0; frame < 200; ++frame) {
            // A one-shot starts every 0.34 s and lasts 0.3 s, so each has ended before the next
            // begins and the trace shows both states.
            if (frame % 17 == 0) shot = engine.playOneShot(shortClip, 0.5f);
            if (frame == 50) engine.pause(loop);
            if (frame == 80) engine.resume(loop);
            if (frame == 120) engine.mixer().setFloat("masterVol", -12);
            engine.advance(kFrame);
            // One entry per frame holds the voice count, the one-shot's state and the loop's
            // position, so any drift between the two runs makes the strings differ.
            trace += std::to_string(engine.voiceCount()) + (engine.isPlaying(shot) ? "+" : "-") +
                     std::to_string(engine.position(loop)) + ";";
        }
        return trace;
    };
    std::size_t before = platform::log().lines().size();
    std::string withDevice = run({});
    // The log is checked before the headless run below, so nothing that run might log can disturb
    // the count.
    ASSERT_EQ(platform::log().lines().size(), before + 1) << "one log line about the device";
    EXPECT_EQ(platform::log().lines().back().rfind("audio: ", 0), 0u);
    EXPECT_EQ(withDevice, run(headless()));
}

TEST(AudioEngine, MoreVoicesThanChannels)
{
    AudioEngine::Options options;
    // Five voices on two channels: the three without a channel must still count as playing and end
    // on time.
    options.channels = 2;
    AudioEngine engine(options);
    ClipId clip = engine.addClip("c", silence(0.2));
    std::vector<VoiceId> voices;
    for (int i = 0; i < 5; ++i) voices.push_back(engine.play(clip, 1, false, Group::Effects));
    for (VoiceId v : voices) EXPECT_TRUE(engine.isPlaying(v));
    engine.advance(0.2);
    EXPECT_EQ(engine.voiceCount(), 0u);
    // Channels were given back: new voices still start.
    EXPECT_TRUE(engine.isPlaying(engine.playOneShot(clip, 1)));
}
