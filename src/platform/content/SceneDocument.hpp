#pragma once
// A scene file and the template files it includes, read and checked for shape
// (not yet for classes, fields or references: SceneBuild does that). See
// SceneLoader.hpp for the format.

#include "platform/content/SourceFile.hpp"
#include "platform/core/ContentError.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A place in one of the document's files.
struct SourcePlace {
    const SourceFile* file = nullptr;
    std::string pointer;

    const nlohmann::json& value() const { return file->root().at(nlohmann::json::json_pointer(pointer)); }
    SourcePlace child(std::string_view key) const { return {file, SourceFile::child(pointer, key)}; }
    SourcePlace child(std::size_t index) const { return {file, SourceFile::child(pointer, index)}; }
    ContentPlace at() const { return {file->name(), file->lineOf(pointer)}; }
};

struct TemplateSource {
    std::string name;
    SourcePlace place;  // the template's object
};

struct SceneDocument {
    std::vector<std::unique_ptr<SourceFile>> files;  // the scene file first, then includes
    std::string scene;
    nlohmann::json settings = nlohmann::json::object();
    // Layer names from settings.physics.layers: the index is the layer.
    std::vector<std::string> layerNames;
    std::vector<TemplateSource> templates;  // included files' first, in file order
    SourcePlace objects;                    // the "objects" array; file null when absent

    // Reads a scene file; include paths are relative to contentRoot. Throws
    // ContentError naming the file and line.
    static SceneDocument read(const std::filesystem::path& sceneFile, const std::filesystem::path& contentRoot);
};

} // namespace platform
