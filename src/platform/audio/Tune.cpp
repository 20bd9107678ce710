#include "platform/audio/Tune.hpp"

#include <algorithm>
#include <cassert>

namespace platform {

Tune::Tune(std::size_t frames, std::vector<std::vector<float>> notes, std::vector<Placement> placements)
    : frames_(frames), notes_(std::move(notes)), placements_(std::move(placements)), spans_((frames + kSpan - 1) / kSpan)
{
    for (std::uint32_t p = 0; p < placements_.size(); ++p) {
        const Placement& placement = placements_[p];
        const std::size_t length = notes_[placement.note].size();
        // The song positions the note covers, folded onto the clip a song's length at a time.
        for (std::size_t at = placement.start; at < placement.start + length && frames_ > 0;) {
            const std::size_t first = at % frames_;
            const std::size_t last = std::min(frames_, first + (placement.start + length - at)) - 1;
            for (std::size_t span = first / kSpan; span <= last / kSpan; ++span) {
                if (spans_[span].empty() || spans_[span].back() != p) spans_[span].push_back(p);
            }
            at += last + 1 - first;
        }
    }
}

void Tune::render(std::size_t from, std::size_t count, float* out) const
{
    assert(from + count <= frames_);
    std::fill(out, out + 2 * count, 0.0f);
    // Span by span: each frame lies in one, whose notes are in their order.
    for (std::size_t a = from; a < from + count;) {
        const std::size_t span = a / kSpan;
        const std::size_t b = std::min(from + count, (span + 1) * kSpan);
        for (std::uint32_t p : spans_[span]) {
            const Placement& placement = placements_[p];
            const std::vector<float>& note = notes_[placement.note];
            const std::size_t start = placement.start, end = start + note.size();
            // m laps of the song back: song position q sounds at clip frame q - m x frames.
            for (std::size_t lap = 0; a + lap * frames_ < end; ++lap) {
                const std::size_t lo = std::max(start, a + lap * frames_), hi = std::min(end, b + lap * frames_);
                for (std::size_t q = lo; q < hi; ++q) {
                    const float s = note[q - start];
                    float* frame = out + 2 * (q - lap * frames_ - from);
                    frame[0] += s * placement.gain[0];
                    frame[1] += s * placement.gain[1];
                }
            }
        }
        a = b;
    }
}

std::size_t Tune::bytes() const
{
    std::size_t sum = placements_.capacity() * sizeof(Placement);
    for (const auto& note : notes_) sum += note.capacity() * sizeof(float);
    for (const auto& span : spans_) sum += span.capacity() * sizeof(std::uint32_t);
    return sum;
}

} // namespace platform
