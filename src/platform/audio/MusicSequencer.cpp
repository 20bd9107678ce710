/*
 * Turns a JSON song into a checked list of tracks, then into placed, synthesised notes ready for
 * mixing. Loading fills in the tempo first, then the instruments, then the tracks that look them
 * up by name, and finally compares track lengths if the song loops. Playback data and the frame
 * count both come from one walk over the notes, forEachNote, so they agree on where each note
 * starts. Positions are kept in whole notes and become seconds or frames only at the point of use.
 */
#include "platform/audio/MusicSequencer.hpp"

#include "platform/audio/AudioDataError.hpp"
#include "platform/audio/JsonFields.hpp"
#include "platform/audio/Pan.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <tuple>

namespace platform {

namespace {

// Lengths are sums of binary fractions, so tracks meant to match agree far closer than this.
constexpr double kSameLengthWholes = 1e-9;

// Messages count in quarter notes, the unit of the tempo: 1.5 whole notes print as "6 beats".
std::string beats(double wholes)
{
    std::ostringstream out;
    out << wholes * 4 << " beats";
    return out.str();
}

} // namespace

double MusicSequencer::Track::wholes() const
{
    double sum = 0;
    for (const Note& note : notes) sum += note.wholes;
    return sum * repeat;
}

MusicSequencer MusicSequencer::load(const std::string& path)
{
    return fromDocument(JsonFields::load(path), path);
}

MusicSequencer MusicSequencer::parse(std::string_view jsonText, const std::string& fileName)
{
    return fromDocument(JsonFields::parse(jsonText, fileName), fileName);
}

// Array lines are joined with no gap, so each starts where the one before it ended. Columns in
// messages restart with each line, which is why the line number is added to the place. The result
// can be empty, for instance from blank text; fromDocument rejects that.
std::vector<Note> MusicSequencer::readNotes(const nlohmann::json& notes, const std::string& where)
{
    if (notes.is_string()) return NoteText::parse(notes.get<std::string>(), where);
    if (!notes.is_array() || notes.empty()) {
        throw AudioDataError(where + ": \"notes\" must be note text or an array of note texts, got " +
                             JsonFields::typeName(notes));
    }
    std::vector<Note> out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        std::string lineWhere = where + ", notes line " + std::to_string(i + 1);
        if (!notes[i].is_string()) {
            throw AudioDataError(lineWhere + ": expected note text, got " + JsonFields::typeName(notes[i]));
        }
        std::vector<Note> line = NoteText::parse(notes[i].get<std::string>(), lineWhere);
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

MusicSequencer MusicSequencer::fromDocument(const nlohmann::json& document, const std::string& fileName)
{
    JsonFields top(document, fileName, {"tempo", "loop", "volume", "instruments", "tracks"});
    MusicSequencer song;
    // Zero is excluded because wholeNoteSeconds() divides by the tempo. It must be set before the
    // loop check below, which uses that value.
    song.tempo_ = top.number("tempo", {.min = 0, .minOpen = true});
    song.loop_ = top.flag("loop", true);
    song.volume_ = top.number("volume", {.min = 0, .max = 1}, 1);

    std::map<std::string, Tone, std::less<>> instruments;
    const nlohmann::json& instrumentList = top.at("instruments");
    if (!instrumentList.is_object()) {
        top.fail("\"instruments\" must be an object of named instruments, got " + JsonFields::typeName(instrumentList));
    }
    for (const auto& [name, value] : top.at("instruments").items()) {
        JsonFields fields(value, fileName + ": instrument \"" + name + "\"", Tone::timbreFields());
        instruments.emplace(name, Tone::readTimbre(fields));
    }
    if (instruments.empty()) top.fail("\"instruments\" must name at least one instrument");

    const nlohmann::json& tracks = top.at("tracks");
    if (!tracks.is_object() || tracks.empty()) {
        top.fail("\"tracks\" must be an object of named tracks, got " + JsonFields::typeName(tracks));
    }
    std::vector<std::string> trackNames;
    for (const auto& [name, value] : tracks.items()) {
        std::string where = fileName + ": track \"" + name + "\"";
        JsonFields fields(value, where, {"instrument", "notes", "repeat", "pan"});
        std::string instrument = fields.text("instrument");
        auto found = instruments.find(instrument);
        if (found == instruments.end()) fields.fail("no instrument named \"" + instrument + "\"");
        // The track takes its own copy of the instrument, since the map is local to this function.
        // The values follow the member order of Track, and braces evaluate them left to right, so
        // a fault in the notes is reported before one in repeat or pan.
        Track track{found->second, readNotes(fields.at("notes"), where), fields.integer("repeat", {.min = 1, .max = 64}, 1),
                    fields.number("pan", {.min = -1, .max = 1}, 0)};
        // Catches text that parses without error yet yields nothing, such as "" or "| |".
        if (track.notes.empty()) fields.fail("\"notes\" holds no notes");
        song.tracks_.push_back(std::move(track));
        trackNames.push_back(name);
    }

    if (song.loop_) {
        // Dividing the seconds by the length of a whole note gives back whole notes. That round
        // trip can cost a last-digit rounding, so even the longest track need not match exactly;
        // the tolerance below absorbs it.
        double longest = song.lengthSeconds() / song.wholeNoteSeconds();
        for (std::size_t i = 0; i < song.tracks_.size(); ++i) {
            double wholes = song.tracks_[i].wholes();
            if (std::fabs(wholes - longest) > kSameLengthWholes) {
                throw AudioDataError(fileName + ": track \"" + trackNames[i] + "\" lasts " + beats(wholes) +
                                     " but the song lasts " + beats(longest) +
                                     "; the tracks of a looping song must last the same");
            }
        }
    }
    return song;
}

double MusicSequencer::lengthSeconds() const
{
    double wholes = 0;
    for (const Track& track : tracks_) wholes = std::max(wholes, track.wholes());
    return wholes * wholeNoteSeconds();
}

// Rests move the position on but are not visited. Each start is converted from the running total
// in whole notes, not added up from frame counts, so rounding to frames does not build up over a
// song. The visitor gets a fresh copy of the instrument with pitch, gate and song volume filled
// in: at tempo 120 a whole note lasts 2 s, so C4/4 has a gate of 0.5 s.
template <typename Visit>
void MusicSequencer::forEachNote(Visit&& visit) const
{
    for (std::size_t t = 0; t < tracks_.size(); ++t) {
        const Track& track = tracks_[t];
        double at = 0; // whole notes from the start
        for (int pass = 0; pass < track.repeat; ++pass) {
            for (const Note& note : track.notes) {
                if (note.midiKey) {
                    Tone tone = track.instrument;
                    tone.frequency = tone.frequencyEnd = note.frequency();
                    tone.gate = note.wholes * wholeNoteSeconds();
                    tone.volume *= volume_;
                    visit(tone, Pcm::framesFor(at * wholeNoteSeconds()), t, note);
                }
                at += note.wholes;
            }
        }
    }
}

std::size_t MusicSequencer::frames() const
{
    std::size_t frames = Pcm::framesFor(lengthSeconds());
    // Every note is checked, not just the last, because an earlier one with a longer release may
    // fade out later. A looping song keeps its written length, as its tails wrap round to the
    // start.
    if (!loop_) {
        forEachNote([&](const Tone& tone, std::size_t start, std::size_t, const Note&) {
            frames = std::max(frames, start + Pcm::framesFor(tone.length()));
        });
    }
    return frames;
}

std::shared_ptr<const Tune> MusicSequencer::prepare() const
{
    // Tunes repeat their notes; each distinct note of a track is synthesised once.
    std::map<std::tuple<std::size_t, int, double>, std::uint32_t> made;
    std::vector<std::vector<float>> notes;
    std::vector<Tune::Placement> placements;
    forEachNote([&](const Tone& tone, std::size_t start, std::size_t track, const Note& note) {
        // The index stored is the size of notes before the push below, so exactly one push must
        // follow each insertion. C4/4 E4/4 C4/4 in one track makes two notes and three placements
        // with indices 0, 1, 0. The track is part of the key because instruments differ between
        // tracks.
        auto [found, added] = made.try_emplace({track, *note.midiKey, note.wholes}, static_cast<std::uint32_t>(notes.size()));
        if (added) {
            std::vector<float> samples(Pcm::framesFor(tone.length()), 0.0f);
            tone.addTo(samples, 0);
            // Only what sounds is kept: a note that decays to silence holds no silent tail.
            auto sounding = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return s != 0.0f; });
            // The distance from the last non-zero sample to the front is the length to keep: {0.2,
            // 0.1, 0, 0} shrinks to 2 samples, and an all-zero note to none.
            samples.resize(static_cast<std::size_t>(samples.rend() - sounding));
            samples.shrink_to_fit();
            notes.push_back(std::move(samples));
        }
        // Pan goes with the placement and is not mixed into the samples.
        placements.push_back({start, found->second, panGains(tracks_[track].pan)});
    });
    return std::make_shared<const Tune>(frames(), std::move(notes), std::move(placements));
}

Pcm MusicSequencer::render() const
{
    Pcm pcm;
    pcm.channels = 2;
    const std::shared_ptr<const Tune> tune = prepare();
    // Two samples, left and right, for each frame.
    pcm.samples.resize(2 * tune->frames());
    tune->render(0, tune->frames(), pcm.samples.data());
    return pcm;
}

} // namespace platform
