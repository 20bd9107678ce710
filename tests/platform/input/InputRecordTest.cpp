/*
 * Checks that a recorded input session can be played back frame for frame, and that bad files are
 * turned down with a useful message. Events go into a live Input, each sample stamps them with a
 * frame number, and a second Input reads the file and must show the same state at the same frames.
 * The remaining tests pin the file format, the errors for malformed lines, and what live input may
 * still do while a replay runs.
 */
#include "platform/input/Input.hpp"

#include "platform/input/SdlEvents.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;
using namespace sdl_events;

namespace {

std::filesystem::path tempFile(const std::string& name)
{
    return testing_support::tempDir("veskelin_input_" + name);
}

// Everything the game can read in one frame, as text so a mismatch is readable.
std::string frameState(const Input& input)
{
    std::ostringstream s;
    for (const char* b : {"Fire1", "Fire2", "back", "menu", "Fire3", "Fire4"}) {
        // Three digits per button: held, went down, went up. A fresh press of Fire1 reads
        // "Fire1:110", and the frame of its release "Fire1:001".
        s << b << ':' << input.getButton(b) << input.getButtonDown(b) << input.getButtonUp(b) << ' ';
    }
    s << "H" << input.getAxis("Horizontal") << " V" << input.getAxis("Vertical");
    s << " P" << input.pointerPosition().x << ',' << input.pointerPosition().y;
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& t = input.touch(i);
        // The phase is printed as its number, so a touch that ends a frame late shows up in the
        // comparison even when its position is right.
        s << " T" << t.fingerId << '/' << static_cast<int>(t.phase) << '@' << t.position.x << ',' << t.position.y
          << 'd' << t.delta.x << ',' << t.delta.y;
    }
    s << " Q" << input.quitRequested();
    return s.str();
}

// A session of live events by frame, bursts and hot-unplugging included.
std::map<int, std::vector<SDL_Event>> session()
{
    // Keys are the frames before whose sample the events are sent; frames without an entry, such
    // as 7 and 10, get none. The Start button of frame 6 and the stick of frame 5 are still held
    // when the pad is removed in frame 8, so the replay has to reproduce that release too.
    return {
        {1, {key(SDL_SCANCODE_SPACE, true), key(SDL_SCANCODE_SPACE, false)}},
        {2, {mouseMotion(300, 200), mouseButton(true, 300, 200)}},
        {3, {mouseMotion(320, 210), key(SDL_SCANCODE_RIGHT, true)}},
        {4, {mouseButton(false, 320, 210), finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f)}},
        {5, {finger(SDL_FINGERMOTION, 4, 0.6f, 0.5f), padAxis(SDL_CONTROLLER_AXIS_LEFTY, -20000)}},
        {6, {finger(SDL_FINGERUP, 4, 0.6f, 0.5f), padButton(SDL_CONTROLLER_BUTTON_START, true)}},
        {8, {padRemoved(), key(SDL_SCANCODE_RIGHT, false), window(SDL_WINDOWEVENT_FOCUS_LOST)}},
        {9, {key(SDL_SCANCODE_ESCAPE, true), key(SDL_SCANCODE_ESCAPE, false), key(SDL_SCANCODE_RETURN, true)}},
        {11, {key(SDL_SCANCODE_RETURN, false), window(SDL_WINDOWEVENT_FOCUS_GAINED)}},
    };
}

// The last event is sent at frame 11, so the run ends with quiet frames in which the replay has
// time to finish.
constexpr int kFrames = 14;

TEST(InputRecording, ReplayReproducesEveryFrame)
{
    const auto file = tempFile("session.jsonl");
    const auto events = session();

    std::vector<std::string> recorded;
    std::vector<bool> recordedFocus;
    {
        Input live;
        live.onFocus([&](bool f) { recordedFocus.push_back(f); });
        live.startRecording(file);
        // Scripted input is queued before the first sample. The replaying Input never gets this
        // call, so the tap must reach it through the file.
        live.scriptTap({50, 60});
        for (int frame = 1; frame <= kFrames; ++frame) {
            if (auto it = events.find(frame); it != events.end()) {
                for (const SDL_Event& e : it->second) live.handleEvent(e);
            }
            live.sample(frame);
            recorded.push_back(frameState(live));
        }
        live.stopRecording();
    }

    Input replayed;
    std::vector<bool> replayedFocus;
    replayed.onFocus([&](bool f) { replayedFocus.push_back(f); });
    replayed.startReplay(file);
    ASSERT_TRUE(replayed.replaying());
    for (int frame = 1; frame <= kFrames; ++frame) {
        // Were they let through, LeftCtrl would show as Fire3 and the motion would move the
        // pointer to 1,1. The check on replaying() is needed because live events count again once
        // the replay is over, and these would then spoil the remaining frames.
        if (replayed.replaying()) { // live input during a replay is ignored
            replayed.handleEvent(key(SDL_SCANCODE_LCTRL, true));
            replayed.handleEvent(mouseMotion(1, 1));
        }
        replayed.sample(frame);
        // Frames count from 1 and the vector from 0: frame 1 is compared with recorded[0].
        EXPECT_EQ(frameState(replayed), recorded[static_cast<std::size_t>(frame - 1)]) << "frame " << frame;
    }
    EXPECT_EQ(replayedFocus, recordedFocus);
    // Guards against both lists being empty, which would also compare equal.
    EXPECT_EQ(recordedFocus, (std::vector<bool>{false, true}));
    EXPECT_FALSE(replayed.replaying()) << "the replay ends with its last event";

    replayed.handleEvent(key(SDL_SCANCODE_LCTRL, true));
    replayed.sample(kFrames + 1);
    EXPECT_TRUE(replayed.getButtonDown("Fire3")) << "live input resumes after the replay";
}

TEST(InputRecording, QuitGetsThroughDuringReplay)
{
    const auto file = tempFile("quit.jsonl");
    {
        Input live;
        live.startRecording(file);
        live.injectButton("Fire2", true);
        live.sample(1);
        live.injectButton("Fire2", false);
        // The release is written at frame 50, so the replay still has an event to come when the
        // quit arrives at frame 1. Leaving the scope destroys the recorder before its file is
        // read.
        live.sample(50);
    }
    Input replayed;
    replayed.startReplay(file);
    // A quit is the exception to ignoring live events. The next sample shows it together with the
    // recorded Fire2 press.
    replayed.handleEvent(quit());
    replayed.sample(1);
    EXPECT_TRUE(replayed.quitRequested());
    EXPECT_TRUE(replayed.getButtonDown("Fire2"));
}

TEST(InputRecording, FirstLineCarriesTheVersion)
{
    const auto file = tempFile("header.jsonl");
    {
        Input live;
        live.startRecording(file);
        // No finger id is given, so the default -1 lands in the file. The line is compared as
        // exact text, which fixes the order of the fields and the form of the numbers: 2 is
        // written as 2.0.
        live.injectTouch(TouchAction::Down, {1.5f, 2});
        live.sample(3);
    }
    std::ifstream in(file);
    std::string header, event;
    std::getline(in, header);
    std::getline(in, event);
    EXPECT_EQ(header, R"({"format":"veskelin-input","version":1})");
    EXPECT_EQ(event, R"({"action":"down","finger":-1,"frame":3,"type":"touch","x":1.5,"y":2.0})");
}

TEST(InputRecording, MalformedReplayNamesTheLine)
{
    const std::string header = R"({"format":"veskelin-input","version":1})";
    const std::string good = R"({"frame":2,"type":"button","name":"Fire1","down":true})";
    struct Case {
        const char* what;
        std::string text;
        int line;
        const char* mentions;
    };
    const Case cases[] = {
        {"empty file", "", 1, "version header"},
        {"no header", good + "\n", 1, "not an input recording"},
        {"newer version", R"({"format":"veskelin-input","version":2})" "\n", 1, "version 2"},
        {"unknown control", header + "\n" + R"({"frame":1,"type":"control","control":"pad_south","device":3,"down":true})" "\n",
         2, "pad_south"},
        {"broken JSON", header + "\n" + good + "\n{\"frame\":3,\n", 3, "parse"},
        {"unknown type", header + "\n" + R"({"frame":1,"type":"wiggle"})" "\n", 2, "wiggle"},
        {"unknown button", header + "\n" + R"({"frame":1,"type":"button","name":"Fire9","down":true})" "\n", 2,
         "Fire9"},
        {"missing field", header + "\n" + R"({"frame":1,"type":"touch","action":"up","finger":1,"x":0})" "\n", 2,
         "\"y\""},
        {"no frame", header + "\n" + R"({"type":"app","event":"quit"})" "\n", 2, "frame"},
        {"frame goes back", header + "\n" + good + "\n\n" + R"({"frame":1,"type":"app","event":"quit"})" "\n", 4,
         "frame 1 comes after frame 2"},
    };
    for (const Case& c : cases) {
        const auto file = tempFile("bad.jsonl");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // startReplay opens the file. Opening also empties it, which lets all cases share one
        // name.
        std::ofstream(file) << c.text;
        Input input;
        try {
            input.startReplay(file);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::runtime_error& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(file.string() + ":" + std::to_string(c.line) + ":"), std::string::npos)
                << c.what << ": " << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << c.what << ": " << message;
        }
        // A failed start must not leave the Input in replay, where it would ignore live events.
        EXPECT_FALSE(input.replaying()) << c.what;
    }
}

TEST(InputRecording, UnwritableFileIsAClearError)
{
    Input input;
    const auto file = tempFile("missing_dir") / "rec.jsonl";
    try {
        input.startRecording(file);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    // The failed start leaves no recording open.
    EXPECT_FALSE(input.recording());
}

} // namespace
