/*
 * Builds a parsed scene document into objects in two steps per scope, a scope being one template
 * or the whole scene. The first step walks the JSON, makes objects, sets plain properties and
 * queues component entries; the second, setFields(), sets component fields once the objects of the
 * scope exist. Templates are built on demand: copying or referring to one builds it first if that
 * has not begun, and its stage stops endless recursion. A copy starts from a finished template, so
 * only the entries written on the copy itself are queued again.
 */
#include "platform/content/SceneBuild.hpp"

#include "platform/content/GridLayout.hpp"
#include "platform/scene/RefCodec.hpp"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr std::array<std::string_view, 11> objectKeys = {
    "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "template", "grid"};

std::string displayPath(const SceneObject& object)
{
    // Goes through the reference codec, so a path in an error reads as a reference does in the
    // data.
    return refcodec::write(&object).get<std::string>();
}

std::string childPath(const SceneObject* parent, const std::string& name)
{
    // Takes the name apart from the object, because errors about an object's keys need a path
    // before the object exists.
    return parent ? displayPath(*parent) + "/" + name : name;
}

[[noreturn]] void fail(const SourcePlace& place, const std::string& problem, std::string object, std::string field = {},
                       std::string component = {})
{
    ContentPlace where = place.at();
    where.object = std::move(object);
    where.field = std::move(field);
    where.component = std::move(component);
    throw ContentError(where, problem);
}

std::string joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

// Runs before any property is applied, so a misspelt key is an error and not silently ignored.
void checkObjectKeys(const SourcePlace& place, const std::string& path, bool templateRoot)
{
    const auto& value = place.value();
    if (!value.is_object()) fail(place, std::string("an object must be a JSON object, got ") + value.type_name(), path);
    for (const auto& [key, _] : value.items()) {
        // Tested before the general list, which holds both of these keys and would let them pass.
        if (templateRoot && (key == "name" || key == "template")) {
            fail(place.child(key), "a template is named by its key and cannot itself copy a template; place copies as its children",
                 path, key);
        }
        if (std::find(objectKeys.begin(), objectKeys.end(), key) == objectKeys.end()) {
            std::vector<std::string> keys(objectKeys.begin(), objectKeys.end());
            fail(place.child(key), "unknown key (expected one of " + joined(keys) + ")", path, key);
        }
    }
}

// The path that starts at `root` ("enemy/eye" inside template "enemy").
SceneObject* pathUnder(SceneObject& root, std::string_view path)
{
    // For "enemy/eye" the slash is at 5: "enemy" must be the root's name and findChild() gets
    // "eye". Without a slash, substr(0, npos) is the whole path and the root itself is the answer.
    std::size_t slash = path.find('/');
    if (path.substr(0, slash) != root.name()) return nullptr;
    return slash == std::string_view::npos ? &root : root.findChild(path.substr(slash + 1));
}

} // namespace

// Resolves references for one scope: the scene, or one template.
class SceneBuild::Context : public LoadContext {
public:
    // A null template root means the scene's scope. Inside a template, paths are looked up from
    // its root alone, so a template cannot name a scene object by path.
    Context(SceneBuild& build, SceneObject* templateRoot) : build_(build), templateRoot_(templateRoot) {}

    SceneObject* resolveObject(std::string_view path) override
    {
        return templateRoot_ ? pathUnder(*templateRoot_, path) : build_.inScene(path);
    }
    SceneObject* resolveTemplate(std::string_view name) override { return build_.referencedTemplate(name); }
    Resources& resources() override { return build_.target_.resources(); }

private:
    SceneBuild& build_;
    SceneObject* templateRoot_;
};

// A component whose fields are set once every object of its scope exists.
struct SceneBuild::Pending {
    // Not owned: the object that the component is attached to holds it.
    Behaviour* component;
    SourcePlace entry;
};

// What one build shares from its first object to its last field: the context answers look-ups, and
// the pending list gathers component entries from the whole tree, as children are made with their
// parent's scope.
struct SceneBuild::Scope {
    Context context;
    std::vector<Pending> pending;
};

// Follows one template of the document through its build. Building means that its build is still
// on the call stack: copying it then is an error, while a reference to it gets the root as it
// stands.
struct SceneBuild::TemplateState {
    enum class Stage { NotBuilt, Building, Built };
    const TemplateSource* source;
    SceneObject* root;
    Stage stage = Stage::NotBuilt;
};

// Keeps references to all four arguments, so they must outlive this object.
SceneBuild::SceneBuild(World& into, World& target, const ClassRegistry& classes, const SceneDocument& document)
    : into_(into), target_(target), classes_(classes), document_(document)
{
}

// Defined here because destroying the map of unique_ptr needs the complete TemplateState, which
// the header only declares.
SceneBuild::~SceneBuild() = default;

void SceneBuild::run()
{
    // Every root exists before any template is built, so references and
    // copies may name templates in any order.
    for (const auto& source : document_.templates) {
        // The state points at the document's own entry, so the template list must not change
        // during the pass.
        templates_[source.name] = std::make_unique<TemplateState>(TemplateState{&source, &into_.createTemplate(source.name)});
    }
    // Goes in name order, as the map is sorted. A template may already have been built for an
    // earlier one, and buildTemplate() then returns at once.
    for (auto& [name, state] : templates_) buildTemplate(*state);

    into_.beginSceneBuild(document_.scene);
    Scope scene{Context(*this, nullptr), {}};
    // No file here means that the scene has no "objects" list.
    if (document_.objects.file) {
        for (std::size_t i = 0; i < document_.objects.value().size(); ++i) makeObject(document_.objects.child(i), nullptr, scene);
    }
    setFields(scene);
}

void SceneBuild::buildTemplate(TemplateState& state)
{
    if (state.stage != TemplateState::Stage::NotBuilt) return;
    state.stage = TemplateState::Stage::Building;
    const std::string path = displayPath(*state.root);
    checkObjectKeys(state.source->place, path, true);
    Scope scope{Context(*this, state.root), {}};
    applyProperties(*state.root, state.source->place, scope);
    // placeable() refuses copies until the stage is Built, so no copy can miss the fields set
    // here.
    setFields(scope);
    state.stage = TemplateState::Stage::Built;
}

SceneObject& SceneBuild::placeable(const std::string& name, const SourcePlace& place, const std::string& objectPath)
{
    // The document's templates win over those of the same name in the target world, which are only
    // a fallback.
    auto found = templates_.find(name);
    if (found != templates_.end()) {
        TemplateState& state = *found->second;
        // Must come before buildTemplate(), which returns quietly at this stage and would let a
        // half-made root be copied. Longer rings are caught too: if a holds a copy of b and b one
        // of a, building a reaches b, which finds a still Building.
        if (state.stage == TemplateState::Stage::Building) {
            fail(place, "template \"" + name + "\" would contain a copy of itself", objectPath, "template");
        }
        buildTemplate(state);
        return *state.root;
    }
    if (SceneObject* existing = target_.findTemplate(name)) return *existing;
    std::vector<std::string> known;
    for (const auto& [n, _] : templates_) known.push_back(n);
    fail(place, "unknown template \"" + name + "\" (templates: " + joined(known) + ")", objectPath, "template");
}

SceneObject* SceneBuild::referencedTemplate(std::string_view name)
{
    auto found = templates_.find(name);
    if (found == templates_.end()) return target_.findTemplate(name);
    // A reference into a template needs its children; one being built
    // (a template referring to itself) already has what exists so far.
    buildTemplate(*found->second);
    return found->second->root;
}

SceneObject* SceneBuild::inScene(std::string_view path) const
{
    if (SceneObject* found = into_.findPath(path)) return found;
    // The staging world has no survivors of its own; the real world's count.
    if (&into_ == &target_) return nullptr;
    for (const auto& root : target_.scenes().front()->roots()) {
        if (SceneObject* found = pathUnder(*root, path)) return found;
    }
    return nullptr;
}

SceneObject& SceneBuild::makeObject(const SourcePlace& place, SceneObject* parent, Scope& scope)
{
    const auto& value = place.value();
    // The keys are not checked yet, so the value may be of any JSON type. contains() has to come
    // before each operator[], which on a const object requires the key to exist.
    std::string name = value.is_object() && value.contains("name") && value["name"].is_string() ? value["name"].get<std::string>() : "";
    const bool placed = value.is_object() && value.contains("template");
    if (placed && !value["template"].is_string()) {
        fail(place.child("template"), "\"template\" must be a template name", childPath(parent, name), "template");
    }
    const std::string templateName = placed ? value["template"].get<std::string>() : "";
    // An unnamed copy takes its template's name: {"template": "enemy"} under "wave" gets the path
    // "wave/enemy". The "?" below shows in errors only when there is neither name.
    if (name.empty()) name = templateName;
    const std::string path = childPath(parent, name.empty() ? "?" : name);
    checkObjectKeys(place, path, false);
    // A wrong or empty "name" was read as "" above and may since have been replaced by the
    // template's, so the raw value is tested again.
    if (value.contains("name") && (!value["name"].is_string() || value["name"].get<std::string>().empty())) {
        fail(place.child("name"), "\"name\" must be a non-empty string without '/'", path, "name");
    }
    if (name.find('/') != std::string::npos) fail(place.child("name"), "a name cannot contain '/'", path, "name");

    SceneObject* object = nullptr;
    if (placed) {
        // The template is finished before it is copied, and the entry's own properties go on top,
        // so plain properties that the entry leaves out are not touched on the copy.
        object = &into_.instantiate(placeable(templateName, place.child("template"), path), Placement{.parent = parent});
        object->setName(name);
    } else {
        if (name.empty()) fail(place, "an object needs a \"name\" (or a \"template\" to copy)", path, "name");
        object = &into_.createObject(name, parent);
    }
    applyProperties(*object, place, scope);
    return *object;
}

// Template roots, plain objects and copies all get their properties here, and absent keys change
// nothing. Children are made with the same scope, which queues the components of the whole subtree
// together. Grid copies queue nothing, as their fields were set when their template was built.
void SceneBuild::applyProperties(SceneObject& object, const SourcePlace& place, Scope& scope)
{
    const auto& value = place.value();
    const std::string path = displayPath(object);
    // Property values go through the field codecs, so they read like fields.
    auto read = [&](const char* key, auto apply) {
        if (!value.contains(key)) return;
        try {
            apply(value[key]);
        } catch (const FieldError& e) {
            fail(place.child(key), e.what(), path, key);
        }
    };
    read("tag", [&](const nlohmann::json& j) {
        std::string tag;
        FieldCodec<std::string>::fromJson(tag, j, scope.context);
        object.setTag(tag);
    });
    if (value.contains("layer")) object.setLayer(readLayer(object, place.child("layer")));
    read("active", [&](const nlohmann::json& j) {
        bool active = true;
        FieldCodec<bool>::fromJson(active, j, scope.context);
        object.setActive(active);
    });
    read("position", [&](const nlohmann::json& j) {
        Vec3 position;
        FieldCodec<Vec3>::fromJson(position, j, scope.context);
        object.setLocalPosition(position);
    });
    read("rotation", [&](const nlohmann::json& j) {
        Quat rotation;
        FieldCodec<Quat>::fromJson(rotation, j, scope.context);
        object.setLocalRotation(rotation);
    });
    read("scale", [&](const nlohmann::json& j) {
        // A single number such as 2 becomes {2, 2, 2}. The vector starts at ones because the [x,
        // y] form gives no z, and a z of 0 would flatten the object.
        Vec3 scale{1, 1, 1};
        if (j.is_number()) {
            float uniform = j.get<float>();
            scale = {uniform, uniform, uniform};
        } else {
            readNumbers(j, &scale.x, 3, 2, "a number, [x, y] or [x, y, z]");
        }
        object.setLocalScale(scale);
    });
    if (value.contains("components")) applyComponents(object, place.child("components"), scope);
    if (value.contains("children")) {
        SourcePlace children = place.child("children");
        if (!children.value().is_array()) fail(children, "\"children\" must be an array of objects", path, "children");
        for (std::size_t i = 0; i < children.value().size(); ++i) makeObject(children.child(i), &object, scope);
    }
    if (value.contains("grid")) applyGrid(object, place.child("grid"));
}

// Returns a layer number from 0 to 31. A name stands for its index in the settings list, so with
// ["default", "ground"] the name "ground" gives 1; readSettings() caps that list at 32 names,
// which keeps the index in range.
int SceneBuild::readLayer(const SceneObject& object, const SourcePlace& place) const
{
    const auto& value = place.value();
    const auto& names = document_.layerNames;
    if (value.is_number_integer()) {
        int layer = value.get<int>();
        // An integer out of range, such as 32, falls through to the last error. A value written as
        // 3.0 gets there too, since JSON holds it as a float.
        if (layer >= 0 && layer <= 31) return layer;
    } else if (value.is_string()) {
        auto found = std::find(names.begin(), names.end(), value.get<std::string>());
        // Layers may be left unnamed in the list, and an empty string must not pick one of those.
        if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());
        fail(place, "no layer named \"" + value.get<std::string>() + "\" in settings.physics.layers (layers: " + joined(names) + ")",
             displayPath(object), "layer");
    }
    fail(place, "a layer is a number from 0 to 31 or a layer name, got " + value.dump(), displayPath(object), "layer");
}

void SceneBuild::applyComponents(SceneObject& object, const SourcePlace& list, Scope& scope)
{
    const std::string path = displayPath(object);
    if (!list.value().is_array()) fail(list, "\"components\" must be an array", path, "components");
    // A copy's own components take the entries of their class in order; the
    // rest are added.
    const auto base = object.components();
    std::map<std::string, std::size_t, std::less<>> used;
    for (std::size_t i = 0; i < list.value().size(); ++i) {
        SourcePlace entry = list.child(i);
        const auto& value = entry.value();
        if (!value.is_object() || !value.contains("class") || !value["class"].is_string()) {
            fail(entry, "a component is an object with a \"class\"", path, "class");
        }
        const std::string className = value["class"].get<std::string>();
        const ClassInfo* info = classes_.find(className);
        if (!info) fail(entry.child("class"), "unknown component class \"" + className + "\"", path, "class", className);
        // All keys are checked before the component is touched. setFields() relies on this: it
        // calls through info.field(key) without a null test.
        for (const auto& [key, field] : value.items()) {
            if (key == "class") continue;
            if (key == "enabled") {
                if (!field.is_boolean()) fail(entry.child(key), "expected true or false, got " + jsonTypeName(field), path, key, className);
                continue;
            }
            if (!info->field(key)) {
                std::vector<std::string> known;
                for (const auto& f : info->fields) known.push_back(f.name);
                fail(entry.child(key), className + " has no field \"" + key + "\" (fields: " + joined(known) + ")", path, key, className);
            }
        }

        // Counts the earlier entries of this class on this object, which tells which existing
        // component this entry belongs to.
        std::size_t occurrence = used[className]++;
        Behaviour* component = nullptr;
        for (const auto& existing : base) {
            // The countdown runs only on components of the right class. For the second entry of a
            // class occurrence is 1: the first match lowers it to 0 and the second is taken. With
            // a single match the loop ends empty-handed and a new component is made below.
            if (existing->classInfo().name == className && occurrence-- == 0) {
                component = existing.get();
                break;
            }
        }
        if (!component) {
            auto made = info->create();
            // The raw pointer is taken before the move and stays valid after it, as only the
            // ownership passes on.
            component = made.get();
            if (value.contains("enabled")) made->setEnabled(value["enabled"].get<bool>());
            object.attach(std::move(made));
        } else if (value.contains("enabled")) {
            component->setEnabled(value["enabled"].get<bool>());
        }
        // Reused and new components are both queued, since an entry on a copy may override fields
        // that the template has already set.
        scope.pending.push_back({component, entry});
    }
}

void SceneBuild::setFields(Scope& scope)
{
    // Setting fields may build templates that references point into, which
    // adds nothing to this scope; iterate by index all the same.
    for (std::size_t i = 0; i < scope.pending.size(); ++i) {
        // Copied out of the list, so it would stay valid even if the list grew and moved its
        // elements.
        Pending pending = scope.pending[i];
        Behaviour& component = *pending.component;
        const ClassInfo& info = component.classInfo();
        for (const auto& [key, value] : pending.entry.value().items()) {
            if (key == "class" || key == "enabled") continue;
            try {
                info.field(key)->set(component, value, scope.context);
            } catch (const FieldError& e) {
                // Both kinds of error, a codec's own and one from the JSON library, become a
                // ContentError at the key that caused it.
                fail(pending.entry.child(key), e.what(), displayPath(component.object()), key, info.name);
            } catch (const nlohmann::json::exception& e) {
                fail(pending.entry.child(key), e.what(), displayPath(component.object()), key, info.name);
            }
        }
    }
}

void SceneBuild::applyGrid(SceneObject& object, const SourcePlace& place)
{
    // Used for errors alone. Copies of one template in a grid all get the template's name, so they
    // share a path.
    const std::string path = displayPath(object);
    for (const GridCell& cell : readGrid(place, path)) {
        // Called for each cell, but a template is built only at its first use. A legend entry that
        // no row uses never gets here, so its template is not looked up.
        SceneObject& source = placeable(cell.templateName, cell.legendKey, path + "/" + cell.templateName);
        SceneObject& copy = into_.instantiate(source, Placement{.parent = &object});
        copy.setName(cell.templateName);
        // The cell sets x and y; the template keeps its own depth.
        copy.setLocalPosition({cell.position.x, cell.position.y, source.localPosition().z});
    }
}

} // namespace platform
