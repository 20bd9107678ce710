// The band-limited oscillators: no partial folds back under a note.

#include "platform/audio/AudioTestSignals.hpp"
#include "platform/audio/Pcm.hpp"
#include "platform/audio/Tone.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

using platform::Pcm;
using platform::Tone;
using platform::Waveform;

namespace {

// One oscillator setting to measure. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits and underscores.
struct Case {
    const char* name;
    Waveform wave;
    double duty;
    double frequency;
};

// Renders half a second of one tone at constant pitch: start and end frequency are equal, so there
// is no slide to smear the spectrum. The samples are zeroed first because the tone is added to
// what the buffer already holds.
Pcm steadyNote(const Case& c)
{
    Tone tone;
    tone.wave = c.wave;
    tone.duty = c.duty;
    tone.frequency = tone.frequencyEnd = c.frequency;
    tone.gate = 0.5;
    Pcm pcm;
    pcm.samples.assign(Pcm::framesFor(tone.length()), 0.0f);
    tone.addTo(pcm.samples, 0);
    return pcm;
}

class OscillatorSpectrum : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(OscillatorSpectrum, StrongestInharmonicComponentIs60dBUnderTheFundamental)
{
    const Case& c = GetParam();
    const Pcm pcm = steadyNote(c);
    const std::size_t n = 16384; // 0.37 s of the held part, clear of the fades
    // The window ends at sample 2048 + 16384 = 18432, before the gate closes at 22050.
    const auto magnitude = audiotest::spectrum(pcm.samples, 2048, n);
    // 60 dB is an amplitude ratio of 1000 to 1.
    EXPECT_GE(audiotest::inharmonicMarginDb(magnitude, c.frequency, Pcm::kSampleRate, 20, 16000), 60.0);
}

TEST_P(OscillatorSpectrum, HasNoDC)
{
    const Pcm pcm = steadyNote(GetParam());
    // Starting from 0.0 rather than 0.0f makes the sum run in double precision. A plain pulse
    // between -1 and 1 with a duty of 0.25 would average 0.25 - 0.75 = -0.5, so narrow pulses pass
    // only if their offset is removed.
    const double mean = std::accumulate(pcm.samples.begin(), pcm.samples.end(), 0.0) / static_cast<double>(pcm.frames());
    EXPECT_NEAR(mean, 0.0, 0.002);
}

// The highest notes the game plays sit near 2 kHz (B6 is 1976 Hz); lower ones fold back less.
INSTANTIATE_TEST_SUITE_P(Waves, OscillatorSpectrum,
                         ::testing::Values(Case{"square_2kHz", Waveform::Square, 0.5, 2000},
                                           Case{"square_B6", Waveform::Square, 0.5, 1975.53},
                                           Case{"pulse25_2kHz", Waveform::Square, 0.25, 2000},
                                           Case{"pulse12_2kHz", Waveform::Square, 0.125, 2000},
                                           Case{"pulse25_A5", Waveform::Square, 0.25, 880},
                                           Case{"square_A2", Waveform::Square, 0.5, 110},
                                           Case{"saw_2kHz", Waveform::Saw, 0.5, 2000},
                                           Case{"saw_E6", Waveform::Saw, 0.5, 1318.51},
                                           Case{"saw_A3", Waveform::Saw, 0.5, 220},
                                           Case{"triangle_2kHz", Waveform::Triangle, 0.5, 2000},
                                           Case{"triangle_A4", Waveform::Triangle, 0.5, 440},
                                           Case{"sine_2kHz", Waveform::Sine, 0.5, 2000}),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });
