#pragma once
// One enveloped oscillator note: the building block of synthesised sounds (a part) and of
// sequenced music (one note of an instrument). Rendering is a pure function of the fields,
// noise included (it comes from a seeded generator), so a sound renders identically every run.
//
// The waves are band-limited (see BandLimit.hpp): the square's and saw's steps, the triangle's
// corners and the noise's changes are drawn as a low-pass filter would leave them, so no partial
// folds back under the notes. The square has no DC: its levels sit around 0 whatever the duty.
// Every note fades in and out over its first and last 2 ms, so it never starts or ends on a step
// (a click), even with an attack or release of 0. Pitch and level are computed exactly every 32
// samples and interpolated in between.

#include "platform/audio/Envelope.hpp"
#include "platform/audio/Waveform.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

class JsonFields;

struct Tone {
    Waveform wave = Waveform::Square;
    double duty = 0.5;          // square only: fraction of the period spent high, 0 < duty < 1
    double frequency = 440;     // Hz at the start; for noise, how often a new random value is drawn
    double frequencyEnd = 440;  // Hz reached when the gate ends (slide); the release keeps it
    double gate = 0.1;          // seconds held before the release
    Envelope envelope;
    double volume = 1;          // linear, 0..1
    double vibratoDepth = 0;    // semitones either side
    double vibratoRate = 0;     // Hz
    std::vector<double> arpeggio; // semitone offsets stepped through; empty for none
    double arpeggioStep = 0.05;   // seconds per arpeggio step
    bool arpeggioRepeat = true;   // cycle the steps, or hold the last (a one-time pitch jump)
    std::uint32_t noiseSeed = 0x2545F491u;

    // Seconds from the start of the note to the end of its release.
    double length() const { return gate + envelope.release; }

    // Adds the note into mono samples from `start` on; `out` must hold start +
    // Pcm::framesFor(length()) samples. Nothing is written outside the note's frames.
    void addTo(std::vector<float>& out, std::size_t start) const;

    // The data fields shared by sound parts and instruments: wave, duty, attack, decay, sustain,
    // release, volume, vibrato {depth, rate}, arpeggio {semitones, step, repeat}.
    // A caller appends its own fields to these.
    static std::vector<std::string_view> timbreFields();
    // Reads those fields; the pitch and timing fields are left at their defaults.
    static Tone readTimbre(const JsonFields& fields);

private:
    double frequencyAt(double t) const; // Hz, `t` seconds into the note
    double levelAt(double t) const;     // envelope x fades x volume
    double audibleSeconds() const;      // from the start to where it falls silent for good
};

} // namespace platform
