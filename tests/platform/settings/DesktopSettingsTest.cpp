/*
 * Checks that DesktopSettings reads its file, falls back to defaults for bad values and passes
 * changes on to the world, the input bindings and the window. Tests either change settings and
 * open a second instance on the same folder, or write the file first through stored() and then
 * open it. The input system must be in the world before a DesktopSettings is made, and the
 * fixture's constructor sees to that.
 */
#include "platform/settings/DesktopSettings.hpp"

#include "platform/input/InputSystem.hpp"
#include "platform/store/Store.hpp"
#include "support/TempDir.hpp"
#include "support/TestWorld.hpp"

#include <SDL2/SDL.h>

using namespace platform;

namespace {

class DesktopSettingsTest : public testing_support::WorldTest {
protected:
    std::filesystem::path dir = testing_support::tempDir("veskelin-desktop-settings");
    InputSystem input{world};
    // The log is shared and not cleared here, so logLines() counts from this mark and ignores what
    // earlier tests wrote.
    std::size_t logStart = log().lines().size();

    DesktopSettingsTest()
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        world.addSubsystem(input);
    }
    ~DesktopSettingsTest() override
    {
        world.removeSubsystem(input);
        std::filesystem::remove_all(dir);
    }
    // Writes the file as another launch (or a hand edit) left it.
    void stored(const std::function<void(Store&)>& write)
    {
        Store file(dir / DesktopSettings::kFileName);
        file.load();
        write(file);
        file.flush();
    }
    std::size_t logLines(const std::string& part) const
    {
        std::size_t n = 0;
        const auto& lines = log().lines();
        for (std::size_t i = logStart; i < lines.size(); ++i) n += lines[i].find(part) != std::string::npos ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(DesktopSettingsTest, DefaultsThenChangesThatReachTheFileAndTheEngineAtOnce)
{
    {
        DesktopSettings s(world, dir);
        EXPECT_EQ(s.language(), "");
        EXPECT_FALSE(s.fullscreen());
        EXPECT_EQ(s.scaleMode(), "fit");
        EXPECT_TRUE(s.pauseOnFocusLoss());
        EXPECT_FALSE(s.reducedFlashing());
        EXPECT_EQ(s.assistSpeed(), 100);
        EXPECT_FALSE(s.assisted());
        // The setting is a percentage: 50 becomes a speed factor of 0.5 in the world's time, with
        // no frame in between.
        s.setAssistSpeed(50);
        EXPECT_FLOAT_EQ(world.time().speedFactor(), 0.5f);
        s.setAssistSpeed(60);
        EXPECT_EQ(s.assistSpeed(), 50) << "not one of the choices";
        s.setPauseOnFocusLoss(false);
        // A false result means that the key was accepted, as the next line shows by finding J in
        // front.
        ASSERT_FALSE(s.rebind(Button::Fire1, {ControlDevice::Key, SDL_SCANCODE_J}));
        EXPECT_EQ(input.input().bindings().controls(Button::Fire1, ControlDevice::Key).front().code, SDL_SCANCODE_J);
    }
    // The first instance is gone, so whatever this one knows came from the file.
    DesktopSettings again(world, dir);
    EXPECT_EQ(again.assistSpeed(), 50);
    EXPECT_TRUE(again.assisted());
    EXPECT_FALSE(again.pauseOnFocusLoss());
    EXPECT_EQ(again.bindings().controls(Button::Fire1, ControlDevice::Key).front().code, SDL_SCANCODE_J);
    again.resetBindings();
    EXPECT_EQ(again.bindings(), Bindings());
}

TEST_F(DesktopSettingsTest, ABadStoredValueReadsAsItsDefaultWithOneLogLine)
{
    // Each entry is wrong in its own way: 42 is not an offered speed, fr is a text but not an
    // accepted language, and the others have the wrong type or an unusable list. Control lists are
    // stored as JSON inside a string.
    stored([](Store& f) {
        f.setInt("assistSpeed", 42);
        f.setString("fullscreen", "yes");
        f.setFloat("reducedFlashing", 1);
        f.setString("language", "fr");
        f.setString("keys.back", R"(["NoSuchKey"])");
        // An empty list would leave the button without a pad control if it were accepted.
        f.setString("pad.Fire2", "[]");
        f.setInt("scaleMode", 3);
    });
    DesktopSettings s(world, dir);
    EXPECT_EQ(s.assistSpeed(), 100);
    EXPECT_FALSE(s.fullscreen());
    EXPECT_FALSE(s.reducedFlashing());
    EXPECT_EQ(s.language(), "");
    EXPECT_EQ(s.scaleMode(), "fit");
    EXPECT_EQ(s.bindings(), Bindings()) << "bad lists keep the defaults, confirm stays bound";
    for (const char* key : {"\"assistSpeed\"", "\"fullscreen\"", "\"reducedFlashing\"", "\"language\"", "\"keys.back\"",
                            "\"pad.Fire2\"", "\"scaleMode\""}) {
        // The quotes are part of the search, so a key is not counted when its name merely occurs
        // inside another word.
        EXPECT_EQ(logLines(key), 1u) << key;
    }
    EXPECT_EQ(s.scaleMode(), "fit");
    EXPECT_EQ(logLines("\"scaleMode\""), 1u) << "reading again logs nothing more";
}

TEST_F(DesktopSettingsTest, TheFileIsItsOwnAndTheFullscreenButtonGoesThroughTheWindow)
{
    DesktopSettings s(world, dir);
    world.addSubsystem(s);
    std::vector<bool> window;
    // Records each call in place of a real window, so the test sees both the value and the number
    // of calls.
    s.setFullscreenApplier([&window](bool on) { window.push_back(on); }, false);
    input.input().handleEvent([] {
        // Zero-initialised, so fields that are not set below hold no stray data.
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        return e;
    }());
    // The key press is acted on during a frame, which is why the settings were added as a
    // subsystem.
    world.frame(0.02);
    EXPECT_TRUE(s.fullscreen());
    EXPECT_EQ(window, std::vector<bool>{true});
    EXPECT_TRUE(std::filesystem::exists(dir / DesktopSettings::kFileName));
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json")) << "the progress file is not touched";
    world.removeSubsystem(s);
}
