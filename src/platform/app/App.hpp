#pragma once
// The `veskelin` program: sets up the engine's subsystems, the store, the
// services and the resources, loads the scene, and runs it in a window or
// headless (scripted, dumped). run() returns the process exit code; every
// failure a person can cause ends with a clear message and a non-zero code.

#include "platform/app/AppOptions.hpp"
#include "platform/app/ScriptRunner.hpp"

#include <memory>

namespace platform {

class RenderSystem;
class World;

class App : public ScriptHost {
public:
    explicit App(AppOptions options);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    int run();

    // For tools that drive the program themselves (the rendering benchmark):
    // start() sets everything up as run() does (throws what run() reports);
    // playTo() runs headless frames of 0.02 s with the script's commands until
    // `seconds` of simulated real time; the parts are valid after start().
    void start();
    void playTo(double seconds);
    RenderSystem& renderSystem();
    World& world();

    // ScriptHost
    void tap() override;
    void key(const std::string& name) override;
    void pad(const std::string& button) override;
    bool click(SceneObject& element) override;
    void appEvent(const std::string& event) override;
    void writeDump(const std::string& file) override;
    void writeScreenshot(const std::string& file) override;

private:
    struct Parts;
    void setUp();
    // When a headless (or scripted windowed) run ends: --seconds, else just after the script.
    double headlessEnd() const;
    void runWindowed();
    void finish();
    // The script's virtual gamepad: releases the buttons pressed one frame
    // ago, then (headless) hands SDL's events of that pad to the input.
    void releasePadButtons();
    void pumpPadEvents();

    AppOptions options_;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<ScriptRunner> script_;
    bool scriptUsesPad_ = false;
};

} // namespace platform
