/*
 * Carries out parsed script commands against a world and a host. runDue() moves a cursor forward
 * through the list, and run() picks the action by verb. Objects and behaviours are looked up again
 * for each command through object() and target(), so a command can act on things that earlier
 * frames created. Input, application events and file output go to the host. Problems found here
 * leave through fail() as a ScriptError.
 */
#include "platform/app/ScriptRunner.hpp"

#include "platform/scene/WorldLoadContext.hpp"
#include "platform/scene/World.hpp"

namespace platform {

namespace {
// Half a frame of slack, so that a command at 1.0 s runs before the frame that starts at 1.0 s.
constexpr double timeSlack = 0.01;

// The command's source leads the message, as in "demo.txt:12: no object at ...". Since this never
// returns, callers may dereference a pointer right after testing it.
[[noreturn]] void fail(const ScriptCommand& command, const std::string& problem)
{
    throw ScriptError(command.source + ": " + problem);
}

OpArg toArg(const nlohmann::json& value)
{
    if (value.is_null()) return std::monostate{};
    // This test must come before is_number(), which is true for integers too: 3 becomes an int,
    // 3.0 a float.
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    // Arrays and objects travel as their JSON text, so [1,2] arrives as the string "[1,2]".
    return value.dump();
}
} // namespace

ScriptRunner::ScriptRunner(World& world, ScriptHost& host, std::vector<ScriptCommand> commands)
    : world_(world), host_(host), commands_(std::move(commands))
{
}

void ScriptRunner::runDue(double realTime)
{
    // With the slack of 0.01, a command at 1.0 runs when realTime is 0.995 but not when it is
    // 0.98. The loop stops at the first command not yet due, so it relies on the list being sorted
    // by time.
    while (next_ < commands_.size() && commands_[next_].at <= realTime + timeSlack) {
        // The cursor moves before the command runs, so one that throws is not run again by a later
        // call.
        run(commands_[next_++]);
    }
}

SceneObject& ScriptRunner::object(const ScriptCommand& command, const std::string& path) const
{
    SceneObject* found = world_.findPath(path);
    if (!found) fail(command, "no object at \"" + path + "\"");
    return *found;
}

// Needs a non-empty text, because front() is read at once. "@Door" takes the first match in the
// world, while "PATH:Door" looks on one object only.
Behaviour& ScriptRunner::target(const ScriptCommand& command, const std::string& text) const
{
    if (text.front() == '@') {
        Behaviour* found = world_.findFirstNamed(text.substr(1));
        if (!found) fail(command, "no live behaviour of class " + text.substr(1));
        return *found;
    }
    // The last colon splits the text, so the path may hold colons itself: "A:B:Door" gives path
    // "A:B" and class "Door".
    std::size_t colon = text.rfind(':');
    SceneObject& holder = object(command, text.substr(0, colon));
    Behaviour* found = holder.componentNamed(text.substr(colon + 1));
    if (!found) fail(command, "\"" + holder.path() + "\" has no " + text.substr(colon + 1));
    return *found;
}

void ScriptRunner::run(const ScriptCommand& command)
{
    const auto& words = command.words;
    switch (command.verb) {
    case ScriptVerb::Tap: host_.tap(); break;
    case ScriptVerb::Key: host_.key(words[0]); break;
    case ScriptVerb::Pad: host_.pad(words[0]); break;
    case ScriptVerb::Click:
        if (!host_.click(object(command, words[0]))) fail(command, "\"" + words[0] + "\" is not a UI element");
        break;
    case ScriptVerb::Call: {
        Behaviour& b = target(command, words[0]);
        if (!b.callOperation(words[1], toArg(command.value))) {
            fail(command, b.classInfo().name + " cannot run " + words[1] + (command.value.is_null() ? "" : " with " + command.value.dump()));
        }
        break;
    }
    case ScriptVerb::Set: {
        Behaviour& b = target(command, words[0]);
        // Handled ahead of the field lookup, since it goes through setEnabled() and not through a
        // FieldInfo.
        if (words[1] == "enabled") {
            if (!command.value.is_boolean()) fail(command, "enabled takes true or false");
            b.setEnabled(command.value.get<bool>());
            break;
        }
        const FieldInfo* field = b.classInfo().field(words[1]);
        if (!field) fail(command, b.classInfo().name + " has no field " + words[1]);
        WorldLoadContext context(world_);
        try {
            // A FieldError is rethrown as a ScriptError, which adds the script line, class and
            // field to its text.
            field->set(b, command.value, context);
        } catch (const FieldError& e) {
            fail(command, b.classInfo().name + "." + words[1] + ": " + e.what());
        }
        break;
    }
    case ScriptVerb::Pref: {
        Store& store = world_.store();
        if (words[1] == "int") store.setInt(words[0], command.value.get<int>());
        else if (words[1] == "float") store.setFloat(words[0], command.value.get<float>());
        else store.setString(words[0], command.value.get<std::string>());
        break;
    }
    case ScriptVerb::Move: {
        SceneObject& o = object(command, words[0]);
        // Starting from the current position keeps z when the command gives only x and y.
        Vec3 at = o.position();
        at.x = command.value[0].get<float>();
        at.y = command.value[1].get<float>();
        if (command.value.size() > 2) at.z = command.value[2].get<float>();
        o.setPosition(at);
        break;
    }
    case ScriptVerb::Active: object(command, words[0]).setActive(command.value.get<bool>()); break;
    case ScriptVerb::App: host_.appEvent(words[0]); break;
    case ScriptVerb::Dump: host_.writeDump(words[0]); break;
    case ScriptVerb::Screenshot: host_.writeScreenshot(words[0]); break;
    }
}

} // namespace platform
