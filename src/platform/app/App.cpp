/*
 * Builds the program from its options, runs it either headless in fixed steps or in a window in
 * real time, and then writes what the run was asked to leave behind. start reads the script, setUp
 * creates the world, services, subsystems and content in dependency order and loads the first
 * scene last, and one of two loops calls World::frame until the time is up or a quit is requested.
 * The script runner drives the same input objects as a player would, through tap, key, pad, click
 * and appEvent. Parts owns everything that setUp creates, while the world is handed plain pointers
 * and references into it.
 */
#include "platform/app/App.hpp"

#include "platform/app/AssetsLocation.hpp"
#include "platform/app/FramePacer.hpp"
#include "platform/app/PointerPicks.hpp"
#include "platform/app/Script.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioLoader.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/anim/AnimationSetLoader.hpp"
#include "platform/content/SceneLoader.hpp"
#include "platform/content/StateDump.hpp"
#include "platform/core/AppInfo.hpp"
#include "platform/core/ContentError.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/PadMappings.hpp"
#include "platform/input/VirtualPad.hpp"
#include "platform/physics2d/Physics2D.hpp"
#include "platform/physics3d/Physics3D.hpp"
#include "platform/render/ImageScale.hpp"
#include "platform/render/PngWriterThread.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/SpriteAsset.hpp"
#include "platform/render/SpriteLoader.hpp"
#include "platform/services/DesktopAddressOpener.hpp"
#include "platform/services/LocalAds.hpp"
#include "platform/services/LocalAnalytics.hpp"
#include "platform/services/LocalGameServices.hpp"
#include "platform/services/LocalRemoteConfig.hpp"
#include "platform/services/LocalSharing.hpp"
#include "platform/services/Locale.hpp"
#include "platform/services/ServicesConfig.hpp"
#include "platform/settings/DesktopSettings.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/TextHolder.hpp"
#include "platform/ui/UiSystem.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>

namespace platform {

namespace {
// Seconds per headless frame, 50 frames to a second. Being fixed, it keeps the simulated time of a
// run independent of the machine's speed; the default 10 seconds are 500 frames.
constexpr double headlessFrame = 0.02;
// A scripted run goes on this long after its last command, so that a final
// tap or click completes and its effects show.
constexpr double scriptTail = 0.1;
// Used when there is neither a requested length nor a script to take one from.
constexpr double defaultHeadlessSeconds = 10;
// The player's choice of how the view is scaled to the window (the settings
// menu's "scaleMode", "crisp" or "fit"); --scale overrides it.
ScaleMode scaleModeSetting(const DesktopSettings& settings)
{
    // A stored name that is not a known mode falls back to Fit.
    return scaleModeNamed(settings.scaleMode()).value_or(ScaleMode::Fit);
}

// Gives a windowed launch without a chosen seed a different random sequence from the last one.
std::uint64_t clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void writeJson(const std::filesystem::path& file, const nlohmann::ordered_json& value)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << value.dump(2) << '\n';
    // One check after writing also covers a file that could not be opened, since the stream stays
    // failed from then on.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}
} // namespace

// Everything the program runs on, in construction order: the world first, so
// that it outlives every subsystem.
struct App::Parts {
    // Members are destroyed in reverse order, so this order is part of the design: a member that
    // holds a reference to the world must stay below it.
    World world;
    ClassRegistry classes;
    std::unique_ptr<SceneLoader> loader;
    std::unique_ptr<LocalAnalytics> analytics;
    std::unique_ptr<LocalGameServices> gameServices;
    // Holds the desktop opener too, which derives from the recording one, so the dump can list
    // opened pages in either mode.
    std::unique_ptr<RecordingAddressOpener> addresses;
    std::unique_ptr<LocalAds> ads;
    std::unique_ptr<LocalRemoteConfig> remoteConfig;
    std::unique_ptr<LocalSharing> sharing;
    // Declared before the UI and the picks because both are constructed with a reference to it.
    InputSystem input{world};
    UiSystem ui{world, input};
    PointerPicks picks{world, input};
    Localization localization{world};
    Physics2D physics2d{world};
    Physics3D physics3d{world};
    std::unique_ptr<RenderSystem> render;
    std::unique_ptr<AudioSystem> audio;
    PngWriterThread screenshots;
    std::unique_ptr<DesktopSettings> desktop;
    std::unique_ptr<VirtualPad> pad;
    // Buttons pressed since the last releasePadButtons, and those that its next call lets go.
    std::vector<Control> padHeld, padToRelease;
};

App::App(AppOptions options) : options_(std::move(options)) {}
App::~App() = default;

void App::setUp()
{
    if (options_.dataDir.empty()) options_.dataDir = defaultDataDir();
    if (options_.assetsDir.empty()) {
        // The search runs only when no folder was given; failing to find one ends the run with the
        // message listing what is missing.
        const AssetsSearch assets = findAssets();
        if (!assets.found) throw std::runtime_error(assets.missingMessage());
        options_.assetsDir = *assets.found;
    }
    // Must exist before the log, the store and the services below open files in it.
    std::filesystem::create_directories(options_.dataDir);
    log().setTerminalLevel(options_.verbose ? LogLevel::Info : LogLevel::Warning);
    log().openFile(options_.dataDir / "veskelin.log",
                   "veskelin " + applicationVersion() + ": assets " + options_.assetsDir.string() + ", data " + options_.dataDir.string());
    // The language is handed on through the environment, so this has to happen before
    // systemLanguage() is asked further down.
    if (!options_.lang.empty()) setenv("VESKELIN_LANG", options_.lang.c_str(), 1);

    parts_ = std::make_unique<Parts>();
    World& world = parts_->world;
    world.makeCurrent();
    // A given seed wins. Without one, a headless run uses 1, so that repeated runs draw the same
    // random numbers.
    world.random().setSeed(options_.seed.value_or(options_.headless ? 1 : clockSeed()));

    // The store is loaded and handed over before the services and settings that are given this
    // world are built.
    auto store = std::make_unique<Store>(options_.dataDir / "settings.json");
    store->load();
    world.setStore(std::move(store));
    parts_->analytics = std::make_unique<LocalAnalytics>(options_.dataDir);
    world.services().analytics = parts_->analytics.get();
    parts_->gameServices = std::make_unique<LocalGameServices>(world, options_.dataDir);
    parts_->gameServices->loadCatalogue(options_.assetsDir / "gameservices.json");
    world.services().gameServices = parts_->gameServices.get();
    // A headless run only records the pages it would open.
    parts_->addresses = options_.headless ? std::make_unique<RecordingAddressOpener>()
                                          : std::make_unique<DesktopAddressOpener>();
    world.services().addressOpener = parts_->addresses.get();
    const ServicesConfig config = ServicesConfig::load(options_.dataDir);
    parts_->ads = std::make_unique<LocalAds>(world);
    parts_->ads->setPrimaryFill(config.rewardVideo);
    parts_->ads->setSecondaryFill(config.adPlacements);
    parts_->ads->setVideoSeconds(config.videoSeconds);
    // One object serves both kinds of advert, so its event list shows them in a single sequence.
    world.services().rewardVideo = parts_->ads.get();
    world.services().adPlacements = parts_->ads.get();
    parts_->remoteConfig = std::make_unique<LocalRemoteConfig>(world, config.remoteConfig, options_.dataDir);
    world.services().remoteConfig = parts_->remoteConfig.get();

    // Input first: the UI reads the frame's sampled input.
    world.addSubsystem(parts_->input);
    world.addSubsystem(parts_->ui);
    world.addSubsystem(parts_->picks);
    parts_->desktop = std::make_unique<DesktopSettings>(world, options_.dataDir);
    world.addSubsystem(*parts_->desktop);
    // The language chosen in the settings menu, unless --lang names one for this launch.
    if (options_.lang.empty() && !parts_->desktop->language().empty()) {
        setenv("VESKELIN_LANG", parts_->desktop->language().c_str(), 1);
    }
    world.addSubsystem(*parts_->gameServices);
    world.addSubsystem(*parts_->ads);
    world.addSubsystem(*parts_->remoteConfig);
    world.addSubsystem(parts_->localization);
    world.addSubsystem(parts_->physics2d);
    world.addSubsystem(parts_->physics3d);
    parts_->render = std::make_unique<RenderSystem>(world);
    Renderer::Options view;
    view.headless = options_.headless;
    view.fullscreen = options_.fullscreen;
    if (options_.windowSize) {
        view.width = options_.windowSize->width;
        view.height = options_.windowSize->height;
    }
    // --scale wins over the saved setting, which is why the desktop settings are created before
    // the renderer opens.
    view.scaleMode = options_.scaleMode.value_or(scaleModeSetting(*parts_->desktop));
    parts_->render->open(view);
    world.addSubsystem(*parts_->render);
    if (!options_.headless) {
        Renderer& renderer = parts_->render->renderer();
        parts_->desktop->setFullscreenApplier([&renderer](bool on) {
            // The renderer is switched by toggling, so the comparison keeps a request for the mode
            // already shown from undoing it.
            if (renderer.fullscreen() != on) renderer.toggleFullscreen();
        }, !options_.fullscreen);
    }
    // Needs the render system, so it comes after that has been created and opened.
    parts_->sharing = std::make_unique<LocalSharing>(*parts_->render, options_.dataDir);
    world.services().sharing = parts_->sharing.get();
    AudioEngine::Options sound;
    sound.headless = options_.headless;
    sound.record = options_.audioOut;
    parts_->audio = std::make_unique<AudioSystem>(world, sound);

    // Sprites come first: the window icon and the animation sets both look them up by name, and a
    // set naming a sprite that is not loaded is an error.
    loadSprites(world, options_.assetsDir / "sprites");
    if (auto icon = world.resources().find<SpriteAsset>(options_.iconSprite)) {
        // Desktops show window icons at 32-64 px: enlarged in whole pixels, the art stays crisp.
        constexpr int iconPixels = 64;
        const Image& art = icon->sprite.image;
        // Art 16 pixels wide is enlarged 4 times to 64. Art 100 wide would give factor 0, which
        // the outer max raises to 1; the inner max avoids dividing by a width of 0.
        parts_->render->renderer().setWindowIcon(scaleNearest(art, std::max(1, iconPixels / std::max(1, art.width()))));
    }
    loadAnimationSets(world, options_.assetsDir / "animations");
    loadAudio(world, options_.assetsDir);
    parts_->localization.load(options_.assetsDir / "texts");
    parts_->localization.setLanguage(languageFromLocale(systemLanguage()));
    // System and clip are looked up at each click, so a name without a loaded clip just makes no
    // sound.
    parts_->ui.setClickSoundPlayer([&world](const std::string& name) {
        auto* audio = AudioSystem::of(world);
        auto clip = world.resources().find<SoundClip>(name);
        if (audio && clip) audio->engine().playOneShot(clip->clip, 1.0f);
    });

    // The registry is filled before the scene loader is created with it, and before the first
    // scene is built from its classes.
    registerEngineClasses(parts_->classes);
    if (options_.registerGameClasses) options_.registerGameClasses(parts_->classes);
    parts_->loader = std::make_unique<SceneLoader>(parts_->classes, options_.assetsDir);
    world.setSceneBuilder(parts_->loader->builder());

    Input& input = parts_->input.input();
    input.onFocus([&world](bool focused) { world.applicationFocus(focused); });
    input.onPause([&world](bool paused) { world.applicationPause(paused); });
    // start sets this flag before calling setUp. A run whose script uses no pad gets no virtual
    // device.
    if (scriptUsesPad_) {
        parts_->pad = std::make_unique<VirtualPad>();
        loadPadMappings(options_.dataDir);
    }
    // Replay and recording begin before the first scene loads, so that they cover the run from its
    // first frame.
    if (!options_.replay.empty()) input.startReplay(options_.replay);
    if (!options_.record.empty()) input.startRecording(options_.record);

    // Last, because objects in the scene may ask for any sprite, sound, text or service prepared
    // above.
    parts_->loader->loadScene(world, options_.scene);
}

// Returns the process exit code: 0 for a completed run, 2 for a script error and 1 for other
// exceptions. An exception skips whatever is left of finish, so a failed run may leave no dump.
int App::run()
{
    try {
        start();
        if (options_.headless) {
            playTo(headlessEnd());
        } else {
            runWindowed();
        }
        finish();
        return 0;
    } catch (const ScriptError& e) {
        std::cerr << "veskelin: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "veskelin: " << e.what() << '\n';
        return 1;
    }
}

void App::start()
{
    // A bad script stops the program before anything starts.
    std::vector<ScriptCommand> commands;
    if (!options_.script.empty()) commands = loadScript(options_.script);
    // Worked out before setUp, which decides from it whether to create the virtual pad.
    scriptUsesPad_ = std::ranges::any_of(commands, [](const ScriptCommand& c) { return c.verb == ScriptVerb::Pad; });
    setUp();
    // The runner needs the world, so it is created after setUp; the first scene is already loaded
    // when its first command runs.
    if (!options_.script.empty()) script_ = std::make_unique<ScriptRunner>(parts_->world, *this, std::move(commands));
}

double App::headlessEnd() const
{
    // An explicit length wins. Otherwise a script whose last command is at 3 s ends at 3.1 s.
    return options_.seconds.value_or(script_ ? script_->lastTime() + scriptTail : defaultHeadlessSeconds);
}

// `seconds` is a point on the world's real-time clock, not a duration, so a second call with the
// same value plays nothing more.
void App::playTo(double seconds)
{
    World& world = parts_->world;
    const Input& input = parts_->input.input();
    // Adding 0.02 repeatedly can end a hair below the target; the small margin keeps that rounding
    // from costing an extra frame.
    while (world.time().realTime() + 1e-9 < seconds && !input.quitRequested()) {
        // Order matters: let go of earlier pad buttons, run the commands that are due, collect the
        // resulting pad events, and then let the frame read them.
        releasePadButtons();
        if (script_) script_->runDue(world.time().realTime());
        // A command may have asked to quit, in which case no further frame is played.
        if (input.quitRequested()) break;
        pumpPadEvents();
        world.frame(headlessFrame);
    }
}

RenderSystem& App::renderSystem() { return *parts_->render; }

World& App::world() { return parts_->world; }

void App::runWindowed()
{
    World& world = parts_->world;
    Input& input = parts_->input.input();
    Renderer& renderer = parts_->render->renderer();
    // The controller subsystem is started before the mappings are loaded and before events are
    // polled.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    loadPadMappings(options_.dataDir);
    // Turns window pixels into the game's logical coordinates, so pointer positions do not depend
    // on window size or scale mode.
    input.setViewMapping([&renderer](Vec2 windowPixels) { return renderer.windowToLogical(windowPixels); });

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto seconds = [frequency](std::uint64_t ticks) { return static_cast<double>(ticks) / frequency; };
    FramePacer pacer(renderer.vsync(), renderer.displayRefreshRate());
    // A scripted window ends where the same headless run would.
    const double end = script_ ? headlessEnd() : std::numeric_limits<double>::infinity();
    std::uint64_t last = SDL_GetPerformanceCounter();
    // SDL keeps the screen awake by default: apply the game's wish on the first frame.
    bool screenMayDim = !world.time().screenMayDim();
    while (!input.quitRequested() && world.time().realTime() + 1e-9 < end) {
        // The game keeps the screen awake while it asks to, and lets it dim again after.
        if (world.time().screenMayDim() != screenMayDim) {
            screenMayDim = world.time().screenMayDim();
            screenMayDim ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
        }
        releasePadButtons();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Alt+Enter stays fixed beside the rebindable fullscreen button (F11 by default).
            bool altEnter = event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
            // The first press toggles and is kept from the game's input. Repeats from holding the
            // keys do not toggle again; they go on to the input like other events.
            if (altEnter && !event.key.repeat) {
                // Goes through the settings rather than straight to the renderer, so that the
                // setting and the window agree.
                parts_->desktop->setFullscreen(!renderer.fullscreen());
                continue;
            }
            input.handleEvent(event);
        }
        if (script_) script_->runDue(world.time().realTime());
        if (input.quitRequested()) break;
        // Read each frame, so a change in the settings menu shows on the next one. A mode given
        // with --scale stays fixed.
        if (!options_.scaleMode) renderer.setScaleMode(scaleModeSetting(*parts_->desktop));
        // The real time since the last frame began: with vsync, one display refresh.
        std::uint64_t now = SDL_GetPerformanceCounter();
        world.frame(seconds(now - last));
        // Set to the start of this frame, not its end, so the next delta includes both the work
        // and the wait.
        last = now;
        double wait = pacer.waitAfter(seconds(SDL_GetPerformanceCounter() - last), world.time().targetFrameRate());
        // SDL_Delay takes whole milliseconds: a wait of 0.0127 s becomes 12 ms, and waits up to
        // one millisecond are skipped.
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
}

void App::finish()
{
    World& world = parts_->world;
    // Recording stops before the quit handlers run. The dump follows them, so it shows what they
    // changed, and the picture writer is finished last.
    parts_->input.input().stopRecording();
    world.applicationQuit();
    if (!options_.dump.empty()) writeDump(options_.dump.string());
    parts_->screenshots.finish();
}

void App::tap()
{
    // Away from any UI element: the first of a few spots over the play field that no element covers.
    const Vec2 spots[] = {{640, 420}, {400, 420}, {880, 420}, {640, 250}, {640, 600}, {200, 360}, {1080, 360}};
    for (Vec2 spot : spots) {
        if (!parts_->ui.hitTest(spot)) {
            parts_->input.input().scriptTap(spot);
            return;
        }
    }
    // When elements cover all the spots, the tap goes to the first one anyway and lands on
    // whatever is there.
    parts_->input.input().scriptTap(spots[0]);
}

void App::key(const std::string& name)
{
    Input& input = parts_->input.input();
    // Script button names are tried first, so a name that is also a key counts as the button. A
    // name that is neither does nothing.
    if (Input::isScriptButtonName(name)) {
        input.scriptKey(std::string_view(name));
    } else if (auto control = keyFromName(name)) {
        input.scriptKey(*control);
    }
}

// Presses the button and notes it for releasePadButtons. An unknown name, or a run without a
// virtual pad, is ignored.
void App::pad(const std::string& button)
{
    auto control = padButtonFromName(button);
    if (!control || !parts_->pad) return;
    parts_->pad->set(*control, true);
    parts_->padHeld.push_back(*control);
}

// Releases in two steps, so a press lasts two frames: pressed before frame 5, it is held through 5
// and 6 and let go before 7. The windowed loop polls events before it runs the script, so letting
// go one step earlier could hide the press from it.
void App::releasePadButtons()
{
    if (!parts_->pad) return;
    for (Control c : parts_->padToRelease) parts_->pad->set(c, false);
    parts_->padToRelease = std::move(parts_->padHeld);
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    parts_->padHeld.clear();
}

void App::pumpPadEvents()
{
    if (!parts_->pad) return;
    // Headless runs take nothing else from SDL: only this pad's events, so that
    // a real device on the machine cannot change a scripted run.
    SDL_PumpEvents();
    SDL_Event events[64];
    const SDL_JoystickID ours = parts_->pad->instanceId();
    int count = 0;
    // Takes up to 64 events at a time until none are left; an error gives a negative count and
    // ends the loop as well.
    while ((count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERSENSORUPDATE)) > 0) {
        for (int i = 0; i < count; ++i) {
            const SDL_Event& e = events[i];
            // Every controller event starts with the pad's id; a device-added event names its index instead.
            SDL_JoystickID from = e.type == SDL_CONTROLLERDEVICEADDED ? SDL_JoystickGetDeviceInstanceID(e.cdevice.which)
                                                                      : e.cdevice.which;
            if (from == ours) parts_->input.input().handleEvent(e);
        }
    }
    // Drops whatever else is queued, so that ignored events do not pile up over a long run.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// Returns false when the element's centre cannot be worked out, leaving it to the caller to react.
// Exceptions of other kinds pass through.
bool App::click(SceneObject& element)
{
    try {
        parts_->input.input().scriptClick(parts_->ui.uiElementCentre(element));
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// Stands in for what the system would send. A name outside this list is ignored.
void App::appEvent(const std::string& event)
{
    Input& input = parts_->input.input();
    if (event == "quit") input.injectApp(AppEvent::Quit);
    else if (event == "pause") input.injectApp(AppEvent::Pause);
    else if (event == "resume") input.injectApp(AppEvent::Resume);
    else if (event == "focus") input.injectApp(AppEvent::Focus);
    else if (event == "blur") input.injectApp(AppEvent::Blur);
}

// Collects sections through callbacks that dumpState receives. They capture pointers to objects
// owned by parts_, so they are meant for use within this call.
void App::writeDump(const std::string& file)
{
    World& world = parts_->world;
    DumpExtras extras;
    const std::string stateClass = options_.stateClass;
    extras.state = [&world, stateClass]() -> nlohmann::ordered_json {
        // No configured class, or no such behaviour in the world, gives an empty object instead of
        // an error.
        Behaviour* state = stateClass.empty() ? nullptr : world.findFirstNamed(stateClass);
        return state ? dumpFields(*state) : nlohmann::ordered_json::object();
    };
    extras.settings = [&world] {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, value] : world.store().entries()) {
            nlohmann::json v;
            // The visitor stores whichever type the setting holds as the matching JSON type; its
            // type name is written beside it.
            std::visit([&v](const auto& x) { v = x; }, value.value);
            out[key] = {{"type", value.typeName()}, {"value", v}};
        }
        return out;
    };
    extras.text = [](SceneObject& object) -> std::optional<std::string> {
        for (const auto& component : object.components()) {
            // The first text holder decides; an object with several reports one text, and one
            // without any reports none.
            if (auto* holder = dynamic_cast<TextHolder*>(component.get())) return holder->text();
        }
        return std::nullopt;
    };
    LocalAnalytics* analytics = parts_->analytics.get();
    LocalGameServices* gameServices = parts_->gameServices.get();
    const RecordingAddressOpener* addresses = parts_->addresses.get();
    LocalAds* ads = parts_->ads.get();
    LocalRemoteConfig* remoteConfig = parts_->remoteConfig.get();
    extras.services = [analytics, gameServices, addresses, ads, remoteConfig] {
        nlohmann::json events = nlohmann::json::array();
        for (const auto& event : analytics->events()) {
            nlohmann::ordered_json params = nlohmann::ordered_json::object();
            for (const auto& [name, value] : event.params) params[name] = value;
            events.push_back({{"event", event.name}, {"params", params}});
        }
        nlohmann::json leaderboards = nlohmann::json::object();
        for (const auto& [id, best] : gameServices->leaderboards()) leaderboards[id] = best;
        nlohmann::json achievements = nlohmann::json::object();
        for (const auto& [id, progress] : gameServices->achievements()) achievements[id] = progress;
        nlohmann::json adEvents = nlohmann::json::array();
        for (const auto& event : ads->events()) {
            adEvents.push_back({{"network", event.network}, {"event", event.event}, {"detail", event.detail}});
        }
        nlohmann::json remote = nlohmann::json::object();
        for (const auto& [key, value] : remoteConfig->values()) std::visit([&](auto v) { remote[key] = v; }, value);
        return nlohmann::json{{"analytics", events}, {"leaderboards", leaderboards},
                              {"achievements", achievements}, {"ads", adEvents},
                              {"openedAddresses", addresses->opened()}, {"remote", remote}};
    };
    nlohmann::ordered_json dump = dumpState(world, extras);
    // The keyboard and gamepad focus, for tests of the menus without a mouse.
    const UiFocus& focus = parts_->ui.focus();
    // The focused element and its visible mark are written separately, since an element can have
    // the focus while the mark is hidden.
    dump["focus"] = focus.focused() ? nlohmann::ordered_json(focus.focused()->path()) : nlohmann::ordered_json(nullptr);
    dump["focusShown"] = focus.markShown();
    writeJson(file, dump);
}

// The pixels are read during this call, so the picture shows the screen as it is now even if later
// frames are drawn while the file is being written.
void App::writeScreenshot(const std::string& file)
{
    // Encoded on the writer's thread; a failure stops the run at the next picture or at the end.
    parts_->screenshots.write(parts_->render->readScreen(), file);
}

} // namespace platform
