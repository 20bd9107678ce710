/*
 * Keeps an object's name, activation, place in the hierarchy and transform consistent, telling the
 * World about changes it has to follow. Activation flows down from a parent or a loaded scene, and
 * hooks run after the flags they depend on are set. Setters of local values stamp a new version,
 * and world values are computed on demand through the parents and cached against the highest
 * version on that chain. World setters convert into the parent's space and go through the local
 * ones, so the same value checks apply.
 */
#include "platform/scene/SceneObject.hpp"

#include "platform/core/Log.hpp"
#include "platform/math/Sane.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>

namespace platform {

SceneObject::SceneObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), serial_(++world.serialCounter_)
{
}

SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string name)
{
    if (name == name_) return;
    // The old name is kept so the World can be given both; an object outside every scene is not
    // reported.
    std::string old = std::exchange(name_, std::move(name));
    if (scene_) world_.nameChanged(*this, old);
}

void SceneObject::setTag(std::string tag)
{
    if (tag == tag_) return;
    std::string old = std::exchange(tag_, std::move(tag));
    if (scene_) world_.tagChanged(*this, old);
}

void SceneObject::setLayer(int layer)
{
    layer_ = std::clamp(layer, 0, 31);
}

void SceneObject::setActive(bool active)
{
    if (active == activeSelf_) return;
    activeSelf_ = active;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : world_.sceneLoaded(scene_));
}

void SceneObject::refreshActive(bool parentActive)
{
    // An unchanged result ends the walk here, so a subtree whose top stays as it was is not
    // visited.
    bool now = activeSelf_ && parentActive && world_.sceneLoaded(scene_);
    if (now == activeInHierarchy_) return;
    if (now) {
        std::vector<SceneObject*> woken;
        markActive(woken);
        world_.runActivation(woken);
        return;
    }
    activeInHierarchy_ = false;
    world_.objectDeactivated(*this);
    // Hooks may have re-parented or deactivated things: walk a snapshot.
    auto children = children_;
    for (auto& c : children) {
        // The copied pointers keep each child alive through the hooks; one that a hook moved
        // elsewhere is skipped, since setParent has already refreshed it.
        if (c->parent_ == this) c->refreshActive(false);
    }
}

void SceneObject::markActive(std::vector<SceneObject*>& woken)
{
    activeInHierarchy_ = true;
    woken.push_back(this);
    for (auto& c : children_) {
        // A child switched off itself stays inactive along with everything below it.
        if (c->activeSelf_ && !c->activeInHierarchy_) c->markActive(woken);
    }
}

bool SceneObject::isTemplate() const
{
    return scene_ == nullptr;
}

SceneObject& SceneObject::root()
{
    SceneObject* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

SceneObject* SceneObject::child(std::size_t index) const
{
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Each segment picks one child and the walk never backs up: if the newest "a" has no "b", "a/b"
// gives null even when an older "a" has one. An empty path also gives null, not this object.
SceneObject* SceneObject::findChild(std::string_view path) const
{
    const SceneObject* at = this;
    while (at && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* best = nullptr;
        for (const auto& c : at->children_) {
            if (c->name_ == segment && (!best || c->serial_ > best->serial_)) best = c.get();
        }
        at = best;
    }
    return const_cast<SceneObject*>(at == this ? nullptr : at);
}

// The search starts at the parent, so an object is not its own child; setParent tests that case
// separately.
bool SceneObject::isChildOf(const SceneObject& ancestor) const
{
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld)
{
    if (parent == parent_) return;
    // A cycle would make each walk up the parents endless.
    if (parent == this || (parent && parent->isChildOf(*this))) {
        logWarning("cannot move " + path() + " under its own descendant " + parent->path());
        return;
    }
    // World values are derived through parent_, so they must be read before it changes.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    // Holds ownership across the detach and is then what the new list stores.
    std::shared_ptr<SceneObject> self = shared_from_this();

    world_.detach(*this);
    // With no parent the object stays in its scene, or enters the active one if it had none; under
    // a template's object the scene becomes null, making it part of that template.
    Scene* targetScene = parent ? parent->scene_ : (scene_ ? scene_ : world_.activeScene());
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(self);
    } else if (targetScene) {
        targetScene->roots_.push_back(self);
    }
    if (targetScene != scene_) world_.enterScene(*this, targetScene);

    if (keepWorld) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // World scale 6 under a parent scale of 2 becomes local 3; an axis where the parent's
        // scale is 0 gets 0 instead of a division by zero.
        Vec3 ps = parentScale();
        auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        setLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
    // A new parent is a new placement, even where a setter above refused its value.
    markTransformChanged();
    // Comes last so that activation hooks find the object at its final place.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : world_.sceneLoaded(scene_));
}

std::string SceneObject::path() const
{
    std::string out = name_;
    for (const SceneObject* o = parent_; o; o = o->parent_) out = o->name_ + "/" + out;
    return out;
}

void SceneObject::markTransformChanged()
{
    transformVersion_ = world_.nextTransformVersion();
}

// Taking the maximum works because versions come from one World counter: with own version 5 and a
// parent at 9 the result is 9, and moving the parent raises it above both.
std::uint64_t SceneObject::transformVersion() const
{
    std::uint64_t version = transformVersion_;
    for (const SceneObject* o = parent_; o; o = o->parent_) version = std::max(version, o->transformVersion_);
    return version;
}

std::uint64_t SceneObject::transformVersionBelow(const SceneObject& ancestor) const
{
    std::uint64_t version = 0;
    for (const SceneObject* o = this; o && o != &ancestor; o = o->parent_) version = std::max(version, o->transformVersion_);
    return version;
}

template <class Value>
bool SceneObject::acceptTransform(bool sane, const char* what, const Value& value)
{
    if (sane) return true;
    // Once per object: a behaviour that keeps asking every frame must not flood the log.
    if (!transformRefusalLogged_) {
        // One flag covers position, rotation and scale, so after a refused position a refused
        // scale is silent too.
        transformRefusalLogged_ = true;
        logWarning(path() + ": refused the " + what + " " + describe(value) +
                   " (not finite or absurdly large); it keeps its old one");
    }
    return false;
}

void SceneObject::setLocalPosition(Vec3 position)
{
    if (!acceptTransform(within(position, maxCoordinate), "position", position)) return;
    localPosition_ = position;
    markTransformChanged();
}

void SceneObject::setLocalRotation(Quat rotation)
{
    if (!acceptTransform(finite(rotation), "rotation", rotation)) return;
    // Unit length keeps products of rotations down the hierarchy from drifting in size.
    localRotation_ = rotation.normalized();
    markTransformChanged();
}

void SceneObject::setLocalScale(Vec3 scale)
{
    // Scales multiply down the hierarchy, so a local value within bounds can still give a world
    // scale beyond them; both are checked.
    if (!acceptTransform(within(scale, maxScale) && within(Vec3::scale(parentScale(), scale), maxScale), "scale", scale)) {
        return;
    }
    localScale_ = scale;
    markTransformChanged();
}

Vec3 SceneObject::parentScale() const
{
    return parent_ ? parent_->worldPose().scale : Vec3{1, 1, 1};
}

const SceneObject::WorldPose& SceneObject::worldPose() const
{
    const std::uint64_t version = transformVersion();
    // poseVersion_ starts at a value meaning no pose, so the first call computes one.
    if (version == poseVersion_) return pose_;
    if (parent_) {
        const WorldPose& up = parent_->worldPose();
        // With an unrotated parent at x = 10 and scale 2, local x = 3 lands at 10 + 2 * 3 = 16.
        pose_.position = up.position + up.rotation * Vec3::scale(up.scale, localPosition_);
        pose_.rotation = up.rotation * localRotation_;
        pose_.scale = Vec3::scale(up.scale, localScale_);
    } else {
        pose_.position = localPosition_;
        pose_.rotation = localRotation_;
        pose_.scale = Vec3::scale(Vec3{1, 1, 1}, localScale_);
    }
    poseVersion_ = version;
    return pose_;
}

Vec3 SceneObject::position() const
{
    return worldPose().position;
}

void SceneObject::setPosition(Vec3 position)
{
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

Quat SceneObject::rotation() const
{
    return worldPose().rotation;
}

void SceneObject::setRotation(Quat rotation)
{
    // World rotation is parent times local, so the parent's inverse goes on the left.
    setLocalRotation(parent_ ? parent_->rotation().inverse() * rotation : rotation);
}

Vec3 SceneObject::lossyScale() const
{
    return worldPose().scale;
}

Vec3 SceneObject::transformPoint(Vec3 local) const
{
    const WorldPose& pose = worldPose();
    return pose.position + pose.rotation * Vec3::scale(pose.scale, local);
}

// Undoes transformPoint in reverse order: offset, rotation, then scale. For an unrotated object at
// x = 10 with scale 2, world 16 gives 6, then 3. An axis of scale 0 yields 0.
Vec3 SceneObject::inverseTransformPoint(Vec3 worldPoint) const
{
    const WorldPose& pose = worldPose();
    Vec3 unrotated = pose.rotation.inverse() * (worldPoint - pose.position);
    Vec3 s = pose.scale;
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(unrotated.x, s.x), safeDiv(unrotated.y, s.y), safeDiv(unrotated.z, s.z)};
}

void SceneObject::attach(std::shared_ptr<Behaviour> component)
{
    // Set before the World is told, so the component can already reach its object.
    component->object_ = this;
    components_.push_back(component);
    world_.componentAttached(*component);
}

Behaviour* SceneObject::componentNamed(std::string_view className) const
{
    for (const auto& component : components_) {
        // Matches the exact class name, whereas get also accepts derived classes.
        if (!component->destroying_ && component->classInfo().name == className) return component.get();
    }
    return nullptr;
}

} // namespace platform
