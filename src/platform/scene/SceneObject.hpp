#pragma once
// A named object in a scene: tag, layer, activation, a place in a hierarchy, a
// transform and components. Objects are made and destroyed through the World.
//
// Transform: local position, rotation and scale are relative to the parent;
// world values are derived (world = parent x local). Rotations are quaternions;
// Euler angles are in degrees. A non-finite rotation, or a position or scale
// that is not finite or beyond the bounds of platform/math/Sane.hpp, is refused:
// the old value stays and the object logs it once.

#include "platform/core/Ref.hpp"
#include "platform/math/Vec.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Lookup.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class World;
class Scene;

class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(World& world, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    World& world() const { return world_; }
    Ref<SceneObject> ref() { return Ref<SceneObject>(shared_from_this()); }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // 0 to 31; other values are clamped.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself, all its ancestors active, and in a loaded scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Marked for destruction at the end of this frame (it is still found until then).
    bool destroying() const { return destroying_; }
    // A template (or part of one) that lives outside every scene.
    bool isTemplate() const;
    // The creation serial: higher is newer.
    std::uint64_t serial() const { return serial_; }

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    SceneObject& root();
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t index) const;
    // A direct child by name, active or not; "a/b" walks down. The newest on a tie.
    SceneObject* findChild(std::string_view path) const;
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    // The component T (or, for T = SceneObject, the object) of the child at
    // `path` ("box/next"), active or not; an empty handle when there is none.
    // A miss of an expected child is logged once (see Lookup.hpp).
    template <class T = SceneObject>
    Ref<T> find(std::string_view path, const Lookup& lookup = maybe) const;
    // Moves this object under `parent` (nullptr: a root of its scene). With
    // keepWorld the world placement stays and the local one is recomputed.
    void setParent(SceneObject* parent, bool keepWorld = true);
    bool isChildOf(const SceneObject& ancestor) const;
    // "Canvas/title" from the root of its scene or template.
    std::string path() const;
    Scene* scene() const { return scene_; }

    // Transform.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat rotation);
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);

    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    // The world scale, ignoring rotation skew.
    Vec3 lossyScale() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    void translate(Vec3 delta) { setPosition(position() + delta); }

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& result = *component;
        attach(component);
        return result;
    }
    // The first component of type T (enabled or not), or nullptr.
    template <class T>
    T* get() const
    {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroying_) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const
    {
        std::vector<T*> out;
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroying_) out.push_back(typed);
        }
        return out;
    }
    // This object first, then its descendants depth-first; inactive ones only
    // when asked.
    template <class T>
    T* getInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return nullptr;
        if (auto* own = get<T>()) return own;
        for (const auto& c : children_) {
            if (!includeInactive && !c->activeSelf_) continue;
            if (auto* found = c->getInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    // The first component of type T here or on an ancestor.
    template <class T>
    T* getInParent() const
    {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (auto* found = o->get<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::shared_ptr<Behaviour>>& components() const { return components_; }
    Behaviour* componentNamed(std::string_view className) const;

private:
    friend class World;
    // Engine systems: the scene builder attaches the components it made by
    // class name; the physics notice moved objects by their versions.
    friend class SceneBuild;
    friend class Physics2D;
    friend class Physics3D;

    void attach(std::shared_ptr<Behaviour> component);
    // Increases whenever this object's or an ancestor's transform is set.
    std::uint64_t transformVersion() const;
    // The same, counting only this object and its ancestors below `ancestor`:
    // it changes when this object's placement relative to `ancestor` does.
    std::uint64_t transformVersionBelow(const SceneObject& ancestor) const;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !activeSelf_) return;
        auto own = getAll<T>();
        out.insert(out.end(), own.begin(), own.end());
        for (const auto& c : children_) c->collectInChildren(out, includeInactive);
    }
    void refreshActive(bool parentActive);
    // Marks this object and its descendants that become active, parent first,
    // without running hooks: the hooks then find every one of them by name.
    void markActive(std::vector<SceneObject*>& woken);
    void markTransformChanged();
    // One log line per object when a transform value is refused; the value is
    // described only then, as formatting it costs more than the setter.
    template <class Value>
    bool acceptTransform(bool sane, const char* what, const Value& value);
    Vec3 parentScale() const;
    // The world placement, kept until this object's or an ancestor's
    // transform changes: chains of chunks, tiles and sprites ask for it many
    // times a frame, and each answer would otherwise walk every parent.
    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    const WorldPose& worldPose() const;

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool transformRefusalLogged_ = false;
    std::uint64_t serial_ = 0;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Behaviour>> components_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::uint64_t transformVersion_ = 0;
    mutable WorldPose pose_{};
    mutable std::uint64_t poseVersion_ = noPose;
    static constexpr std::uint64_t noPose = ~std::uint64_t{0};
};

namespace detail {
template <class T>
std::string_view lookupTypeName()
{
    if constexpr (std::is_same_v<T, SceneObject>) {
        return "object";
    } else if constexpr (requires { T::info(); }) {
        return T::info().name;
    } else {
        return "component";
    }
}
} // namespace detail

// The typed lookup shared by World::find<T> and SceneObject::find<T>.
template <class T>
Ref<T> lookupComponent(const World& world, SceneObject* found, const SceneObject* from, std::string_view path,
                       const Lookup& lookup)
{
    if constexpr (std::is_same_v<T, SceneObject>) {
        if (found) return found->ref();
    } else {
        static_assert(std::is_base_of_v<Behaviour, T>, "a typed lookup hands back a behaviour or an object");
        if (T* component = found ? found->get<T>() : nullptr) return component->template ref<T>();
    }
    if (lookup.expected) reportLookupMiss(world, lookup, from, path, detail::lookupTypeName<T>(), found != nullptr);
    return {};
}

template <class T>
Ref<T> SceneObject::find(std::string_view path, const Lookup& lookup) const
{
    return lookupComponent<T>(world_, findChild(path), this, path, lookup);
}

// A loaded scene: a name and its root objects, in order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }

private:
    friend class World;
    friend class SceneObject;
    std::string name_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

} // namespace platform
