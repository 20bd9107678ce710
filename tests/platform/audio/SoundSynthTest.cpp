/*
 * Turns short JSON descriptions of sound effects into samples and measures them: length, envelope,
 * pitch, randomness of noise and repeatability. A sound is a list of parts, each with its own
 * delay and envelope, which are added together into one clip. Expected positions are sample counts
 * at 44100 per second, so 441 samples are 10 ms. The later tests cover the errors for bad data and
 * the effects in the assets folder.
 */
#include "platform/audio/SoundSynth.hpp"

#include "platform/audio/AudioDataError.hpp"
#include "platform/audio/AudioTestSignals.hpp"

#include <gtest/gtest.h>

#include <string>

using platform::AudioDataError;
using platform::Pcm;
using platform::SoundSynth;

namespace {

// One sound named "s" made of the given parts.
Pcm renderParts(const std::string& parts)
{
    return SoundSynth::parse(R"({"sounds": {"s": {"parts": [)" + parts + "]}}}", "test.json").render("s");
}

} // namespace

TEST(SoundSynth, LengthIsDelayPlusHoldPlusRelease)
{
    EXPECT_EQ(renderParts(R"({"wave": "sine", "freq": 440, "duration": 0.25})").frames(), 11025u);
    // The delay of 0.1 s, the hold of 0.1 s and the release of 0.05 s add up to 0.25 s, again
    // 11025 frames.
    EXPECT_EQ(renderParts(R"({"wave": "sine", "freq": 440, "duration": 0.1, "release": 0.05, "delay": 0.1})").frames(),
              11025u);
    // Layered parts: the longest decides.
    EXPECT_EQ(renderParts(R"({"wave": "sine", "freq": 440, "duration": 0.5},
                             {"wave": "noise", "freq": 8000, "duration": 0.1})")
                  .frames(),
              22050u);
}

TEST(SoundSynth, SilentOutsideTheEnvelope)
{
    // Delayed by 0.1 s, held 0.2 s, released over 0.1 s; a short tone layered at the start.
    Pcm pcm = renderParts(R"({"wave": "square", "freq": 300, "duration": 0.2, "release": 0.1, "delay": 0.1,
                              "attack": 0.01, "volume": 0.5},
                             {"wave": "sine", "freq": 1000, "duration": 0.02})");
    // The delayed part ends at 0.1 + 0.2 + 0.1 = 0.4 s and sets the length; the other part is over
    // after 0.02 s.
    ASSERT_EQ(pcm.frames(), Pcm::framesFor(0.4));
    const auto& s = pcm.samples;
    EXPECT_GT(audiotest::peak(s, 0, 882), 0.5f);
    // The short tone stops at sample 882 and the square wave starts at 4410. Nothing may sound in
    // between, so the samples must be exactly zero.
    EXPECT_EQ(audiotest::peak(s, 882, 4410), 0.0f) << "between the short tone and the delayed part";
    // The window skips the attack of 441 samples and stops where the hold ends, 8820 samples after
    // the delay. A square wave's RMS equals its amplitude, so the volume of 0.5 can be read off
    // directly.
    EXPECT_NEAR(audiotest::rms(s, 4410 + 441, 4410 + 8820), 0.5f, 0.005f) << "held at full volume";
    // The release lasts 4410 samples, so a straight fade has at most 20/4410 of the volume left in
    // the final 20 samples, about 0.0023. The 1e-4 is slack on top.
    EXPECT_LT(audiotest::peak(s, s.size() - 20, s.size()), 0.5f * 20 / 4410 + 1e-4f) << "faded out by the end";
}

TEST(SoundSynth, NotesStartAndEndWithoutAStep)
{
    // No attack and no release: the note still fades in and out over 2 ms instead of clicking.
    for (const char* wave : {R"("square")", R"("saw")", R"("noise")"}) {
        // The wave string brings its own quotes so that it can be pasted straight in as a JSON
        // value.
        Pcm pcm = renderParts(std::string(R"({"wave": )") + wave + R"(, "freq": 3000, "duration": 0.1})");
        const auto& s = pcm.samples;
        EXPECT_LT(std::fabs(s.front()), 0.01f) << wave;
        EXPECT_LT(std::fabs(s.back()), 0.03f) << wave;
        // 2 ms are about 88 samples. A linear fade would have reached 20/88, or 0.23, at sample
        // 20, while a note that started at once would already be near 1.
        EXPECT_LT(audiotest::peak(s, 0, 20), 0.3f) << wave << " rises gradually";
        EXPECT_LT(audiotest::peak(s, s.size() - 20, s.size()), 0.3f) << wave << " falls gradually";
        // The note is 4410 samples long, so this window lies clear of both fades and must show the
        // full level.
        EXPECT_GT(audiotest::peak(s, 441, 4000), 0.9f) << wave;
    }
}

TEST(SoundSynth, PitchByZeroCrossings)
{
    // 441 Hz for one second: 441 periods, whatever the shape.
    for (const char* wave : {R"("sine")", R"("square", "duty": 0.5)", R"("square", "duty": 0.25)", R"("triangle")",
                             R"("saw")"}) {
        Pcm pcm = renderParts(std::string(R"({"wave": )") + wave + R"(, "freq": 441, "duration": 1})");
        // One crossing may be gained or lost at the ends of the clip, hence the tolerance of 1.
        EXPECT_NEAR(audiotest::risingCrossings(pcm.samples, 0, pcm.frames()), 441, 1) << wave;
    }
    // An octave jump after half a second doubles the crossings in the second half.
    Pcm jump = renderParts(R"({"wave": "sine", "freq": 441, "duration": 1,
                               "arpeggio": {"semitones": [0, 12], "step": 0.5, "repeat": false}})");
    // Half a second at 441 Hz holds 220.5 periods. Twelve semitones up is 882 Hz, which gives 441
    // periods in the second half.
    EXPECT_NEAR(audiotest::risingCrossings(jump.samples, 0, 22050), 220, 1);
    EXPECT_NEAR(audiotest::risingCrossings(jump.samples, 22050, 44100), 441, 1);
    // A slide from 220 to 880 Hz ends at the higher pitch.
    Pcm slide = renderParts(R"({"wave": "sine", "freq": 220, "freqEnd": 880, "duration": 1, "release": 0.1})");
    // The window is the release, which follows the slide's full second. 88 crossings in 0.1 s mean
    // 880 Hz, so the pitch has to stay at freqEnd while the sound fades.
    EXPECT_NEAR(audiotest::risingCrossings(slide.samples, 44100, 44100 + 4410), 88, 2);
}

TEST(SoundSynth, NoiseDoesNotRepeat)
{
    Pcm pcm = renderParts(R"({"wave": "noise", "freq": 44100, "duration": 1})");
    const auto& s = pcm.samples;
    const std::size_t window = 8192;
    double energy = 0;
    // This is the correlation of the window with itself at lag 0, and later correlations are
    // divided by it. A repeating signal would bring that ratio close to 1 at its period.
    for (std::size_t i = 0; i < window; ++i) energy += s[i] * s[i];
    // A mean square above 0.2 makes sure there is a real signal; near silence the ratios below
    // would mean nothing.
    ASSERT_GT(energy, window * 0.2);
    // From 24 samples on: nearer ones share the band-limiting's smoothing of each change.
    for (std::size_t lag = 24; lag < 30000; lag += lag < 64 ? 1 : 37) {
        double correlation = 0;
        for (std::size_t i = 0; i < window; ++i) correlation += s[i] * s[i + lag];
        ASSERT_LT(std::fabs(correlation) / energy, 0.1) << "noise repeats with period " << lag;
    }
    EXPECT_LT(audiotest::risingCrossings(s, 0, s.size()), 44100 / 2 + 1000);
    // Independent values of random sign cross zero upwards about once in four samples, near 11025
    // times here. Far fewer would mean that the noise changes too slowly for its rate.
    EXPECT_GT(audiotest::risingCrossings(s, 0, s.size()), 44100 / 8);
}

TEST(SoundSynth, RendersTheSameEveryTime)
{
    const char* parts = R"({"wave": "noise", "freq": 3000, "duration": 0.1}, {"wave": "noise", "freq": 3000, "duration": 0.1})";
    // Each call parses and renders from scratch, so equal samples show that the noise does not
    // depend on what was rendered before.
    Pcm a = renderParts(parts), b = renderParts(parts);
    EXPECT_EQ(a.samples, b.samples);
    Pcm single = renderParts(R"({"wave": "noise", "freq": 3000, "duration": 0.1})");
    // If both layers drew the same noise, their sum would be exactly twice the single part. Sample
    // 100 lies just past the 2 ms fade-in of about 88 samples.
    EXPECT_NE(a.samples[100], 2 * single.samples[100]) << "layered noise parts draw different noise";
}

TEST(SoundSynth, BadDataNamesFileSoundAndProblem)
{
    struct Case {
        const char* json;
        const char* expected;
    };
    // Messages go from the outside in: file, sound, part, then a nested block such as vibrato.
    // Parts count from 0, so the second one is parts[1], and a correct sound before it does not
    // hide the error. The case with both a bad volume and empty parts expects the volume to be
    // reported. A duty of 1 is refused because both limits are exclusive.
    const Case cases[] = {
        {R"({"sounds": {"blip": {"parts": [{"wave": "sqare", "freq": 440, "duration": 0.1}]}}})",
         R"(sfx.json: sound "blip", parts[0]: unknown waveform "sqare")"},
        {R"({"sounds": {"blip": {"parts": [{"wave": "sine", "freq": 440, "duration": -0.1}]}}})",
         R"(sfx.json: sound "blip", parts[0]: "duration" must be greater than 0, got -0.1)"},
        {R"({"sounds": {"blip": {"parts": [{"wave": "sine", "freq": "high", "duration": 0.1}]}}})",
         R"(sound "blip", parts[0]: "freq" must be a number, got a string)"},
        {R"({"sounds": {"ok": {"parts": [{"wave": "sine", "freq": 440, "duration": 0.1}]},
                        "pop": {"parts": [{"wave": "sine", "freq": 440, "duration": 0.1},
                                          {"wave": "sine", "freq": 440, "duration": 0.1, "atack": 0.1}]}}})",
         R"(sound "pop", parts[1]: unknown field "atack")"},
        {R"({"sounds": {"pop": {"parts": [{"wave": "saw", "duty": 0.3, "freq": 440, "duration": 0.1}]}}})",
         R"("duty" applies to the square wave only)"},
        {R"({"sounds": {"pop": {"parts": [{"wave": "square", "duty": 1, "freq": 440, "duration": 0.1}]}}})",
         R"("duty" must be greater than 0 and less than 1, got 1)"},
        {R"({"sounds": {"pop": {"parts": []}}})", R"(sound "pop": "parts" must be a non-empty array)"},
        {R"({"sounds": {"pop": {"parts": [{"freq": 440, "duration": 0.1}]}}})", R"(missing field "wave")"},
        {R"({"sounds": {"pop": {"parts": [{"wave": "sine", "freq": 440, "duration": 0.1,
                                            "vibrato": {"depth": 1}}]}}})",
         R"(sound "pop", parts[0], vibrato: missing field "rate")"},
        {R"({"sounds": {"pop": {"volume": true, "parts": []}}})", R"("volume" must be a number, got a boolean)"},
        {R"({"sounds": [1, 2]})", R"(sfx.json: "sounds" must be an object of named sounds)"},
        {R"({"sounds": {"pop": )", "sfx.json: malformed JSON"},
    };
    for (const Case& c : cases) {
        try {
            SoundSynth::parse(c.json, "sfx.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const AudioDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << "message: " << e.what() << "\nexpected to contain: " << c.expected;
        }
    }
}

TEST(SoundSynth, UnknownSoundAndMissingFile)
{
    SoundSynth synth = SoundSynth::parse(R"({"sounds": {}})", "sfx.json");
    // An empty set of sounds parses without error; the failure comes only when a missing name is
    // rendered.
    EXPECT_THROW(synth.render("nope"), AudioDataError);
    // A file that cannot be found raises the same exception type as bad content, so callers can
    // handle both in one place.
    EXPECT_THROW(SoundSynth::load("/nonexistent/sounds.json"), AudioDataError);
}

TEST(SoundSynth, ShippedEffectsLoad)
{
    SoundSynth synth = SoundSynth::load(std::string(VESKELIN_SOURCE_ASSETS) + "/sounds/effects.json");
    for (const char* name : {"blip", "step", "pop", "owo", "bt1"}) {
        // Stops the test here for a missing name, since rendering an unknown sound would throw.
        ASSERT_TRUE(synth.contains(name)) << name;
        Pcm pcm = synth.render(name);
        EXPECT_GT(pcm.seconds(), 0.01) << name;
        EXPECT_LT(pcm.seconds(), 1.0) << name << " is an effect, not a tune";
        EXPECT_GT(audiotest::peak(pcm.samples, 0, pcm.frames()), 0.1f) << name;
    }
}
