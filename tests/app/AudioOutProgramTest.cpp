// The program's recording of its sound mix (--audio-out), measured as a player's ears and a
// loudness meter would judge it.

#include "support/Program.hpp"
#include "support/TempDir.hpp"
#include "support/WavFile.hpp"
#include "platform/audio/Limiter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::Wav;

// Both kinds of frame meet here: a frame of samples is one left-right pair, a frame of the program
// lasts 0.02 s, so 44100 / 50 = 882 pairs. Dividing a position in a recording by this gives the
// program's frame: 2.5 s is frame 125 and begins at position 110250.
constexpr std::size_t kFramesPerFrame = 882; // 44100 Hz at 50 frames a second

// A first launch opens on the story panel; its close button shows the title.
const std::string kCloseStory = "0.04 click Canvas/story_full/stfBg\n";
// Must stay below kCloseStory: objects at this scope are initialised in the order they are
// defined, and this one copies the other.
const std::string kStartRun = kCloseStory + "1.0 click Canvas/title/startBt\n";

// Gives each test a folder of its own, named after the test, and turns a script into a recording.
// Most tests record twice, with and without one event, and compare the two.
class AudioOut : public ::testing::Test {
protected:
    fs::path dir = testing_support::tempDir("veskelin-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    AudioOut()
    {
        // Leftovers of an interrupted run would include saved data, and then record would no
        // longer start from a first launch.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~AudioOut() override { fs::remove_all(dir); }

    // Plays `script` headless from a first launch and returns its recording.
    Wav record(const std::string& name, const std::string& script)
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the program reads it.
        std::ofstream(dir / (name + ".txt")) << script;
        const fs::path wav = dir / (name + ".wav");
        // The name picks the data folder, the script and the recording, so each name within a test
        // must be new to get a first launch. The fixed seed is what makes two recordings
        // comparable: they should differ only where their scripts do.
        const auto r = testing_support::runProgram("--headless --seed 5 --data-dir " + (dir / name).string() + " --script " +
                                                   (dir / (name + ".txt")).string() + " --audio-out " + wav.string());
        // An ASSERT cannot be used in a function that returns a value, so a failed run is reported
        // here and the reading goes on.
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return testing_support::readWav(wav);
    }
};

// Taps every 0.46 s from the start of a run until `until` seconds, then quits.
std::string tappingRun(double until)
{
    std::ostringstream s;
    s << kStartRun;
    // The first tap comes half a second after the start click at 1.0 s. The bound is strict, so no
    // tap shares the time of the quit; for 61 the last one falls at 60.84.
    for (double t = 1.5; t < until; t += 0.46) s << t << " tap\n";
    s << until << " app quit\n";
    return s.str();
}

// The first frame (of samples) where two recordings differ; their length when they never do.
std::size_t firstDifference(const Wav& a, const Wav& b)
{
    // Only the common length is compared, so a recording that is a mere prefix of the other gives
    // the shorter length.
    const std::size_t n = std::min(a.samples.size(), b.samples.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Left and right samples alternate, so indexes 10 and 11 both belong to pair 5.
        if (a.samples[i] != b.samples[i]) return i / 2;
    }
    return n / 2;
}

// Sums the squared difference of two recordings over the pairs [from, to) on one channel, 0 for
// left and 1 for right. What both share, such as the music, cancels, which leaves the effect under
// test. A window past the end of a is cut short; b must reach as far as a does there.
double energy(const Wav& a, const Wav& b, std::size_t from, std::size_t to, int channel)
{
    double sum = 0;
    for (std::size_t i = from; i < to && 2 * i + 1 < a.samples.size(); ++i) {
        const double d = a.samples[2 * i + channel] - b.samples[2 * i + channel];
        sum += d * d;
    }
    return sum;
}

bool anyAtFullScale(const Wav& wav)
{
    for (std::int16_t s : wav.samples) {
        // Counts -32767 as well as -32768, so both polarities are held to the same limit.
        if (s >= 32767 || s <= -32767) return true;
    }
    return false;
}

} // namespace

TEST_F(AudioOut, IsStereo16BitAt44100WithAFrameOfSamplesPerFrameAndTheSameBytesEachRun)
{
    const std::string script = kStartRun + "2.0 tap\n3.0 app quit\n";
    const Wav first = record("first", script);
    EXPECT_EQ(first.rate, 44100);
    EXPECT_EQ(first.channels, 2);
    EXPECT_EQ(first.bits, 16);
    EXPECT_EQ(first.frames() % kFramesPerFrame, 0u);
    // The quit at 3.0 s should leave about 150 program frames, or 132300 pairs; the tolerance of
    // 0.05 s is two and a half program frames.
    EXPECT_NEAR(static_cast<double>(first.frames()) / 44100, 3.0, 0.05);
    // The comma operator makes the second recording before its file is read. The whole files are
    // compared, header included.
    EXPECT_EQ(testing_support::readText(dir / "first.wav"), (record("second", script), testing_support::readText(dir / "second.wav")));
}

TEST_F(AudioOut, AFileThatCannotBeWrittenStopsTheRunWithItsName)
{
    const auto r = testing_support::runProgram("--headless --seconds 0.1 --data-dir " + (dir / "data").string() +
                                               " --audio-out " + (dir / "no/such/folder/out.wav").string());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("cannot create the sound recording " + (dir / "no/such/folder/out.wav").string()), std::string::npos)
        << r.output;
}

TEST_F(AudioOut, ASoundPlayedInAFrameEntersTheMixAtThatFrame)
{
    // 2.5 s is frame 125: the sound's first samples are that frame's, behind the master bus's
    // look-ahead.
    const Wav quiet = record("quiet", kCloseStory + "4.0 app quit\n");
    const Wav flip = record("flip", kCloseStory + "2.5 call Canvas:AudioSource playOneShot flip\n4.0 app quit\n");
    // The limiter delays the whole mix by kDelay, so the difference shows up that much later than
    // the sound was mixed in; subtracting it gives the position to compare with the frame, 110250
    // to 110293 here.
    const std::size_t at = firstDifference(quiet, flip) - platform::Limiter::kDelay;
    EXPECT_EQ(at / kFramesPerFrame, 125u);
    EXPECT_LT(at % kFramesPerFrame, 44u) << "within the first millisecond of the frame";
    EXPECT_GT(energy(quiet, flip, at, at + 4410, 0), 1e6) << "and it is heard";
}

TEST_F(AudioOut, AFlipInARunIsHeardWhenTheCharacterLands)
{
    const Wav still = record("still", kStartRun + "5.0 app quit\n");
    const Wav flipped = record("flipped", kStartRun + "3.0 tap\n5.0 app quit\n");
    const std::size_t at = firstDifference(still, flipped);
    // The tap at 3.0 s is frame 150 and the upper bound, frame 200, is 4.0 s. The limiter's delay
    // is left in, as it matters little in a window this wide.
    EXPECT_GE(at, 150 * kFramesPerFrame) << "nothing changes before the tap's frame";
    EXPECT_LT(at, 200 * kFramesPerFrame) << "the landing sound follows within a second";
    EXPECT_GT(energy(still, flipped, at, at + 4410, 0), 1e6);
}

TEST_F(AudioOut, TheTitleMeasuresMinus18LufsWithHeadroomAndNoDC)
{
    const Wav wav = record("title", kCloseStory + "22.0 app quit\n");
    const auto title = testing_support::measure(wav);
    EXPECT_NEAR(title.integratedLufs, -18.0, 2.0);
    EXPECT_LE(title.truePeakDbtp, -1.0);
    EXPECT_LE(title.worstDcPerSecond, 0.002);

    // The harmony spreads a little to the sides; nothing cancels when the sides are summed.
    double mid = 0, side = 0;
    for (std::size_t i = 0; i + 1 < wav.samples.size(); i += 2) {
        const double l = wav.samples[i], r = wav.samples[i + 1];
        // The sum of the channels is what a mono speaker plays, the difference is what it loses.
        // Equal channels give a side of 0; l = 3 and r = 1 give 16 against 4, a ratio of 0.25,
        // which would be too wide here.
        mid += (l + r) * (l + r);
        side += (l - r) * (l - r);
    }
    EXPECT_GT(side, 0.0) << "stereo";
    EXPECT_LT(side / mid, 0.1) << "mono-compatible: the lead and the bass hold the centre";
}

TEST_F(AudioOut, ARunOf60SecondsMeasuresMinus18LufsWithHeadroomAndNoDC)
{
    // The run starts with the click at 1.0 s, so quitting at 61 leaves 60 s of play.
    const auto run = testing_support::measure(record("run", tappingRun(61.0)));
    EXPECT_NEAR(run.integratedLufs, -18.0, 2.0);
    EXPECT_LE(run.truePeakDbtp, -1.0);
    EXPECT_LE(run.worstDcPerSecond, 0.002);
}

TEST_F(AudioOut, SixteenEffectsAtOnceOverTheMusicNeverReachFullScale)
{
    std::string script = kStartRun;
    const char* loud[] = {"end", "explode", "owo", "pangs", "pangmus", "crack", "bugHit", "slash",
                          "fall", "boing", "getItem", "heart", "star", "bing", "pop", "flip"};
    // Each volley gives all sixteen sounds the same time, so they start together; the second
    // follows 0.3 s later, to pile onto whatever still rings from the first.
    for (double t : {3.0, 3.3}) {
        for (const char* sound : loud) script += std::to_string(t) + " call Canvas:AudioSource playOneShot " + sound + "\n";
    }
    script += "5.0 app quit\n";
    const Wav wav = record("sixteen", script);
    EXPECT_FALSE(anyAtFullScale(wav));
    // True peak also estimates the level between samples, which can exceed the largest sample, so
    // this is a stricter test than the one above.
    EXPECT_LE(testing_support::measure(wav).truePeakDbtp, -1.0);
}

TEST_F(AudioOut, APannedEffectIsHeardOnItsSide)
{
    // The pan is set in both recordings, so the blip is their only difference.
    const std::string left = kCloseStory + "1.0 set Canvas:AudioSource panStereo -1\n";
    const Wav quiet = record("quiet", left + "3.0 app quit\n");
    const Wav panned = record("panned", left + "2.0 call Canvas:AudioSource playOneShot blip\n3.0 app quit\n");
    const std::size_t at = firstDifference(quiet, panned);
    // Equal recordings would give the full length here, and the energies below would then be 0 on
    // both sides.
    ASSERT_LT(at, panned.frames());
    const double l = energy(quiet, panned, at, at + 22050, 0), r = energy(quiet, panned, at, at + 22050, 1);
    // Written as a product because the right side may be exactly 0, which a ratio could not take.
    EXPECT_GT(l, 100 * r) << "hard left: the right side hears nothing of it";

    // The same sound in the centre reaches both sides alike.
    const Wav centred = record("centred", kCloseStory + "2.0 call Canvas:AudioSource playOneShot blip\n3.0 app quit\n");
    const Wav centredQuiet = record("centredQuiet", kCloseStory + "3.0 app quit\n");
    const std::size_t c = firstDifference(centredQuiet, centred);
    EXPECT_NEAR(energy(centredQuiet, centred, c, c + 22050, 0) / energy(centredQuiet, centred, c, c + 22050, 1), 1.0, 0.05);
}

TEST_F(AudioOut, ASoundPlayedAtAPlaceIsHeardFromItsSideOfTheView)
{
    // The title's camera shows x from about -2.3 to 3.7 around 0.67.
    const Wav quiet = record("quiet", kCloseStory + "3.0 app quit\n");
    struct Case {
        const char* name;
        double x;
        double leftOverRight; // at least (or at most, when under 1)
    };
    // The outer places lie about 2.25 to either side of the middle at 0.67. The last number also
    // picks the check: above 1 it is a lower bound, below 1 an upper bound, and exactly 1 asks for
    // balance within 0.05.
    const Case cases[] = {{"left", -1.6, 3.0}, {"right", 2.9, 1 / 3.0}, {"middle", 0.67, 1.0}};
    for (const Case& c : cases) {
        // The quiet recording has no such move, so the comparison counts on the move alone leaving
        // the mix unchanged; the far case below confirms that.
        const Wav heard = record(c.name, kCloseStory + "1.0 move bgm " + std::to_string(c.x) + " 0\n" +
                                             "2.0 call bgm:AudioSource playHere blip\n3.0 app quit\n");
        const std::size_t at = firstDifference(quiet, heard);
        ASSERT_LT(at, heard.frames()) << c.name << " is heard";
        const double ratio = energy(quiet, heard, at, at + 22050, 0) / energy(quiet, heard, at, at + 22050, 1);
        if (c.leftOverRight > 1) EXPECT_GT(ratio, c.leftOverRight) << c.name;
        else if (c.leftOverRight < 1) EXPECT_LT(ratio, c.leftOverRight) << c.name;
        else EXPECT_NEAR(ratio, 1.0, 0.05) << c.name;
        EXPECT_GT(std::min(energy(quiet, heard, at, at + 22050, 0), energy(quiet, heard, at, at + 22050, 1)), 0.0)
            << c.name << ": both sides hear it";
    }
    const Wav far = record("far", kCloseStory + "1.0 move bgm -40 0\n2.0 call bgm:AudioSource playHere blip\n3.0 app quit\n");
    // Getting the full length back means that not one sample differs.
    EXPECT_EQ(firstDifference(quiet, far), far.frames()) << "far out of view, nothing is heard";
}
