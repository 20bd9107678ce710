/*
 * Reads a scene file and the template files it includes into one SceneDocument, checking the outer
 * structure and leaving the contents of objects and templates to the build. SceneDocument::read()
 * opens the scene, takes its settings, then gathers templates depth first: those of an included
 * file come after its own includes and before those of the file that named it. DocumentReader
 * holds the state shared by that recursion, namely the document being filled and the set of files
 * already opened. Templates and objects are kept as places in their source files, so later errors
 * can still point at a line.
 */
#include "platform/content/SceneDocument.hpp"

#include <set>

namespace platform {

namespace {

[[noreturn]] void fail(const SourcePlace& place, const std::string& problem, std::string field = {})
{
    ContentPlace where = place.at();
    where.field = std::move(field);
    throw ContentError(where, problem);
}

// The first unknown key throws, with the allowed keys in the message. Callers rely on the value
// being an object afterwards, as they go on to call contains() and child() on it.
void checkKeys(const SourcePlace& place, std::initializer_list<std::string_view> allowed, const char* what)
{
    const auto& value = place.value();
    if (!value.is_object()) fail(place, std::string(what) + " must be a JSON object, got " + value.type_name());
    for (const auto& [key, _] : value.items()) {
        bool known = false;
        std::string list;
        for (std::string_view a : allowed) {
            known = known || a == key;
            list += (list.empty() ? "" : ", ") + std::string(a);
        }
        if (!known) fail(place.child(key), "unknown key in " + std::string(what) + " (expected " + list + ")", key);
    }
}

class DocumentReader {
public:
    DocumentReader(SceneDocument& document, std::filesystem::path contentRoot)
        : document_(document), contentRoot_(std::move(contentRoot))
    {
    }

    const SourceFile& open(const std::filesystem::path& file)
    {
        // Recorded before the file's includes are read, so files that include each other come to
        // an end: the second visit finds the file in the set. The canonical form makes
        // "a/../b.json" and "b.json" count as one file.
        seen_.insert(std::filesystem::weakly_canonical(file));
        // Each file is held by a unique_ptr, so the reference returned and the pointers kept in
        // SourcePlace stay valid when the vector grows or the document is moved.
        document_.files.push_back(std::make_unique<SourceFile>(SourceFile::read(file)));
        return *document_.files.back();
    }

    // Includes before the including file's own templates, so a scene's
    // templates can build on shared ones.
    void readIncludes(const SourcePlace& root)
    {
        if (!root.value().contains("include")) return;
        SourcePlace list = root.child("include");
        if (!list.value().is_array()) fail(list, "\"include\" must be an array of file names", "include");
        for (std::size_t i = 0; i < list.value().size(); ++i) {
            SourcePlace item = list.child(i);
            if (!item.value().is_string()) fail(item, "an include must be a file name", "include");
            std::filesystem::path file = contentRoot_ / item.value().get<std::string>();
            // A file included twice is skipped, not an error; reading it again would report all
            // its templates as duplicates.
            if (seen_.contains(std::filesystem::weakly_canonical(file))) continue;
            if (!std::filesystem::exists(file)) {
                fail(item, "included file " + file.string() + " does not exist", "include");
            }
            const SourceFile& included = open(file);
            SourcePlace top{&included, ""};
            // Settings and objects are refused here, so they can come from the scene file alone.
            checkKeys(top, {"include", "templates"}, "a template file");
            readIncludes(top);
            readTemplates(top);
        }
    }

    void readTemplates(const SourcePlace& root)
    {
        if (!root.value().contains("templates")) return;
        SourcePlace table = root.child("templates");
        if (!table.value().is_object()) fail(table, "\"templates\" must be an object of name: object", "templates");
        for (const auto& [name, _] : table.value().items()) {
            SourcePlace place = table.child(name);
            // Compares with the templates of all files read so far, so a scene cannot redefine a
            // template that it includes. The error names both places.
            for (const auto& existing : document_.templates) {
                if (existing.name != name) continue;
                ContentPlace first = existing.place.at();
                fail(place, "template \"" + name + "\" is also defined at " + first.file + ":" + std::to_string(first.line));
            }
            if (name.empty() || name.find('/') != std::string::npos) {
                fail(place, "a template name must be non-empty and without '/': \"" + name + "\"");
            }
            document_.templates.push_back({name, place});
        }
    }

private:
    SceneDocument& document_;
    std::filesystem::path contentRoot_;
    std::set<std::filesystem::path> seen_;
};

void readSettings(SceneDocument& document, const SourcePlace& root)
{
    if (!root.value().contains("settings")) return;
    SourcePlace settings = root.child("settings");
    checkKeys(settings, {"physics", "sortingLayers", "tags", "render"}, "settings");
    document.settings = settings.value();
    // value() returns a new object, which the const reference keeps alive to the end of the
    // function. Without "physics" it is empty, and the next line returns.
    const auto& physics = settings.value().value("physics", nlohmann::json::object());
    if (!physics.contains("layers")) return;
    SourcePlace layers = settings.child("physics").child("layers");
    const auto& names = layers.value();
    if (!names.is_array() || names.size() > 32) fail(layers, "physics.layers must be an array of at most 32 names", "layers");
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].is_string()) fail(layers.child(i), "a layer name must be a string", "layers");
        // The position in this list is the layer's number, so empty names are kept to hold their
        // slot.
        document.layerNames.push_back(names[i].get<std::string>());
    }
}

} // namespace

SceneDocument SceneDocument::read(const std::filesystem::path& sceneFile, const std::filesystem::path& contentRoot)
{
    SceneDocument document;
    DocumentReader reader(document, contentRoot);
    const SourceFile& scene = reader.open(sceneFile);
    SourcePlace root{&scene, ""};
    checkKeys(root, {"scene", "settings", "include", "templates", "objects"}, "a scene file");

    // The file name without its extension is the default: "levels/intro.json" gives "intro".
    document.scene = sceneFile.stem().string();
    if (root.value().contains("scene")) {
        if (!root.value()["scene"].is_string()) fail(root.child("scene"), "\"scene\" must be the scene's name", "scene");
        document.scene = root.value()["scene"].get<std::string>();
    }
    readSettings(document, root);
    reader.readIncludes(root);
    reader.readTemplates(root);
    if (root.value().contains("objects")) {
        // Left unset when the key is absent, which the build tests through the place's file.
        document.objects = root.child("objects");
        if (!document.objects.value().is_array()) fail(document.objects, "\"objects\" must be an array", "objects");
    }
    return document;
}

} // namespace platform
