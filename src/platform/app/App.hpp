#pragma once
// The `veskelin` program: sets up the engine's subsystems, the store, the
// services and the resources, loads the scene, and runs it in a window or
// headless (scripted, dumped). run() returns the process exit code; every
// failure a person can cause ends with a clear message and a non-zero code.

#include "platform/app/AppOptions.hpp"
#include "platform/app/ScriptRunner.hpp"

#include <memory>

namespace platform {

class App : public ScriptHost {
public:
    explicit App(AppOptions options);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    int run();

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
    void runHeadless(ScriptRunner* script);
    void runWindowed();
    void finish();
    // The script's virtual gamepad: releases the buttons pressed one frame
    // ago, then (headless) hands SDL's events of that pad to the input.
    void releasePadButtons();
    void pumpPadEvents();

    AppOptions options_;
    std::unique_ptr<Parts> parts_;
    bool scriptUsesPad_ = false;
};

} // namespace platform
