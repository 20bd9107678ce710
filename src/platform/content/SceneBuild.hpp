#pragma once
// One pass that turns a SceneDocument into objects: templates first (each one
// complete, fields included, before anything copies it), then the scene's
// objects, then the scene's fields, so that references may point forward.
//
// The loader runs the pass twice: into a throwaway staging world, where every
// mistake surfaces as a ContentError while the real world is untouched, and then
// into the real world, where the same steps cannot fail. Nothing in a pass
// activates an object, so no behaviour hook runs in either.

#include "platform/content/SceneDocument.hpp"
#include "platform/scene/ClassRegistry.hpp"
#include "platform/scene/World.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneBuild {
public:
    // Objects are made in `into`; references to surviving objects, existing
    // templates and resources are looked up in `target`, the world the scene is
    // for (the same world in the real pass).
    SceneBuild(World& into, World& target, const ClassRegistry& classes, const SceneDocument& document);
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;
    ~SceneBuild();

    // Makes the templates, begins the scene build in `into` and fills it. The
    // caller finishes the build. Throws ContentError.
    void run();

private:
    class Context;
    struct Scope;
    struct Pending;
    struct TemplateState;

    void buildTemplate(TemplateState& state);
    SceneObject& makeObject(const SourcePlace& place, SceneObject* parent, Scope& scope);
    void applyProperties(SceneObject& object, const SourcePlace& place, Scope& scope);
    void applyComponents(SceneObject& object, const SourcePlace& place, Scope& scope);
    void applyGrid(SceneObject& object, const SourcePlace& place);
    int readLayer(const SceneObject& object, const SourcePlace& place) const;
    void setFields(Scope& scope);

    // A template to copy, built first when it comes from the document.
    SceneObject& placeable(const std::string& name, const SourcePlace& place, const std::string& objectPath);
    // For references: a template root, or nullptr.
    SceneObject* referencedTemplate(std::string_view name);
    SceneObject* inScene(std::string_view path) const;

    World& into_;
    World& target_;
    const ClassRegistry& classes_;
    const SceneDocument& document_;
    std::map<std::string, std::unique_ptr<TemplateState>, std::less<>> templates_;
};

} // namespace platform
