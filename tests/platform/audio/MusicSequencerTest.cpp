/*
 * Parses small songs written as JSON, renders them to stereo samples and checks length, pitch,
 * silence, panning and loop tails by measuring those samples. A song can also be prepared and
 * rendered in stretches, and those must equal the samples of the full render. The malformed songs
 * check that the error text leads an author to the file, track and column at fault. The last test
 * runs the same path on the title tune from the assets folder.
 */
#include "platform/audio/MusicSequencer.hpp"

#include "platform/audio/AudioDataError.hpp"
#include "platform/audio/AudioTestSignals.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using platform::AudioDataError;
using platform::MusicSequencer;
using platform::Pcm;

namespace {

// A song at 120 BPM (a whole note is 2 s) with one square instrument and the given tracks.
MusicSequencer song(const std::string& tracks, bool loop = true, const std::string& release = "0")
{
    // The arguments are pasted into the JSON as text, so tracks must be the inside of an object
    // and release a number in JSON spelling. "song.json" is only the name that error messages
    // start with; nothing is read from disk.
    return MusicSequencer::parse(R"({"tempo": 120, "loop": )" + std::string(loop ? "true" : "false") +
                                     R"(, "instruments": {"sq": {"wave": "square", "release": )" + release +
                                     R"(}}, "tracks": {)" + tracks + "}}",
                                 "song.json");
}

} // namespace

TEST(MusicSequencer, LengthFromTempoAndNotes)
{
    // 1/4 + 1/8 + 1/8 + 1/4 + 1/2 = 1.25 wholes = 2.5 s at 120 BPM.
    MusicSequencer m = song(R"("melody": {"instrument": "sq", "notes": "C4/4 E4/8 G4/8 r/4 C5/2"})");
    EXPECT_DOUBLE_EQ(m.lengthSeconds(), 2.5);
    EXPECT_EQ(m.render().frames(), Pcm::framesFor(2.5));

    // Dotted notes, bar lines, note lines and repeats; every track lasts one whole note x 2.
    MusicSequencer n = song(R"("a": {"instrument": "sq", "notes": ["C4/4. D4/8 | E4/2", "C4/1"]},
                               "b": {"instrument": "sq", "notes": "C2/8 C2/8 r/4", "repeat": 4})");
    // Track a holds 3/8 + 1/8 + 1/2 and then a whole note, which makes 2 wholes. Track b holds 1/8
    // + 1/8 + 1/4, half a whole, and 4 repeats of it also make 2. At 2 s each that is 4 s, and the
    // bar line adds no time.
    EXPECT_DOUBLE_EQ(n.lengthSeconds(), 4.0);
    EXPECT_EQ(n.render().frames(), Pcm::framesFor(4.0));

    // A song that does not loop rings out for the release.
    MusicSequencer once = song(R"("a": {"instrument": "sq", "notes": "C4/4"})", false, "0.25");
    EXPECT_EQ(once.render().frames(), Pcm::framesFor(0.5 + 0.25));
}

TEST(MusicSequencer, RestsAreSilentAndNotesSound)
{
    Pcm pcm = song(R"("a": {"instrument": "sq", "notes": "A4/4 r/4 A4/4 r/4"})").render();
    ASSERT_EQ(pcm.channels, 2);
    const auto s = audiotest::channel(pcm.samples, 2, 0);
    EXPECT_EQ(s, audiotest::channel(pcm.samples, 2, 1)) << "a track in the centre sounds alike on both sides";
    // A quarter note at 120 BPM lasts 0.5 s, or 22050 frames, so the song falls into four equal
    // windows: note, rest, note, rest.
    const std::size_t quarter = Pcm::framesFor(0.5);
    EXPECT_GT(audiotest::peak(s, 0, quarter), 0.9f);
    // Exactly zero is required because the instrument has a release of 0, so nothing of the note
    // may reach into the rest.
    EXPECT_EQ(audiotest::peak(s, quarter, 2 * quarter), 0.0f);
    // 440 Hz for half a second gives 220 periods; one crossing more or less may fall on the edge
    // of the window.
    EXPECT_NEAR(audiotest::risingCrossings(s, 2 * quarter, 3 * quarter), 220, 1) << "A4 for half a second";
    EXPECT_EQ(audiotest::peak(s, 3 * quarter, 4 * quarter), 0.0f);
}

TEST(MusicSequencer, LoopTailsWrapToTheStart)
{
    // The last note's release runs past the end and continues at the start, over the rest.
    Pcm pcm = song(R"("a": {"instrument": "sq", "notes": "r/4 A4/4"})", true, "0.1").render();
    // A looping song keeps its written length of 1 s. The release of 0.1 s is folded back to the
    // start instead of being appended as it is for a song that plays once.
    EXPECT_EQ(pcm.frames(), Pcm::framesFor(1.0));
    const auto left = audiotest::channel(pcm.samples, 2, 0);
    // 2205 frames are 50 ms, half of the release, so the wrapped tail must still be clearly
    // audible here although the song opens with a rest.
    EXPECT_GT(audiotest::peak(left, 0, 2205), 0.2f);
    // Once the tail has run out, the rest must be truly silent until A4 begins at 0.5 s. The extra
    // frame leaves room for rounding at the tail's end.
    EXPECT_EQ(audiotest::peak(left, Pcm::framesFor(0.1) + 1, Pcm::framesFor(0.5)), 0.0f);
}

TEST(MusicSequencer, AnyStretchOfTheTuneIsThatStretchOfTheWholeSong)
{
    // Tails of 2.5 s on a song of 1 s lap it twice over; a drum beat repeats the same notes.
    const MusicSequencer m = song(R"("a": {"instrument": "sq", "notes": "C4/8 E4/8 r/4 G4/8 C5/8 r/8 A4/8"},
                                     "b": {"instrument": "sq", "notes": "C2/16 r/16", "repeat": 8, "pan": 0.4})",
                                  true, "2.5");
    // Both tracks last one whole note, since eight repeats of 1/16 + 1/16 add up to the same
    // length as track a. A looping song is refused when its tracks differ in length.
    const Pcm whole = m.render();
    const auto tune = m.prepare();
    ASSERT_EQ(tune->frames(), whole.frames());
    // The block sizes put the cuts in different places: after every single frame, at a prime
    // number of frames that lines up with no note, and at larger blocks that may span several
    // notes.
    for (std::size_t block : {1u, 997u, 4096u, 5000u}) {
        std::vector<float> stretched;
        std::vector<float> out(2 * block);
        for (std::size_t at = 0; at < tune->frames(); at += block) {
            // The last block is cut short so that it does not ask for frames past the end. With
            // 88200 frames and blocks of 5000, it holds the 3200 that remain.
            const std::size_t count = std::min(block, tune->frames() - at);
            // Rendering writes interleaved left and right samples, hence two floats per frame. The
            // buffer is reused without being cleared, so each call has to overwrite what the
            // previous one left rather than add to it.
            tune->render(at, count, out.data());
            stretched.insert(stretched.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(2 * count));
        }
        // The floats are compared for exact equality, so a stretch may not differ from the whole
        // song even by a rounding error at a block boundary.
        EXPECT_EQ(stretched, whole.samples) << "in blocks of " << block;
    }
    EXPECT_GT(audiotest::peak(whole.samples, 0, 2205), 0.1f) << "the tails sound at the start";
}

TEST(MusicSequencer, TracksArePannedByTheirPan)
{
    // Track b holds just a rest and adds no sound wherever it is panned. It lasts a quarter like
    // track a because this song loops.
    Pcm pcm = song(R"("a": {"instrument": "sq", "notes": "A4/4", "pan": -1}, "b": {"instrument": "sq", "notes": "r/4", "pan": 0.3})").render();
    const auto left = audiotest::channel(pcm.samples, 2, 0), right = audiotest::channel(pcm.samples, 2, 1);
    EXPECT_GT(audiotest::rms(left, 0, left.size()), 0.9f) << "constant power: louder on its own side";
    EXPECT_EQ(audiotest::peak(right, 0, right.size()), 0.0f);
    // A pan of 2 is refused while the song is parsed; nothing is rendered here.
    EXPECT_THROW(song(R"("a": {"instrument": "sq", "notes": "A4/4", "pan": 2})"), AudioDataError);
}

TEST(MusicSequencer, BadNoteTextNamesTrackAndColumn)
{
    struct Case {
        const char* notes;
        const char* expected;
    };
    // Columns count from 1 and point at the start of the faulty note. In "C4/4 H4/4" five
    // characters come before it, so the column is 6; the second blank in "C4/4  C#10/8" moves it
    // to 7. In an array the message also gives the line, counted from 1, and the column starts
    // afresh there. Note letters must be capitals, so "c4/4" is an error while the rest is a small
    // r.
    const Case cases[] = {
        {R"("C4/4 H4/4")", R"(track "lead": note text column 6: expected a note letter A-G or r in "H4/4")"},
        {R"("C4/4 E4")", R"(column 6: missing /length in "E4")"},
        {R"("C4/0")", R"(column 1: expected a length 1-64 after / in "C4/0")"},
        {R"("C4/4  C#10/8")", R"(column 7: expected one octave digit 0-9 in "C#10/8")"},
        {R"("r/4x")", R"(expected a length 1-64 after /)"},
        {R"(["C4/4", "C4/4 c4/4"])", R"(track "lead", notes line 2: note text column 6)"},
        {R"(42)", R"(track "lead": "notes" must be note text or an array of note texts)"},
    };
    for (const Case& c : cases) {
        try {
            song(std::string(R"("lead": {"instrument": "sq", "notes": )") + c.notes + "}");
            // Reached only if parsing succeeded. It records the failure without leaving the test,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.notes;
        } catch (const AudioDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << "message: " << e.what() << "\nexpected to contain: " << c.expected;
            // Searching backwards from position 0 can match only at position 0, so this checks
            // that the message begins with the file name.
            EXPECT_EQ(std::string(e.what()).rfind("song.json: ", 0), 0u) << e.what();
        }
    }
}

TEST(MusicSequencer, BadSongData)
{
    struct Case {
        const char* json;
        const char* expected;
    };
    // A quarter note counts as one beat, so C4/4 against C4/2 is reported as 1 beat against 2, and
    // the shorter track is the one named. A lone bar line is valid text but holds no notes. The
    // last song breaks off after a comma, with its outer object left open.
    const Case cases[] = {
        {R"({"tempo": 0, "instruments": {"a": {"wave": "sine"}}, "tracks": {"t": {"instrument": "a", "notes": "C4/4"}}})",
         R"(song.json: "tempo" must be greater than 0)"},
        {R"({"tempo": 90, "instruments": {"a": {"wave": "pulse"}}, "tracks": {"t": {"instrument": "a", "notes": "C4/4"}}})",
         R"(song.json: instrument "a": unknown waveform "pulse")"},
        {R"({"tempo": 90, "instruments": {"a": {"wave": "sine"}}, "tracks": {"t": {"instrument": "b", "notes": "C4/4"}}})",
         R"(track "t": no instrument named "b")"},
        {R"({"tempo": 90, "instruments": {"a": {"wave": "sine"}},
             "tracks": {"t": {"instrument": "a", "notes": "C4/4"}, "u": {"instrument": "a", "notes": "C4/2"}}})",
         R"(track "t" lasts 1 beats but the song lasts 2 beats)"},
        {R"({"tempo": 90, "instruments": {"a": {"wave": "sine"}}, "tracks": {"t": {"instrument": "a", "notes": "C4/4", "repeat": 1.5}}})",
         R"(track "t": "repeat" must be a whole number)"},
        {R"({"tempo": 90, "instruments": {"a": {"wave": "sine"}}, "tracks": {"t": {"instrument": "a", "notes": " | "}}})",
         R"(track "t": "notes" holds no notes)"},
        {R"({"tempo": 90, "instruments": [], "tracks": {}})", R"("instruments" must be an object)"},
        {R"({"tempo": 90, "instruments": {"a": {"wave": "sine"}}, "tracks": {"t": {"instrument": "a", "notes": "C4/4"}},)",
         R"(song.json: malformed JSON)"},
    };
    for (const Case& c : cases) {
        try {
            MusicSequencer::parse(c.json, "song.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const AudioDataError& e) {
            // The expected text may be just part of the message, which lets a case leave out the
            // words it does not care about.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << "message: " << e.what() << "\nexpected to contain: " << c.expected;
        }
    }
    // Tracks of different lengths are fine when the song does not loop.
    EXPECT_NO_THROW(MusicSequencer::parse(
        R"({"tempo": 90, "loop": false, "instruments": {"a": {"wave": "sine"}},
            "tracks": {"t": {"instrument": "a", "notes": "C4/4"}, "u": {"instrument": "a", "notes": "C4/2"}}})",
        "song.json"));
}

TEST(MusicSequencer, ShippedTitleTuneLoops)
{
    MusicSequencer title = MusicSequencer::load(std::string(VESKELIN_SOURCE_ASSETS) + "/music/title.json");
    EXPECT_TRUE(title.loops());
    Pcm pcm = title.render();
    EXPECT_EQ(pcm.frames(), Pcm::framesFor(title.lengthSeconds()));
    EXPECT_GT(audiotest::peak(pcm.samples, 0, pcm.frames()), 0.2f);
    // Samples of both channels lie interleaved, so samples.size() is twice the frame count and
    // this window covers the whole tune on both sides.
    EXPECT_LT(audiotest::peak(pcm.samples, 0, pcm.samples.size()), 1.0f) << "the tune has headroom of its own";
    const auto left = audiotest::channel(pcm.samples, 2, 0);
    // On repeat the first sample follows directly after the last, so a large difference between
    // the two would be heard as a click each time round.
    EXPECT_LT(std::fabs(left.back() - left.front()), 0.05f) << "the loop joins without a click";
    EXPECT_NE(left, audiotest::channel(pcm.samples, 2, 1)) << "the harmony is spread";
    // The prepared tune must take less than a third of the memory of its rendered samples, which
    // rules out an implementation that simply renders everything in advance.
    EXPECT_LT(title.prepare()->bytes(), pcm.samples.size() * sizeof(float) / 3) << "a tune is never held whole";
}
