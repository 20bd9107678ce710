#pragma once
// Music sequenced from note data into a tune, mixed as it plays (see Tune.hpp). A music file (assets/music/*.json) is one
// song; all of it is checked when the file is loaded.
//
// File format (unknown fields are errors):
//   {
//     "tempo": quarter notes per minute, > 0 (a whole note lasts 240 / tempo seconds),
//     "loop": true (default) or false,
//     "volume": 0..1, default 1: scales the mixed tracks,
//     "instruments": { "<name>": <instrument>, ... },
//     "tracks": { "<name>": <track>, ... }
//   }
//   <instrument> = the timbre fields of a sound part: "wave" (required), "duty", "attack",
//   "decay", "sustain", "release", "volume", "vibrato", "arpeggio" (see SoundSynth.hpp). Each
//   note is held for its written length, then released. Drums are noise instruments: the note's
//   pitch sets how often the noise changes (low notes rumble like a kick, high ones hiss).
//   <track> = {
//     "instrument": name of an instrument (required),
//     "notes": note text (see NoteText.hpp), or an array of note texts played one after another
//              (one line per bar or phrase reads well),
//     "repeat": how many times the notes play in a row, 1..64, default 1 (a one-bar drum beat),
//     "pan": -1 (left) .. 1 (right), default 0: the lead and the bass belong in the centre, the
//            harmony a little to the sides
//   }
// Tracks play together from the start. A looping song lasts exactly as long as its tracks, which
// must all last the same; release tails that run past the end continue at the start, so the
// clip loops seamlessly. A song that does not loop lasts until its last tail has faded.

#include "platform/audio/NoteText.hpp"
#include "platform/audio/Pcm.hpp"
#include "platform/audio/Tone.hpp"
#include "platform/audio/Tune.hpp"

#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class MusicSequencer {
public:
    // Reads a music file; throws AudioDataError naming the file, the track or instrument and,
    // for note text, the line and column.
    static MusicSequencer load(const std::string& path);
    // The same from text; `fileName` is only used in messages.
    static MusicSequencer parse(std::string_view jsonText, const std::string& fileName);

    double tempo() const { return tempo_; }
    bool loops() const { return loop_; }
    // Seconds from the start to the end of the longest track, release tails not included.
    double lengthSeconds() const;

    // The song ready to be mixed a stretch at a time, as the game plays it: stereo at
    // Pcm::kSampleRate, frames() long.
    std::shared_ptr<const Tune> prepare() const;
    // All of it at once (to measure it): the same samples as prepare()'s, in stereo float PCM;
    // for a looping song exactly lengthSeconds() long.
    Pcm render() const;
    // The length render() gives, in frames, without rendering.
    std::size_t frames() const;

private:
    struct Track {
        Tone instrument;
        std::vector<Note> notes;
        int repeat = 1;
        double pan = 0;
        double wholes() const; // total length, in whole notes, repeats included
    };

    static MusicSequencer fromDocument(const nlohmann::json& document, const std::string& fileName);
    static std::vector<Note> readNotes(const nlohmann::json& notes, const std::string& where);
    double wholeNoteSeconds() const { return 240.0 / tempo_; }
    // Calls visit(tone, start frame, track index, note) for every note of every track.
    template <typename Visit>
    void forEachNote(Visit&& visit) const;

    double tempo_ = 120;
    bool loop_ = true;
    double volume_ = 1;
    std::vector<Track> tracks_;
};

} // namespace platform
