#pragma once
// Animation set files (assets/animations/*.json). One file is one AnimationSet,
// named after the file without ".json" ("player.json" is "player").
//
//   {
//     "clips": {
//       "run":  {"frames": ["run0", "run1", "run2"], "fps": 12, "loop": true,
//                "events": [{"frame": 1, "operation": "step"},
//                           {"time": 0.2, "operation": "dust", "arg": 2}]},
//       "jump": {"frames": ["jump0", "jump1"], "fps": 8, "loop": false},
//       "pulse": {"scale": [[0, 1], [0.3, 1.2], [0.6, 1]],
//                 "color": [[0, [1, 1, 1]], [0.3, [1, 0.8, 0.3]], [0.6, [1, 1, 1]]]}
//     },
//     "parameters": {"ground": 1},
//     "triggers": ["flip"],
//     "states": {
//       "run":  {"clip": "run", "speed": 1.5},
//       "jump": {"clip": "jump"}
//     },
//     "default": "run",
//     "transitions": [
//       {"from": "run", "to": "jump", "conditions": ["flip"]},
//       {"from": "any", "to": "run",
//        "conditions": [{"parameter": "ground", "equals": 1}, "exit"]}
//     ]
//   }
//
// clips        required, at least one. A clip needs "frames" (sprite names,
//              at least one, each a loaded SpriteAsset); "fps" > 0, default 10;
//              "loop" default true. "events" (optional) each have "operation"
//              (required), "frame" (0-based, below the frame count) or "time"
//              (clip seconds), and "arg" (optional: an integer, number or
//              string). Events of a looping clip lie before its end; those of a
//              clip that does not loop may lie at its end. "scale" and
//              "color" (optional) are tracks: lists of [time, value] keys,
//              times from 0 and rising, linear between keys. A scale value
//              (above 0) multiplies the object's rest scale; a colour value
//              ([r, g, b] or [r, g, b, a], each 0..1) multiplies the rest
//              colour of its tinted components (texts, images). A clip with a
//              track may leave out "frames"; it then lasts until its last
//              key (after time 0) and leaves the sprite alone.
// parameters   optional: integer parameters and their start values.
// triggers     optional: names of triggers (flags that a transition consumes).
// states       required, at least one: each plays "clip" at "speed" >= 0
//              (default 1).
// default      the state an animator starts in; default: the first state in
//              name order.
// transitions  optional, checked in file order. "from" is a state or "any";
//              "to" a state; "conditions" (all must hold, default none) is a
//              list of: a trigger name; "exit" (the state has played its clip
//              through once: normalised time >= 1); or {"parameter": name,
//              one of "equals"/"notEqual"/"greater"/"less": integer}.
//              A trigger may not be named "exit".
//
// Unknown keys are errors (a misspelt key would otherwise be ignored). Every
// mistake throws ContentError naming the file and the clip, state, transition
// or sprite concerned.

#include "platform/anim/AnimationSet.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class World;

// Parses one set; `fileName` names it in messages and, without ".json", gives
// its name. Sprites are looked up in `resources`.
AnimationSet parseAnimationSet(std::string_view json, const std::string& fileName, const Resources& resources);

// Reads every *.json in `folder` (in name order) into the world's resources as
// AnimationSets. Load sprites first. A missing folder loads nothing.
void loadAnimationSets(World& world, const std::filesystem::path& folder);

} // namespace platform
