#include "platform/audio/Tone.hpp"

#include "platform/audio/JsonFields.hpp"
#include "platform/audio/Pcm.hpp"

#include <cassert>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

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

double oscillate(Waveform wave, double phase, double duty)
{
    switch (wave) {
    case Waveform::Square: return phase < duty ? 1.0 : -1.0;
    case Waveform::Triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Waveform::Sine: return std::sin(2.0 * std::numbers::pi * phase);
    case Waveform::Saw: return 2.0 * phase - 1.0;
    case Waveform::Noise: break;
    }
    assert(false && "noise is drawn, not oscillated");
    return 0;
}

} // namespace

void Tone::addTo(std::vector<float>& out, std::size_t start, bool wrap) const
{
    const std::size_t frames = Pcm::framesFor(length());
    assert(wrap || start + frames <= out.size());
    if (out.empty()) return;

    const double dt = 1.0 / Pcm::kSampleRate;
    const double slide = frequencyEnd / frequency;
    std::uint32_t noiseState = noiseSeed ? noiseSeed : 1u;
    float noiseValue = nextNoise(noiseState);
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) * dt;
        double f = frequency * std::pow(slide, gate > 0 ? std::min(t, gate) / gate : 1.0);
        if (!arpeggio.empty()) {
            auto step = static_cast<std::size_t>(t / arpeggioStep);
            step = arpeggioRepeat ? step % arpeggio.size() : std::min(step, arpeggio.size() - 1);
            f *= semitoneRatio(arpeggio[step]);
        }
        if (vibratoDepth != 0) {
            f *= semitoneRatio(vibratoDepth * std::sin(2.0 * std::numbers::pi * vibratoRate * t));
        }
        const double value = wave == Waveform::Noise ? noiseValue : oscillate(wave, phase, duty);
        phase += f * dt;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            if (wave == Waveform::Noise) noiseValue = nextNoise(noiseState);
        }
        std::size_t at = start + i;
        if (wrap) at %= out.size();
        out[at] += static_cast<float>(value * envelope.level(t, gate) * volume);
    }
}

std::vector<std::string_view> Tone::timbreFields()
{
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
    if (fields.has("duty") && tone.wave != Waveform::Square) fields.fail("\"duty\" applies to the square wave only");
    const NumberRange seconds{.min = 0};
    tone.envelope.attack = fields.number("attack", seconds, 0);
    tone.envelope.decay = fields.number("decay", seconds, 0);
    tone.envelope.sustain = fields.number("sustain", {.min = 0, .max = 1}, 1);
    tone.envelope.release = fields.number("release", seconds, 0);
    tone.volume = fields.number("volume", {.min = 0, .max = 1}, 1);
    if (fields.has("vibrato")) {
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
