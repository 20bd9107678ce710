#pragma once
// A sequenced song ready to play without being held whole: each distinct note is synthesised
// once (mono, up to where it falls silent) and the song is a list of where each note sits, its
// track's pan gains, in the order the tracks and notes were written. Any stretch is mixed from
// them on demand, the notes added in that order, so a stretch comes out bit for bit as it would
// from the whole song mixed at once. A looping song's tails that run past its end continue at
// its start, so the clip joins end to start without a seam.

#include "platform/audio/ClipStream.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Tune final : public ClipStream {
public:
    // Where a note sounds: its first frame in the song, which of the notes, the gains per side.
    struct Placement {
        std::size_t start = 0;
        std::uint32_t note = 0;
        std::array<float, 2> gain{};
    };

    Tune(std::size_t frames, std::vector<std::vector<float>> notes, std::vector<Placement> placements);

    std::size_t frames() const { return frames_; }
    // Stereo; see ClipStream.
    void render(std::size_t from, std::size_t count, float* out) const override;
    // Bytes held by the notes and the placements.
    std::size_t bytes() const;

private:
    // The placements sounding in each stretch of kSpan frames, in their order, so that a render
    // only visits the notes that sound in it.
    static constexpr std::size_t kSpan = 4096;

    std::size_t frames_;
    std::vector<std::vector<float>> notes_;
    std::vector<Placement> placements_;
    std::vector<std::vector<std::uint32_t>> spans_;
};

} // namespace platform
