/*
 * Turns script text into a list of ScriptCommand sorted by time, or throws ScriptError with the
 * file and line in front of the message. parseScript() cuts the text into lines, reads the time
 * and the verb itself, and gives the remainder to a LineParser, from which parseArguments() takes
 * what that verb expects. Names of keys, pad buttons and application events are checked here, so a
 * typo fails on parsing; objects, classes and fields are taken as written.
 */
#include "platform/app/Script.hpp"

#include "platform/input/Input.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

struct Verb {
    const char* name;
    ScriptVerb verb;
};
// A new verb needs an entry here and a case in parseArguments(): the switch there has no default,
// so a verb without a case would come through with its arguments neither read nor checked.
constexpr Verb verbs[] = {
    {"tap", ScriptVerb::Tap},         {"key", ScriptVerb::Key},   {"pad", ScriptVerb::Pad},
    {"click", ScriptVerb::Click},
    {"call", ScriptVerb::Call},       {"set", ScriptVerb::Set},   {"pref", ScriptVerb::Pref},
    {"move", ScriptVerb::Move},       {"active", ScriptVerb::Active}, {"app", ScriptVerb::App},
    {"dump", ScriptVerb::Dump},       {"screenshot", ScriptVerb::Screenshot},
};

// The carriage return counts as blank so that files with CRLF line ends read like the others.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the next whitespace-separated word. A word in double quotes may
// hold spaces (object names such as "Main Camera"); the quotes are dropped.
std::string_view nextWord(std::string_view& rest)
{
    rest = trim(rest);
    if (rest.size() > 1 && rest.front() == '"') {
        // The closing quote ends the word even with text right behind it, so a target is quoted as
        // a whole: "Main Camera:Mover", not "Main Camera":Mover. A quote that is never closed
        // stays in the word as an ordinary character.
        if (std::size_t close = rest.find('"', 1); close != std::string_view::npos) {
            std::string_view word = rest.substr(1, close - 1);
            rest = trim(rest.substr(close + 1));
            return word;
        }
    }
    std::size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : trim(rest.substr(end));
    return word;
}

// The whole text must be a number: 1.5 passes, 1.5s and an empty text do not.
bool parseNumber(std::string_view text, double& out)
{
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// An @ needs a name after it, and the last colon needs text on both sides: Stage/Door:Opener
// passes, Door: and :Opener do not.
bool isTarget(std::string_view text)
{
    if (text.size() > 1 && text.front() == '@') return true;
    std::size_t colon = text.rfind(':');
    return colon != std::string_view::npos && colon > 0 && colon + 1 < text.size();
}

// Reads a line's arguments from left to right and puts the line's source before each complaint.
// rest_ is a view, so the script text must outlive the parser; word() and target() return copies
// that a command can keep.
class LineParser {
public:
    LineParser(std::string source, std::string_view rest) : source_(std::move(source)), rest_(rest) {}

    [[noreturn]] void fail(const std::string& problem) const { throw ScriptError(source_ + ": " + problem); }

    std::string word(const char* what)
    {
        std::string_view w = nextWord(rest_);
        if (w.empty()) fail(std::string("missing ") + what);
        return std::string(w);
    }
    std::string target()
    {
        std::string t = word("TARGET (PATH:Class or @Class)");
        if (!isTarget(t)) fail("\"" + t + "\" is not a TARGET (PATH:Class or @Class)");
        return t;
    }
    std::string_view restOfLine() const { return rest_; }
    void end() const
    {
        if (!rest_.empty()) fail("unexpected \"" + std::string(rest_) + "\"");
    }
    const std::string& source() const { return source_; }

private:
    std::string source_;
    std::string_view rest_;
};

void parseArguments(ScriptCommand& command, LineParser& p)
{
    // Verbs with fixed arguments close with end(), which refuses leftover words. Call, Set and
    // Pref take the remainder of the line as one value, spaces included, and Move counts its
    // numbers instead.
    switch (command.verb) {
    case ScriptVerb::Tap: p.end(); break;
    case ScriptVerb::Key: {
        std::string name = p.word("NAME");
        if (!Input::isScriptButtonName(name) && !keyFromName(name)) {
            p.fail("unknown input \"" + name + "\" (fire1, fire2, back, menu, fire3, fire4, or an SDL key name such as Space, Return, Escape, Up, Tab)");
        }
        command.words = {name};
        p.end();
        break;
    }
    case ScriptVerb::Pad: {
        std::string name = p.word("BUTTON");
        if (!padButtonFromName(name)) {
            p.fail("unknown gamepad button \"" + name + "\" (SDL's names: a, b, x, y, back, start, dpup, dpdown, dpleft, dpright, ...)");
        }
        command.words = {name};
        p.end();
        break;
    }
    case ScriptVerb::Click:
    case ScriptVerb::Dump:
    case ScriptVerb::Screenshot:
        command.words = {p.word(command.verb == ScriptVerb::Click ? "PATH" : "FILE")};
        p.end();
        break;
    case ScriptVerb::Call: {
        command.words = {p.target(), p.word("OPERATION")};
        if (!p.restOfLine().empty()) command.value = parseLooseValue(p.restOfLine());
        break;
    }
    case ScriptVerb::Set: {
        command.words = {p.target(), p.word("FIELD")};
        if (p.restOfLine().empty()) p.fail("missing VALUE");
        command.value = parseLooseValue(p.restOfLine());
        break;
    }
    case ScriptVerb::Pref: {
        std::string key = p.word("KEY");
        std::string type = p.word("type (int, float or string)");
        if (type != "int" && type != "float" && type != "string") p.fail("type must be int, float or string, not \"" + type + "\"");
        if (p.restOfLine().empty()) p.fail("missing VALUE");
        command.words = {key, type};
        command.value = parseLooseValue(p.restOfLine());
        // The loose parse has already chosen a type, and it must agree with the declared one: 2
        // fits int and float, 2.0 only float, and a string of digits needs quotes, as in "5".
        bool fits = type == "string" ? command.value.is_string()
                  : type == "int"    ? command.value.is_number_integer()
                                     : command.value.is_number();
        if (!fits) p.fail("VALUE " + std::string(p.restOfLine()) + " is not " + (type == "int" ? "an int" : "a " + type));
        break;
    }
    case ScriptVerb::Move: {
        command.words = {p.word("PATH")};
        nlohmann::json coords = nlohmann::json::array();
        // A copy of the remainder, so p itself does not advance. 1 2 becomes [1.0, 2.0]; a third
        // number is added only when given.
        std::string_view rest = p.restOfLine();
        for (std::string_view w = nextWord(rest); !w.empty(); w = nextWord(rest)) {
            double v = 0;
            if (!parseNumber(w, v)) p.fail("\"" + std::string(w) + "\" is not a number");
            coords.push_back(v);
        }
        if (coords.size() < 2 || coords.size() > 3) p.fail("move takes X Y [Z]");
        command.value = coords;
        break;
    }
    case ScriptVerb::Active: {
        command.words = {p.word("PATH")};
        std::string flag = p.word("true or false");
        if (flag != "true" && flag != "false") p.fail("expected true or false, not \"" + flag + "\"");
        command.value = flag == "true";
        p.end();
        break;
    }
    case ScriptVerb::App: {
        std::string what = p.word("quit, pause, resume, focus or blur");
        const char* allowed[] = {"quit", "pause", "resume", "focus", "blur"};
        if (std::find(std::begin(allowed), std::end(allowed), what) == std::end(allowed)) {
            p.fail("unknown application event \"" + what + "\"");
        }
        command.words = {what};
        p.end();
        break;
    }
    }
}

} // namespace

// Text that is valid JSON keeps its JSON type and other text becomes a string: 3 is an integer,
// true a boolean, "3" and hello are strings.
nlohmann::json parseLooseValue(std::string_view text)
{
    text = trim(text);
    // The last argument turns exceptions off; bad JSON then comes back as a discarded value.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::string(text);
    return value;
}

std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& fileName)
{
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        // Counted for blank and comment lines too, so that the numbers in messages match the file.
        ++lineNumber;
        // Cut before the words are split, so a # ends the line even inside quotes or a JSON value.
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) {
            if (text.empty()) break;
            continue;
        }
        ScriptCommand command;
        command.line = lineNumber;
        command.source = fileName + ":" + std::to_string(lineNumber);
        std::string_view rest = line;
        std::string_view seconds = nextWord(rest);
        if (!parseNumber(seconds, command.at) || command.at < 0) {
            throw ScriptError(command.source + ": a line starts with the seconds at which it runs, not \"" + std::string(seconds) + "\"");
        }
        std::string_view verbWord = nextWord(rest);
        auto verb = std::find_if(std::begin(verbs), std::end(verbs), [&](const Verb& v) { return verbWord == v.name; });
        if (verb == std::end(verbs)) {
            throw ScriptError(command.source + ": unknown command \"" + std::string(verbWord) + "\"");
        }
        command.verb = verb->verb;
        LineParser parser(command.source, rest);
        parseArguments(command, parser);
        commands.push_back(std::move(command));
        if (text.empty()) break;
    }
    // Stable, so commands for the same time keep their order in the file: lines at 2, 1 and 1 come
    // out as second, third, first.
    std::stable_sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    return commands;
}

std::vector<ScriptCommand> loadScript(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(file.string() + ": cannot read the script");
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The temporary string lives until parseScript() returns, and the commands hold their own
    // copies of its words.
    return parseScript(buffer.str(), file.string());
}

} // namespace platform
