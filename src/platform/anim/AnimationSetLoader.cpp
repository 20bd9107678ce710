/*
 * Turns animation set JSON into checked AnimationSet objects and adds one per file to the world's
 * resources. Names in the file become indexes while it is read, so each section has to be parsed
 * after the ones it refers to: clips before states, and states, parameters and triggers before
 * transitions. The parser fills one set as it goes and looks names up in that same half-built set.
 * Content that breaks a rule ends the load with a ContentError that starts with the place of the
 * fault.
 */
#include "platform/anim/AnimationSetLoader.hpp"

#include "platform/core/ContentError.hpp"
#include "platform/scene/FieldCodec.hpp"
#include "platform/scene/World.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace platform {

namespace {

using nlohmann::json;

// Being noreturn lets callers use a value straight after the check that guards it, and lets
// readArg end without a return.
[[noreturn]] void fail(const std::string& where, const std::string& message)
{
    throw ContentError(where + ": " + message);
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Rejecting unknown keys turns a misspelt optional key into an error; otherwise its default would
// quietly apply.
void checkObject(const json& value, const std::string& where, std::initializer_list<std::string_view> allowed)
{
    if (!value.is_object()) fail(where, "expected an object, got " + jsonTypeName(value));
    for (const auto& item : value.items()) {
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
            fail(where, "unknown key " + inQuotes(item.key()));
        }
    }
}

// A missing key gives the fallback, while a key of the wrong type is an error. Range checks are
// left to the caller.
double number(const json& object, const char* key, double fallback, const std::string& where)
{
    if (!object.contains(key)) return fallback;
    const json& value = object.at(key);
    if (!value.is_number()) fail(where, std::string("\"") + key + "\" must be a number, got " + jsonTypeName(value));
    return value.get<double>();
}

// The test is on the JSON type, so 2 passes and 2.0 is refused.
int integer(const json& value, const std::string& where, const std::string& what)
{
    if (!value.is_number_integer()) fail(where, what + " must be an integer, got " + jsonTypeName(value));
    return value.get<int>();
}

std::string text(const json& object, const char* key, const std::string& where)
{
    if (!object.contains(key)) fail(where, std::string("\"") + key + "\" is required");
    const json& value = object.at(key);
    if (!value.is_string()) fail(where, std::string("\"") + key + "\" must be a string, got " + jsonTypeName(value));
    return value.get<std::string>();
}

// Holds the set under construction for one document. parse() moves that set out at the end, so a
// parser serves for a single call.
class SetParser {
public:
    SetParser(const std::string& fileName, const Resources& resources) : file_(fileName), resources_(resources)
    {
        set_.file = fileName;
        // The set's resource name is the file name without folder and extension: "a/walk.json"
        // becomes "walk".
        set_.name = std::filesystem::path(fileName).stem().string();
    }

    AnimationSet parse(const json& document)
    {
        checkObject(document, file_, {"clips", "parameters", "triggers", "states", "default", "transitions"});
        // A missing section arrives as null, which readClips refuses with the same message as a
        // wrong type. The same goes for "states" below.
        readClips(document.value("clips", json()));
        if (document.contains("parameters")) readParameters(document.at("parameters"));
        if (document.contains("triggers")) readTriggers(document.at("triggers"));
        readStates(document.value("states", json()));
        // Without "default" the index stays 0. JSON objects are iterated here in sorted key order,
        // so that is the state whose name sorts first, not the one written first in the file.
        if (document.contains("default")) set_.defaultState = stateNamed(text(document, "default", file_), file_);
        if (document.contains("transitions")) readTransitions(document.at("transitions"));
        // A member is not moved implicitly on return, so without std::move the whole set would be
        // copied.
        return std::move(set_);
    }

private:
    void readClips(const json& clips)
    {
        if (!clips.is_object() || clips.empty()) fail(file_, "\"clips\" must be an object with at least one clip");
        for (const auto& [name, value] : clips.items()) set_.clips.push_back(readClip(name, value));
    }

    AnimationClip readClip(const std::string& name, const json& value)
    {
        const std::string where = file_ + ": clip " + inQuotes(name);
        checkObject(value, where, {"frames", "fps", "loop", "events", "scale", "color"});
        AnimationClip clip;
        clip.name = name;
        // The check below looks at the value after narrowing to float, so a number too small for a
        // float, which becomes 0, is refused too. Clip lengths and event times divide by it.
        clip.fps = static_cast<float>(number(value, "fps", 10, where));
        if (!(clip.fps > 0)) fail(where, "\"fps\" must be above 0");
        if (value.contains("loop")) {
            if (!value.at("loop").is_boolean()) fail(where, "\"loop\" must be true or false");
            clip.loop = value.at("loop").get<bool>();
        }
        // Tracks are read before the frames because having one decides whether "frames" may be
        // left out.
        if (value.contains("scale")) readTrack(clip.scale, value.at("scale"), where, "scale", readFactor);
        if (value.contains("color")) readTrack(clip.color, value.at("color"), where, "color", readColor);
        const bool tracked = !clip.scale.empty() || !clip.color.empty();
        const json& frames = value.value("frames", json());
        // Null, which also stands for a missing key, passes when the clip has a scale or colour
        // track. In all other cases a non-empty list is required. Iterating over null runs the
        // loop below zero times.
        if (!(frames.is_null() && tracked) && (!frames.is_array() || frames.empty())) {
            fail(where, "\"frames\" must be a list of at least one sprite name (a clip may leave it out only with a track)");
        }
        for (const json& frame : frames) {
            if (!frame.is_string()) fail(where, "every frame must be a sprite name, got " + jsonTypeName(frame));
            const auto spriteName = frame.get<std::string>();
            // Sprites are looked up while parsing, so they have to be in the resources before the
            // animation sets load.
            auto sprite = resources_.find<SpriteAsset>(spriteName);
            if (!sprite) fail(where, "no sprite named " + inQuotes(spriteName) + " (is its sprite file loaded?)");
            clip.frames.push_back({spriteName, std::move(sprite)});
        }
        // Events come after frames, fps and tracks, since their checks use the frame count and the
        // clip's length.
        if (value.contains("events")) readEvents(clip, value.at("events"), where);
        // Such a clip lasts until its last key, so a lone key at time 0 would give it no length to
        // play through.
        if (frames.is_null() && !(clip.length() > 0)) fail(where, "a clip without frames needs a track key after time 0");
        // The small slack keeps rounding from refusing a key placed exactly at the end. With 4
        // frames at 10 fps the clip ends at 0.4 s: a key at 0.4 is accepted, one at 0.5 is not.
        const double end = clip.length() + 1e-9;
        if ((!clip.scale.empty() && clip.scale.back().time > end) || (!clip.color.empty() && clip.color.back().time > end)) {
            fail(where, "a track has a key after the clip's end");
        }
        return clip;
    }

    // [[time, value], ...], times from 0 and rising; `read` checks one value.
    template <class Value, class Read>
    static void readTrack(std::vector<TrackKey<Value>>& track, const json& keys, const std::string& clipWhere,
                          const char* name, Read read)
    {
        const std::string what = std::string("\"") + name + "\"";
        if (!keys.is_array() || keys.empty()) fail(clipWhere, what + " must be a list of [time, value] keys");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string where = clipWhere + ", " + name + " key " + std::to_string(i + 1);
            const json& key = keys[i];
            if (!key.is_array() || key.size() != 2 || !key[0].is_number()) fail(where, "a key must be [time, value], got " + key.dump());
            const double time = key[0].get<double>();
            if (!(time >= 0) || !std::isfinite(time)) fail(where, "the time must be 0 or more");
            // AnimationClip finds the keys around a time by searching forward and takes the last
            // key as the track's end, so both need rising times. Equal times are refused as well.
            if (!track.empty() && !(time > track.back().time)) fail(where, "the times must rise");
            track.push_back({time, read(key[1], where)});
        }
    }

    static float readFactor(const json& value, const std::string& where)
    {
        // A value that isn't a number becomes 0, so it fails the same test as a factor out of
        // range.
        const float factor = value.is_number() ? value.get<float>() : 0;
        if (!(factor > 0) || !std::isfinite(factor)) fail(where, "the factor must be a number above 0");
        return factor;
    }

    // [r, g, b] or [r, g, b, a], each from 0 to 1.
    static Color readColor(const json& value, const std::string& where)
    {
        // Indexes the list unchecked, so it may be called only after the size check below. A
        // channel that isn't a number becomes -1 and fails the range test.
        const auto channel = [&](std::size_t i) {
            const float c = value[i].is_number() ? value[i].get<float>() : -1;
            if (!(c >= 0 && c <= 1)) fail(where, "a colour is [r, g, b] or [r, g, b, a], each from 0 to 1");
            return c;
        };
        if (!value.is_array() || value.size() < 3 || value.size() > 4) fail(where, "a colour is [r, g, b] or [r, g, b, a], each from 0 to 1");
        // With three channels the alpha is 1, fully opaque.
        return {channel(0), channel(1), channel(2), value.size() == 4 ? channel(3) : 1.0f};
    }

    void readEvents(AnimationClip& clip, const json& events, const std::string& clipWhere)
    {
        if (!events.is_array()) fail(clipWhere, "\"events\" must be a list");
        for (std::size_t i = 0; i < events.size(); ++i) {
            const std::string where = clipWhere + ", event " + std::to_string(i + 1);
            const json& value = events[i];
            checkObject(value, where, {"frame", "time", "operation", "arg"});
            AnimationEvent event;
            event.operation = text(value, "operation", where);
            // The two tests are equal when both keys are present and when neither is, so one
            // comparison refuses both cases.
            if (value.contains("frame") == value.contains("time")) fail(where, "give exactly one of \"frame\" or \"time\"");
            if (value.contains("frame")) {
                const int frame = integer(value.at("frame"), where, "\"frame\"");
                // Frames count from 0. A clip without frames has a count of 0, so its events must
                // use "time".
                if (frame < 0 || frame >= static_cast<int>(clip.frames.size())) {
                    fail(where, "\"frame\" " + std::to_string(frame) + " is outside the clip's " +
                                    std::to_string(clip.frames.size()) + " frames");
                }
                // An event on a frame fires at that frame's start: frame 2 at 10 fps is at 0.2 s.
                event.time = frame / static_cast<double>(clip.fps);
            } else {
                event.time = number(value, "time", 0, where);
                // In a loop the end is already the start of the next lap, so an event there is
                // refused. A clip that plays once may have an event exactly at its end.
                const bool past = clip.loop ? event.time >= clip.length() : event.time > clip.length();
                if (event.time < 0 || past) fail(where, "\"time\" lies outside the clip");
            }
            if (value.contains("arg")) event.arg = readArg(value.at("arg"), where);
            clip.events.push_back(std::move(event));
        }
        // Events may be listed in any order in the file. The stable sort keeps file order for
        // events at the same time.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }

    static OpArg readArg(const json& arg, const std::string& where)
    {
        // Integers also count as numbers, so they are tested first: 2 is passed as an int, 2.0 as
        // a float. Booleans, null, lists and objects are refused.
        if (arg.is_number_integer()) return arg.get<int>();
        if (arg.is_number()) return arg.get<float>();
        if (arg.is_string()) return arg.get<std::string>();
        fail(where, "\"arg\" must be an integer, a number or a string, got " + jsonTypeName(arg));
    }

    void readParameters(const json& parameters)
    {
        if (!parameters.is_object()) fail(file_, "\"parameters\" must be an object of names and integers");
        for (const auto& [name, value] : parameters.items()) {
            // The integer in the file is the parameter's default value.
            set_.parameters.push_back({name, integer(value, file_, "parameter " + inQuotes(name))});
        }
    }

    void readTriggers(const json& triggers)
    {
        if (!triggers.is_array()) fail(file_, "\"triggers\" must be a list of names");
        for (const json& trigger : triggers) {
            if (!trigger.is_string()) fail(file_, "every trigger must be a name, got " + jsonTypeName(trigger));
            const auto name = trigger.get<std::string>();
            // readCondition takes the string "exit" as the exit condition before it looks at
            // triggers, so a trigger of that name could never be reached.
            if (name == "exit") fail(file_, "a trigger may not be named \"exit\"");
            // Lookup by name stops at the first match, so a second entry would never be found.
            if (set_.triggerIndex(name)) fail(file_, "trigger " + inQuotes(name) + " is listed twice");
            set_.triggers.push_back(name);
        }
    }

    void readStates(const json& states)
    {
        if (!states.is_object() || states.empty()) fail(file_, "\"states\" must be an object with at least one state");
        for (const auto& [name, value] : states.items()) {
            const std::string where = file_ + ": state " + inQuotes(name);
            checkObject(value, where, {"clip", "speed"});
            AnimationState state;
            state.name = name;
            const std::string clip = text(value, "clip", where);
            auto found = std::find_if(set_.clips.begin(), set_.clips.end(),
                                      [&](const AnimationClip& c) { return c.name == clip; });
            if (found == set_.clips.end()) fail(where, "no clip named " + inQuotes(clip));
            // The position stays valid because the clip list doesn't change after readClips.
            // Several states may use the same clip.
            state.clip = static_cast<std::size_t>(found - set_.clips.begin());
            state.speed = static_cast<float>(number(value, "speed", 1, where));
            // Zero is allowed here, unlike for a clip's fps, because nothing in the parser divides
            // by the speed.
            if (!(state.speed >= 0)) fail(where, "\"speed\" must be 0 or more");
            set_.states.push_back(std::move(state));
        }
    }

    // Searches the states read so far, so it must not be called before readStates has finished.
    std::size_t stateNamed(const std::string& name, const std::string& where) const
    {
        auto index = set_.stateIndex(name);
        if (!index) fail(where, "no state named " + inQuotes(name));
        return *index;
    }

    void readTransitions(const json& transitions)
    {
        if (!transitions.is_array()) fail(file_, "\"transitions\" must be a list");
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const std::string where = file_ + ": transition " + std::to_string(i + 1);
            const json& value = transitions[i];
            checkObject(value, where, {"from", "to", "conditions"});
            AnimationTransition transition;
            const std::string from = text(value, "from", where);
            // "any" leaves `from` empty, which stands for every state. Other names must belong to
            // a state, and "to" has no such wildcard.
            if (from != "any") transition.from = stateNamed(from, where);
            transition.to = stateNamed(text(value, "to", where), where);
            // Leaving out "conditions" gives an empty list. Transitions are appended in file
            // order, which the set keeps.
            const json& conditions = value.value("conditions", json::array());
            if (!conditions.is_array()) fail(where, "\"conditions\" must be a list");
            for (const json& condition : conditions) transition.conditions.push_back(readCondition(condition, where));
            set_.transitions.push_back(std::move(transition));
        }
    }

    // A string is either "exit" or a trigger's name; an object compares one parameter with an
    // integer. For example, {"parameter": "speed", "greater": 3} becomes kind Greater, the index
    // of "speed" and value 3.
    AnimationCondition readCondition(const json& value, const std::string& where) const
    {
        if (value.is_string()) {
            const auto name = value.get<std::string>();
            if (name == "exit") return {ConditionKind::Exit};
            auto trigger = set_.triggerIndex(name);
            if (!trigger) fail(where, "no trigger named " + inQuotes(name) + " (list it under \"triggers\")");
            return {ConditionKind::Trigger, *trigger};
        }
        checkObject(value, where, {"parameter", "equals", "notEqual", "greater", "less"});
        const std::string name = text(value, "parameter", where);
        auto parameter = set_.parameterIndex(name);
        if (!parameter) fail(where, "no parameter named " + inQuotes(name));
        static constexpr std::pair<const char*, ConditionKind> kTests[] = {{"equals", ConditionKind::Equals},
                                                                          {"notEqual", ConditionKind::NotEqual},
                                                                          {"greater", ConditionKind::Greater},
                                                                          {"less", ConditionKind::Less}};
        std::optional<AnimationCondition> condition;
        for (const auto& [key, kind] : kTests) {
            if (!value.contains(key)) continue;
            // A range needs two entries in the transition's list, such as greater 1 and less 5,
            // since all conditions must hold.
            if (condition) fail(where, "a parameter condition takes exactly one comparison");
            condition = AnimationCondition{kind, *parameter, integer(value.at(key), where, std::string("\"") + key + "\"")};
        }
        if (!condition) fail(where, "parameter " + inQuotes(name) + " needs one of equals, notEqual, greater or less");
        return *condition;
    }

    // Both references are borrowed from the caller and must outlive the parser.
    const std::string& file_;
    const Resources& resources_;
    AnimationSet set_;
};

} // namespace

// Syntax errors are turned into ContentError here, so that malformed JSON is reported with the
// file's name like the content errors from SetParser.
AnimationSet parseAnimationSet(std::string_view text, const std::string& fileName, const Resources& resources)
{
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        fail(fileName, std::string("not valid JSON: ") + e.what());
    }
    return SetParser(fileName, resources).parse(document);
}

void loadAnimationSets(World& world, const std::filesystem::path& folder)
{
    std::error_code error;
    // The error_code overload doesn't throw, so a folder that is absent or can't be examined means
    // no animation sets, not a failure.
    if (!std::filesystem::is_directory(folder, error)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no fixed order. Sorting makes the load order, and which bad file is
    // reported first, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw ContentError(file.string() + ": cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        // An error in one file leaves this function at once: sets from earlier files have been
        // added by then, later files are not read.
        auto set = std::make_shared<AnimationSet>(parseAnimationSet(text.str(), file.string(), world.resources()));
        // The name is copied out first because `set` is given away in the next call.
        const std::string name = set->name;
        world.resources().add<AnimationSet>(name, std::move(set));
    }
}

} // namespace platform
