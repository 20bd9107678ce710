#pragma once
// Runs a parsed script against a world: before each frame, every command whose
// time has come runs, in order. A command that cannot be carried out (no such
// object, behaviour, field or operation) throws a ScriptError naming its line.

#include "platform/app/Script.hpp"

#include <string>
#include <vector>

namespace platform {

class World;
class Behaviour;
class SceneObject;

// What a script needs from the running program beyond the world itself.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void tap() = 0;
    virtual void key(const std::string& name) = 0;
    // A button of a virtual gamepad, by SDL's game-controller name.
    virtual void pad(const std::string& button) = 0;
    // A pointer click at the centre of a UI element; false when it is not one.
    virtual bool click(SceneObject& element) = 0;
    // "quit", "pause", "resume", "focus" or "blur".
    virtual void appEvent(const std::string& event) = 0;
    virtual void writeDump(const std::string& file) = 0;
    virtual void writeScreenshot(const std::string& file) = 0;
};

class ScriptRunner {
public:
    ScriptRunner(World& world, ScriptHost& host, std::vector<ScriptCommand> commands);

    // Runs every command due at `realTime` (seconds since the start).
    void runDue(double realTime);
    bool finished() const { return next_ >= commands_.size(); }
    // The time of the last command, 0 for an empty script.
    double lastTime() const { return commands_.empty() ? 0 : commands_.back().at; }

private:
    void run(const ScriptCommand& command);
    Behaviour& target(const ScriptCommand& command, const std::string& text) const;
    SceneObject& object(const ScriptCommand& command, const std::string& path) const;

    World& world_;
    ScriptHost& host_;
    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
};

} // namespace platform
