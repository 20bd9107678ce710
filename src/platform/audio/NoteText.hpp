#pragma once
// The compact text that music tracks are written in: notes and rests separated by spaces.
//
//   note  = <letter><accidental><octave>/<length>[.]   e.g. C4/4, F#3/8, Bb5/16.
//   rest  = r/<length>[.]                                e.g. r/4
//   <letter> A-G; <accidental> optional # (sharp) or b (flat); <octave> 0-9, where C4 is middle C
//   and A4 is 440 Hz; <length> a whole number 1..64: the note lasts 1/<length> of a whole note;
//   a trailing dot makes it half as long again (C4/4. is a dotted quarter).
//   "|" on its own is a bar line, for the reader only.
//   Example: "C4/4 E4/8 G4/8 r/4 C5/2 | G4/1"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Note {
    std::optional<int> midiKey; // MIDI key number (A4 = 69); empty for a rest
    double wholes = 0;          // length in whole notes

    // Pitch in Hz, equal temperament at A4 = 440 Hz; only for notes, not rests.
    double frequency() const;
};

class NoteText {
public:
    // Throws AudioDataError "<where>: note text column <n>: <problem> in "<token>"".
    static std::vector<Note> parse(std::string_view text, const std::string& where);
};

} // namespace platform
