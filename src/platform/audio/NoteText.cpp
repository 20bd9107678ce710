/*
 * Splits note text at white space and turns each token into a pitch, or none for a rest, and a
 * length in whole notes. A token is read by a short-lived TokenReader, which carries the place and
 * column so that any fault throws with both. The first bad token ends the parse, and no partial
 * list is returned.
 */
#include "platform/audio/NoteText.hpp"

#include "platform/audio/AudioDataError.hpp"

#include <cassert>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

// Any whole number up to this is accepted, not just powers of two: C4/12 lasts a twelfth of a
// whole note.
constexpr int kLongestDenominator = 64;

struct TokenReader {
    std::string_view token;
    std::size_t column; // 1-based column of the token in the track text
    const std::string& where;

    [[noreturn]] void fail(const std::string& problem) const
    {
        throw AudioDataError(where + ": note text column " + std::to_string(column) + ": " + problem + " in \"" +
                             std::string(token) + "\" (write notes like C4/4, F#3/8, Bb5/16. and rests like r/4)");
    }

    std::optional<int> readPitch(std::string_view pitch) const
    {
        if (pitch == "r") return std::nullopt;
        // Semitones above the C of the same octave, since octaves change at C and not at A.
        static constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
        if (pitch.empty() || pitch[0] < 'A' || pitch[0] > 'G') fail("expected a note letter A-G or r");
        int key = kLetterSemitones[pitch[0] - 'A'];
        std::size_t at = 1;
        if (at < pitch.size() && (pitch[at] == '#' || pitch[at] == 'b')) key += pitch[at++] == '#' ? 1 : -1;
        if (at + 1 != pitch.size() || pitch[at] < '0' || pitch[at] > '9') fail("expected one octave digit 0-9");
        // C4 gives 0 + 12 x 5 = 60 and Bb5 gives 11 - 1 + 12 x 6 = 82. An accidental may cross the
        // octave: Cb4 is 59, the same key as B3.
        return key + 12 * (pitch[at] - '0' + 1);
    }

    double readLength(std::string_view length) const
    {
        bool dotted = !length.empty() && length.back() == '.';
        if (dotted) length.remove_suffix(1);
        int denominator = 0;
        auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), denominator);
        // Comparing the end rejects trailing characters, as in "4x" or "4..", while an empty or
        // overflowing number sets the error. With the dot removed, "16." gives 1.5 / 16 = 0.09375.
        if (error != std::errc{} || end != length.data() + length.size() || denominator < 1 ||
            denominator > kLongestDenominator) {
            fail("expected a length 1-" + std::to_string(kLongestDenominator) + " after /");
        }
        return (dotted ? 1.5 : 1.0) / denominator;
    }

    Note read() const
    {
        std::size_t slash = token.find('/');
        if (slash == std::string_view::npos) fail("missing /length");
        return Note{readPitch(token.substr(0, slash)), readLength(token.substr(slash + 1))};
    }
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

double Note::frequency() const
{
    assert(midiKey);
    // Key 69 is A4 at 440 Hz, and 12 keys double the frequency: 81 gives 880. A rest has no key,
    // so callers must test midiKey first.
    return 440.0 * std::exp2((*midiKey - 69) / 12.0);
}

std::vector<Note> NoteText::parse(std::string_view text, const std::string& where)
{
    std::vector<Note> notes;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isSpace(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !isSpace(text[end])) ++end;
        std::string_view token = text.substr(at, end - at);
        // A bar line is skipped without checking the bar's length, and must stand alone between
        // spaces: "|C4/4" is read as a note and fails.
        if (token != "|") notes.push_back(TokenReader{token, at + 1, where}.read());
        at = end;
    }
    return notes;
}

} // namespace platform
