#pragma once
// The state dump: one JSON document that outside tools and scenario tests read.
//   {"frame": 120, "realTime": 2.4, "gameTime": 48.0, "timeScale": 20, "scene": "veskelin",
//    "state": {<every field of the game-state behaviour>},
//    "settings": {"heartN": {"type": "int", "value": 2}, ...},
//    "objects": [{"path": "Canvas/title", "name": "title", "tag": "Untagged", "layer": 5,
//                 "active": true, "activeSelf": true, "position": [x, y, z], "scale": [x, y, z],
//                 "text": "...", "behaviours": {"MoveByPad": {"enabled": true, "push": true, ...}}}, ...],
//    "log": ["line", ...],
//    "services": {...}}
// Keys keep this order; a behaviour's fields keep their declared order. Objects
// come in hierarchy order (every loaded scene, the survivors' first, depth-first),
// inactive ones too; templates are not objects of a scene and are left out.
// "position" is the world position, "scale" the local scale; "active" is
// active in hierarchy. "text" appears only where the text callback gives one.
// A second behaviour of the same class on one object is keyed "Class#2".
// Vectors are arrays; references to objects are paths ("template:name" for a
// template) or null. The same world gives the same document.

#include "platform/scene/World.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace platform {

// What the engine core cannot see itself; every callback may be empty.
struct DumpExtras {
    // The game-state behaviour's fields (dumpFields() makes them); {} when empty.
    std::function<nlohmann::ordered_json()> state;
    // The settings store: {"key": {"type": "int"|"float"|"string", "value": v}}; {} when empty.
    std::function<nlohmann::json()> settings;
    // The text an object shows (a UI text), or nothing.
    std::function<std::optional<std::string>(SceneObject&)> text;
    // Services' observable state; {} when empty.
    std::function<nlohmann::json()> services;
};

nlohmann::ordered_json dumpState(World& world, const DumpExtras& extras = {});

// Every registered field of a behaviour, in declared order.
nlohmann::ordered_json dumpFields(const Behaviour& behaviour);
// {"enabled": bool} followed by dumpFields().
nlohmann::ordered_json dumpBehaviour(const Behaviour& behaviour);

} // namespace platform
