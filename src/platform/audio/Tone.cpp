/*
 * Renders one enveloped note by adding it into a mono buffer, and reads a note's timbre from JSON.
 * addTo cuts the note into short blocks, takes exact pitch and level at the block edges from
 * frequencyAt and levelAt, and passes both ends to renderBlock, which interpolates between them.
 * The Oscillator carries the phase and the held noise value from one block to the next, so blocks
 * must be rendered in order. Where a wave jumps or bends between two samples, a residual from
 * BandLimit is added around that spot.
 */
#include "platform/audio/Tone.hpp"

#include "platform/audio/BandLimit.hpp"
#include "platform/audio/JsonFields.hpp"
#include "platform/audio/Pcm.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr std::size_t kBlock = 32;      // samples between exact pitch and level values
constexpr double kFadeSeconds = 0.002;  // every note's fade in and out

// 12 semitones give a ratio of 2, and -12 give 0.5.
double semitoneRatio(double semitones)
{
    return std::exp2(semitones / 12.0);
}

// xorshift32: a long period, so noise never audibly repeats within a sound.
float nextNoise(std::uint32_t& state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483647.5f - 1.0f;
}

// sin(2 pi p) for p in [0, 1), to about 1e-7: folded into a quarter turn, then a Taylor series.
double sineOfTurns(double p)
{
    double x = p < 0.5 ? p : p - 1.0;                     // -0.5 .. 0.5
    // Sine is symmetric about a quarter turn, so 0.4 folds to 0.1 with the same result; the short
    // series is accurate enough only in this small range.
    if (x > 0.25) x = 0.5 - x;
    else if (x < -0.25) x = -0.5 - x;                     // -0.25 .. 0.25
    const double a = 2.0 * std::numbers::pi * x;
    const double a2 = a * a;
    return a * (1 + a2 * (-1.0 / 6 + a2 * (1.0 / 120 + a2 * (-1.0 / 5040 + a2 * (1.0 / 362880 + a2 * (-1.0 / 39916800))))));
}

// Where a note's frames go: `frames` samples of mono PCM from `samples` on.
struct Placement {
    float* samples;
    std::size_t frames;
};

// Adds a band-limiting residual whose tap kHalfWidth falls on note frame `first`; taps outside
// the note are dropped (the note has faded to silence there).
void putResidual(const Placement& to, std::size_t first, const BandLimit::Taps& taps, float scale)
{
    // Signed, because the taps of an edge near the start begin before the note. With first = 0,
    // from is -kHalfWidth and lo is kHalfWidth, so the loop begins with the tap for frame 0. first
    // may also equal the frame count, when only the leading taps land.
    const auto from = static_cast<std::ptrdiff_t>(first) - BandLimit::kHalfWidth;
    const std::ptrdiff_t lo = std::max<std::ptrdiff_t>(0, -from);
    const std::ptrdiff_t hi = std::min<std::ptrdiff_t>(BandLimit::kTaps, static_cast<std::ptrdiff_t>(to.frames) - from);
    for (std::ptrdiff_t j = lo; j < hi; ++j) to.samples[from + j] += taps[static_cast<std::size_t>(j)] * scale;
}

// The running oscillator: its phase in periods, and the noise it holds.
struct Oscillator {
    double phase = 0;
    std::uint32_t noiseState;
    float noiseValue;
};

// Renders frames [from, from + count) of one wave at a phase increment moving linearly from
// inc0 to inc1 and an amplitude moving linearly from amp0 to amp1.
template <Waveform Wave>
void renderBlock(const Placement& to, Oscillator& osc, double duty, std::size_t from, std::size_t count, double inc0,
                 double inc1, double amp0, double amp1)
{
    // The mean of a square that is at 1 for duty and at -1 for the rest. At duty 0.25 it is -0.5,
    // so the levels become 1.5 and -0.5, which average to 0.
    const double dc = 2.0 * duty - 1.0;
    const double incStep = (inc1 - inc0) / static_cast<double>(count);
    const double ampStep = (amp1 - amp0) / static_cast<double>(count);
    BandLimit::Taps taps;
    for (std::size_t i = 0; i < count; ++i) {
        const double inc = inc0 + incStep * static_cast<double>(i);
        const double amp = amp0 + ampStep * static_cast<double>(i);
        const double p = osc.phase;
        double value;
        if constexpr (Wave == Waveform::Square) value = (p < duty ? 1.0 : -1.0) - dc;
        else if constexpr (Wave == Waveform::Triangle) value = p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
        else if constexpr (Wave == Waveform::Sine) value = sineOfTurns(p);
        else if constexpr (Wave == Waveform::Saw) value = 2.0 * p - 1.0;
        else value = osc.noiseValue;
        const std::size_t frame = from + i;
        to.samples[frame] += static_cast<float>(value * amp);

        // The discontinuities between this sample and the next, each `frac` of a sample before it.
        double next = p + inc;
        // How long before the next sample the crossing happened, in samples. With p = 0.48, inc =
        // 0.05 and a crossing at 0.5, next is 0.53 and the result is 0.6. The cap keeps rounding
        // from reaching a whole sample.
        const auto fracOf = [&](double crossing) { return static_cast<float>(std::min((next - crossing) / inc, 0.999)); };
        if constexpr (Wave == Waveform::Square) {
            if (p < duty && next >= duty) {
                BandLimit::step(fracOf(duty), taps);
                // The square falls from 1 to -1 here, hence a step of -2; frame + 1 is the first
                // sample after the edge.
                putResidual(to, frame + 1, taps, static_cast<float>(-2.0 * amp));
            }
        } else if constexpr (Wave == Waveform::Triangle) {
            if (p < 0.5 && next >= 0.5) {
                BandLimit::corner(fracOf(0.5), taps);
                // The slope turns from 4 to -4 per period, a change of -8; times inc, that is the
                // change per sample.
                putResidual(to, frame + 1, taps, static_cast<float>(-8.0 * inc * amp));
            }
        }
        // Tested separately from the mid-period edge, since one large increment can pass both: p =
        // 0.4 and inc = 0.7 cross 0.5 and 1.
        if (next >= 1.0) {
            const float frac = fracOf(1.0);
            if constexpr (Wave == Waveform::Square) {
                BandLimit::step(frac, taps);
                putResidual(to, frame + 1, taps, static_cast<float>(2.0 * amp));
            } else if constexpr (Wave == Waveform::Triangle) {
                BandLimit::corner(frac, taps);
                putResidual(to, frame + 1, taps, static_cast<float>(8.0 * inc * amp));
            } else if constexpr (Wave == Waveform::Saw) {
                BandLimit::step(frac, taps);
                putResidual(to, frame + 1, taps, static_cast<float>(-2.0 * amp));
            } else if constexpr (Wave == Waveform::Noise) {
                // For noise the phase is only a clock: a wrap draws a new value, and the step is
                // as high as the difference between the two.
                const float old = osc.noiseValue;
                osc.noiseValue = nextNoise(osc.noiseState);
                BandLimit::step(frac, taps);
                putResidual(to, frame + 1, taps, static_cast<float>((osc.noiseValue - old) * amp));
            }
            // Removes all whole periods, not just one, so an increment above 1 still leaves the
            // phase in [0, 1): 2.3 becomes 0.3.
            next -= std::floor(next);
        }
        osc.phase = next;
    }
}

// Chooses the wave once per block, so the sample loop itself has no branch on it.
void renderBlockOf(Waveform wave, const Placement& to, Oscillator& osc, double duty, std::size_t from, std::size_t count,
                   double inc0, double inc1, double amp0, double amp1)
{
    switch (wave) {
    case Waveform::Square: return renderBlock<Waveform::Square>(to, osc, duty, from, count, inc0, inc1, amp0, amp1);
    case Waveform::Triangle: return renderBlock<Waveform::Triangle>(to, osc, duty, from, count, inc0, inc1, amp0, amp1);
    case Waveform::Sine: return renderBlock<Waveform::Sine>(to, osc, duty, from, count, inc0, inc1, amp0, amp1);
    case Waveform::Saw: return renderBlock<Waveform::Saw>(to, osc, duty, from, count, inc0, inc1, amp0, amp1);
    case Waveform::Noise: return renderBlock<Waveform::Noise>(to, osc, duty, from, count, inc0, inc1, amp0, amp1);
    }
}

} // namespace

double Tone::frequencyAt(double t) const
{
    double f = frequency;
    // The exponent runs from 0 to 1 over the gate and then stays at 1. A slide from 440 to 880 Hz
    // is at 440 x 2^0.5, about 622 Hz, halfway through.
    if (frequencyEnd != frequency) f *= std::pow(frequencyEnd / frequency, gate > 0 ? std::min(t, gate) / gate : 1.0);
    if (!arpeggio.empty()) {
        auto step = static_cast<std::size_t>(t / arpeggioStep);
        // With three offsets, step 4 plays offset 1 when repeating and stays on offset 2 when
        // holding.
        step = arpeggioRepeat ? step % arpeggio.size() : std::min(step, arpeggio.size() - 1);
        f *= semitoneRatio(arpeggio[step]);
    }
    if (vibratoDepth != 0) f *= semitoneRatio(vibratoDepth * std::sin(2.0 * std::numbers::pi * vibratoRate * t));
    return f;
}

double Tone::levelAt(double t) const
{
    // Distance to the nearer end of the note, measured in fade times: 1 ms from either end gives
    // 0.5. A 3 ms note peaks at 0.75, as its middle is only 1.5 ms from both ends.
    const double fade = std::clamp(std::min(t, length() - t) / kFadeSeconds, 0.0, 1.0);
    return envelope.level(t, gate) * fade * volume;
}

double Tone::audibleSeconds() const
{
    // A note that decays to a sustain of 0 is silent from then on, release included.
    const double silentFrom = envelope.attack + envelope.decay;
    return envelope.sustain == 0 && silentFrom < gate ? silentFrom : length();
}

void Tone::addTo(std::vector<float>& out, std::size_t start) const
{
    assert(start + Pcm::framesFor(length()) <= out.size());
    // Frames after the note has gone silent are skipped. The minimum keeps the extra frame within
    // the length the caller made room for.
    const std::size_t frames = std::min(Pcm::framesFor(audibleSeconds()) + 1, Pcm::framesFor(length()));
    if (frames == 0 || volume == 0) return;

    const Placement to{out.data() + start, frames};
    // A zero state would stay zero through every xorshift, so a seed of 0 is replaced by 1.
    Oscillator osc{0, noiseSeed ? noiseSeed : 1u, 0};
    osc.noiseValue = nextNoise(osc.noiseState);

    const double dt = 1.0 / Pcm::kSampleRate;
    // Increments are in periods per sample: 441 Hz at 44100 samples per second is 0.01.
    double inc0 = frequencyAt(0) * dt;
    double amp0 = levelAt(0);
    // The last block may be shorter, and t1 follows its real end: 70 frames give blocks of 32, 32
    // and 6.
    for (std::size_t from = 0; from < frames; from += kBlock) {
        const std::size_t count = std::min(kBlock, frames - from);
        const double t1 = static_cast<double>(from + count) * dt;
        const double inc1 = frequencyAt(t1) * dt;
        const double amp1 = levelAt(t1);
        renderBlockOf(wave, to, osc, duty, from, count, inc0, inc1, amp0, amp1);
        // The end of one block is the start of the next, so pitch and level have no jump at the
        // seam.
        inc0 = inc1;
        amp0 = amp1;
    }
}

std::vector<std::string_view> Tone::timbreFields()
{
    // The views point at string literals, so they stay valid after the return.
    return {"wave", "duty", "attack", "decay", "sustain", "release", "volume", "vibrato", "arpeggio"};
}

Tone Tone::readTimbre(const JsonFields& fields)
{
    Tone tone;
    std::string name = fields.text("wave");
    std::optional<Waveform> wave = waveformFromName(name);
    if (!wave) {
        std::string known;
        for (const WaveformName& entry : kWaveformNames) known += (known.empty() ? "" : ", ") + std::string(entry.name);
        fields.fail("unknown waveform \"" + name + "\" (expected one of: " + known + ")");
    }
    tone.wave = *wave;
    tone.duty = fields.number("duty", {.min = 0, .max = 1, .minOpen = true, .maxOpen = true}, 0.5);
    // Asks whether the field is present, because the value read above is 0.5 both by default and
    // when written out.
    if (fields.has("duty") && tone.wave != Waveform::Square) fields.fail("\"duty\" applies to the square wave only");
    const NumberRange seconds{.min = 0};
    tone.envelope.attack = fields.number("attack", seconds, 0);
    tone.envelope.decay = fields.number("decay", seconds, 0);
    tone.envelope.sustain = fields.number("sustain", {.min = 0, .max = 1}, 1);
    tone.envelope.release = fields.number("release", seconds, 0);
    tone.volume = fields.number("volume", {.min = 0, .max = 1}, 1);
    if (fields.has("vibrato")) {
        // The nested object gets its own field list and a longer location, so an error inside it
        // names the vibrato and not just the part.
        JsonFields vibrato(fields.at("vibrato"), fields.where() + ", vibrato", {"depth", "rate"});
        tone.vibratoDepth = vibrato.number("depth", {.min = 0, .max = 12});
        tone.vibratoRate = vibrato.number("rate", {.min = 0, .minOpen = true});
    }
    if (fields.has("arpeggio")) {
        JsonFields arpeggio(fields.at("arpeggio"), fields.where() + ", arpeggio", {"semitones", "step", "repeat"});
        tone.arpeggio = arpeggio.numbers("semitones");
        tone.arpeggioStep = arpeggio.number("step", {.min = 0, .minOpen = true});
        tone.arpeggioRepeat = arpeggio.flag("repeat", true);
    }
    return tone;
}

} // namespace platform
