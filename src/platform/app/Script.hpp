#pragma once
// Scripts for headless runs: one command per line, "<seconds> <command> [args]",
// seconds of simulated real time from the start, '#' starts a comment.
//
//   tap                              the primary tap, away from any UI element
//   key NAME                         a named input goes down and up: fire2, back,
//                                    menu, or a key by its SDL name (Space, Return, Up, Tab)
//   pad BUTTON                       a virtual gamepad's button goes down and up, by
//                                    SDL's game-controller names (a, b, start, dpup, ...)
//   click PATH                       a pointer click at the centre of the UI element
//   call TARGET OPERATION [ARG]      calls an operation by name
//   set TARGET FIELD VALUE           sets a registered field (or `enabled`)
//   pref KEY int|float|string VALUE  writes a settings entry
//   move PATH X Y [Z]                puts an object at a world position
//   active PATH true|false           activates or deactivates an object
//   app quit|pause|resume|focus|blur application events (quit ends the run)
//   dump FILE                        writes the state
//   screenshot FILE                  writes a PNG of the frame
//
// TARGET is "PATH:Class" or "@Class". VALUE and ARG are JSON values; a bare
// word is a string. Parsing checks every line before anything runs.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A script that cannot run; the message names the file and line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ScriptVerb { Tap, Key, Pad, Click, Call, Set, Pref, Move, Active, App, Dump, Screenshot };

struct ScriptCommand {
    double at = 0;
    int line = 0;
    ScriptVerb verb = ScriptVerb::Tap;
    std::vector<std::string> words; // the arguments before any value
    nlohmann::json value;           // VALUE, ARG or the coordinates; null when absent
    std::string source;             // "file:line", for messages
};

// Commands in the order they run: by time, then by line.
std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& fileName);
std::vector<ScriptCommand> loadScript(const std::filesystem::path& file);

// A JSON value, or the text itself as a string when it is not JSON.
nlohmann::json parseLooseValue(std::string_view text);

} // namespace platform
