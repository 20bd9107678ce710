/*
 * Converts input events to JSON objects and back, with "type" choosing the variant alternative.
 * toJson() visits the variant, and inputEventFromJson() picks a branch by type and reads its
 * fields through small typed helpers. Each helper reports a problem through bad(), so a caller
 * gets either a complete event or a std::invalid_argument that says what was wrong. The two
 * directions share the name tables below and must be changed together.
 */
#include "platform/input/InputEvent.hpp"

#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

// Merges several lambdas into one callable for std::visit. With no generic fallback among them, a
// new InputEvent alternative without its own lambda fails to compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang before 17).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Both tables are indexed by enum value, so their order must match TouchAction and AppEvent. The
// strings end up in recordings, and renaming one makes older files unreadable.
constexpr std::array<std::string_view, 4> kTouchActions = {"down", "move", "up", "cancel"};
constexpr std::array<std::string_view, 5> kAppEvents = {"focus", "blur", "pause", "resume", "quit"};

template <typename Enum, std::size_t N>
std::string enumName(const std::array<std::string_view, N>& names, Enum value)
{
    return std::string(names[static_cast<std::size_t>(value)]);
}

// Being noreturn, it can end functions that return a value, such as enumField(), without a return
// statement after it.
[[noreturn]] void bad(const std::string& what) { throw std::invalid_argument(what); }

// The reference points into j and is valid only as long as j lives and is not modified.
const json& field(const json& j, const char* key)
{
    auto it = j.find(key);
    if (it == j.end()) bad(std::string("missing field \"") + key + "\"");
    return *it;
}

std::string stringField(const json& j, const char* key)
{
    const json& v = field(j, key);
    if (!v.is_string()) bad(std::string("field \"") + key + "\" must be a string");
    return v.get<std::string>();
}

bool boolField(const json& j, const char* key)
{
    const json& v = field(j, key);
    if (!v.is_boolean()) bad(std::string("field \"") + key + "\" must be true or false");
    return v.get<bool>();
}

float numberField(const json& j, const char* key)
{
    const json& v = field(j, key);
    // Integers pass too, so a value written as 1 reads back as 1.0f.
    if (!v.is_number()) bad(std::string("field \"") + key + "\" must be a number");
    return v.get<float>();
}

std::int64_t integerField(const json& j, const char* key)
{
    const json& v = field(j, key);
    // Stricter than numberField(): 3 is accepted, but 3.0 is a floating-point value in JSON terms
    // and is refused.
    if (!v.is_number_integer()) bad(std::string("field \"") + key + "\" must be an integer");
    return v.get<std::int64_t>();
}

int deviceField(const json& j) { return static_cast<int>(integerField(j, "device")); }

Vec2 positionField(const json& j) { return {numberField(j, "x"), numberField(j, "y")}; }

// The position of the matching name becomes the enum value: "up" is at index 2 of kTouchActions
// and gives TouchAction::Up. The comparison is exact, so "Up" is rejected.
template <typename Enum, std::size_t N>
Enum enumField(const json& j, const char* key, const std::array<std::string_view, N>& names)
{
    std::string name = stringField(j, key);
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    bad(std::string("unknown ") + key + " \"" + name + "\"");
}

// Unwraps the result of a name lookup; name is passed along only so that the message can quote it.
template <typename T>
T require(std::optional<T> value, const char* what, const std::string& name)
{
    if (!value) bad(std::string("unknown ") + what + " \"" + name + "\"");
    return *value;
}

} // namespace

// A braced list of pairs that each start with a string becomes a JSON object. The frame is left
// out, because InputRecorder::write() adds it to the result.
json toJson(const InputEvent& event)
{
    return std::visit(
        Overloaded{
            [](const ControlChange& e) -> json {
                return {{"type", "control"}, {"control", controlName(e.control)}, {"device", e.device},
                        {"down", e.down}};
            },
            [](const PadAxisChange& e) -> json {
                return {{"type", "axis"}, {"axis", padAxisName(e.axis)}, {"device", e.device}, {"value", e.value}};
            },
            [](const PadRemoved& e) -> json { return {{"type", "unplug"}, {"device", e.device}}; },
            [](const ButtonInjection& e) -> json {
                return {{"type", "button"}, {"name", buttonName(e.button)}, {"down", e.down}};
            },
            [](const TouchChange& e) -> json {
                return {{"type", "touch"}, {"action", enumName(kTouchActions, e.action)}, {"finger", e.finger},
                        {"x", e.position.x}, {"y", e.position.y}};
            },
            [](const PointerMove& e) -> json { return {{"type", "pointer"}, {"x", e.position.x}, {"y", e.position.y}}; },
            [](const AppChange& e) -> json { return {{"type", "app"}, {"event", enumName(kAppEvents, e.event)}}; },
        },
        event);
}

// Fields it does not ask for are ignored, which is what lets a recorded line carry "frame" as
// well. Braced initialisers are evaluated left to right, so with several bad fields the first one
// in the braces is reported: an unknown control name comes before a missing "device".
InputEvent inputEventFromJson(const json& j)
{
    if (!j.is_object()) bad("an event must be a JSON object");
    std::string type = stringField(j, "type");
    if (type == "control") {
        std::string name = stringField(j, "control");
        return ControlChange{require(controlFromName(name), "control", name), deviceField(j), boolField(j, "down")};
    }
    if (type == "axis") {
        std::string name = stringField(j, "axis");
        return PadAxisChange{require(padAxisFromName(name), "axis", name), deviceField(j), numberField(j, "value")};
    }
    if (type == "unplug") return PadRemoved{deviceField(j)};
    if (type == "button") {
        std::string name = stringField(j, "name");
        return ButtonInjection{require(buttonFromName(name), "button", name), boolField(j, "down")};
    }
    if (type == "touch") {
        return TouchChange{enumField<TouchAction>(j, "action", kTouchActions), integerField(j, "finger"),
                           positionField(j)};
    }
    if (type == "pointer") return PointerMove{positionField(j)};
    if (type == "app") return AppChange{enumField<AppEvent>(j, "event", kAppEvents)};
    bad("unknown event type \"" + type + "\"");
}

} // namespace platform
