#pragma once
// Loads scenes and templates from JSON files into a World.
//
// Scenes are named; scene "x" lives in <content root>/scenes/x.json. The main
// scene is "veskelin". A scene file:
//   {"scene": "name",                         optional; the file's stem by default
//    "settings": {"physics": {"layers": ["Default", ...], ...}, "sortingLayers": [...],
//                 "tags": [...], "render": {...}},   handed to World::sceneSettings()
//    "include": ["templates/common.json"],    template files, relative to the content root
//    "templates": {"name": object, ...},
//    "objects": [object, ...]}
// A template file holds {"include": [...], "templates": {...}}.
// An object:
//   {"name": "title", "tag": "Player", "layer": 3 or "Ground", "active": true,
//    "position": [x, y] or [x, y, z] (local), "rotation": [x, y, z] (degrees, local),
//    "scale": s, [x, y] or [x, y, z],
//    "components": [{"class": "Name", "enabled": true, "field": value, ...}],
//    "children": [object, ...], "grid": {...}}
// or a copy of a template with overrides: {"template": "enemy", "name": ..., "position": ...}.
// A copy is named after its template unless "name" says otherwise; its
// "components" entries set fields on the copy's components of that class, in
// order, and add a component when the copy has no more of that class.
// References: an object path "Canvas/title" from a scene root (or a surviving
// object), resolved once every object exists; inside a template, a path starts
// at the template's root ("enemy/eye"); "template:name[/child]" names a template.
// Resources (sprites, sounds, animation sets) are named; the app fills
// World::resources() before loading. Grids: see GridLayout.hpp.
// docs/content-format.md has the whole format with examples.
//
// Every mistake (malformed JSON, an unknown class, field, key, template or layer,
// a value of the wrong type, a reference to nothing) throws ContentError naming
// the file, the line, the object path and the field. A failed load leaves the
// world exactly as it was: the scene is first built into a staging world, and
// the world is touched only once that build has succeeded.

#include "platform/scene/ClassRegistry.hpp"
#include "platform/scene/World.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class SceneLoader {
public:
    static constexpr const char* mainScene = "veskelin";

    // The registry and the loader must outlive every world that uses builder().
    SceneLoader(const ClassRegistry& classes, std::filesystem::path contentRoot);

    // Replaces the world's active scene by the file's scene (templates first),
    // sets the scene settings and finishes the build, which creates and enables
    // the new objects. Throws ContentError; the world is unchanged then.
    void loadSceneFile(World& world, const std::filesystem::path& file) const;
    // A scene name or a file path (see sceneFile()).
    void loadScene(World& world, std::string_view nameOrFile) const;

    // "level2" -> <content root>/scenes/level2.json; a value containing '/' or
    // ending in ".json" is a file path as given; empty means the main scene.
    std::filesystem::path sceneFile(std::string_view nameOrFile) const;

    // For World::setSceneBuilder, so that World::loadScene(name) reads files.
    World::SceneBuilder builder() const;

    const std::filesystem::path& contentRoot() const { return contentRoot_; }

private:
    const ClassRegistry& classes_;
    std::filesystem::path contentRoot_;
};

} // namespace platform
