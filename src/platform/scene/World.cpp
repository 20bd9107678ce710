/*
 * Holds the scenes, objects and behaviours of a world, calls their hooks and drives the frame.
 * Objects are linked into a scene, indexed by name and tag, then activated, which runs creation
 * and enable hooks and queues the start hook. destroy() marks and queues, and the end of the frame
 * runs the last hooks and unlinks. The live list and the hook lists hold raw pointers with indices
 * stored in the behaviours, so removal blanks a slot and compactLists() closes the gaps after
 * destruction. Scene switches requested through loadScene() or loadSceneAsync() wait until the end
 * of the frame.
 */
#include "platform/scene/World.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Prefetch.hpp"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace platform {

namespace {
World* currentWorld = nullptr;
const std::string survivorsName = "DontDestroyOnLoad";
// Marks a behaviour that has no slot in a list; as the largest size_t it can't be a real index.
constexpr std::size_t noIndex = static_cast<std::size_t>(-1);
} // namespace

World::World() : store_(std::make_unique<Store>(std::filesystem::path{}))
{
    // The survivors' scene must stay first: dontDestroyOnLoad() reaches it through
    // scenes_.front(). The unnamed second scene gives createObject() an active scene before
    // anything is loaded.
    scenes_.push_back(std::make_unique<Scene>(survivorsName));
    scenes_.push_back(std::make_unique<Scene>(""));
    active_ = scenes_.back().get();
    // The first world becomes current by itself; a later one has to call makeCurrent().
    if (!currentWorld) currentWorld = this;
}

World::~World()
{
    // Objects die with their world without running game hooks.
    for (auto& scene : scenes_) scene->roots_.clear();
    templates_.clear();
    // Another world may have become current since, and its pointer must be left alone.
    if (currentWorld == this) currentWorld = nullptr;
}

World* World::current() { return currentWorld; }
void World::makeCurrent() { currentWorld = this; }

World& world()
{
    // Callers need a current world. The assert is absent from builds with NDEBUG, where a null
    // pointer would be dereferenced.
    assert(currentWorld && "no current world");
    return *currentWorld;
}

// ---- scenes ----

Scene& World::beginSceneBuild(std::string name)
{
    // Everything of the old active scene goes, survivors excepted.
    if (active_) {
        // A copy, because destroyNow() takes each root out of the scene's own list while the loop
        // runs.
        auto roots = active_->roots_;
        for (auto& root : roots) destroyNow(*root);
        std::erase_if(scenes_, [this](const auto& scene) { return scene.get() == active_; });
    }
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    active_ = scenes_.back().get();
    building_ = active_;
    return *active_;
}

void World::finishSceneBuild()
{
    building_ = nullptr;
    for (Subsystem* subsystem : subsystems_) subsystem->sceneSettingsReady();
    // Every object of the scene is active before the first hook runs, so that a
    // behaviour created early finds one that comes later in the file.
    std::vector<SceneObject*> woken;
    for (auto& root : active_->roots_) {
        // A root switched off by its own flag stays asleep, and one that is already active is not
        // woken twice. No hook runs in this loop, so the root list can be walked directly.
        if (root->activeSelf_ && !root->activeInHierarchy_) root->markActive(woken);
    }
    runActivation(woken);
    for (Subsystem* subsystem : subsystems_) subsystem->sceneLoaded();
}

void World::loadSceneNow(const std::string& name)
{
    // Direct callers get this exception, while switches made at the end of a frame go through
    // switchScene(), which logs it.
    if (!sceneBuilder_) throw std::runtime_error("no scene builder is set to load scene \"" + name + "\"");
    sceneBuilder_(*this, name);
}

void World::loadScene(std::string name)
{
    // Only the name is kept; frame() does the switch. A second call in the same frame replaces the
    // first.
    pendingScene_ = std::move(name);
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string name)
{
    auto load = std::make_shared<SceneLoad>();
    load->scene = std::move(name);
    sceneLoads_.push_back(load);
    return load;
}

const std::string& World::activeSceneName() const
{
    return active_->name();
}

std::vector<Scene*> World::scenes() const
{
    std::vector<Scene*> out;
    for (const auto& scene : scenes_) out.push_back(scene.get());
    return out;
}

void World::switchScene(const std::string& name)
{
    // A scene that fails to load must not end the frame loop. If the builder throws before
    // beginSceneBuild(), the old scene is still there; after it, the old objects are already gone.
    try {
        loadSceneNow(name);
    } catch (const std::exception& e) {
        building_ = nullptr;
        logWarning("cannot load scene \"" + name + "\": " + e.what());
    }
}

void World::advanceSceneLoads()
{
    for (auto& load : sceneLoads_) {
        // Progress is counted in frames: from 0 it goes 0.3, 0.6, 0.9, so a load can be ready on
        // its third frame. It stays at 0.9 until activation is allowed.
        load->progress = std::min(0.9f, load->progress + 0.3f);
    }
    // At most one load is activated per frame, the earliest requested that is ready. One that is
    // held back by allowActivation doesn't block those behind it.
    auto ready = std::find_if(sceneLoads_.begin(), sceneLoads_.end(), [](const auto& load) {
        return load->progress >= 0.9f && load->allowActivation;
    });
    if (ready == sceneLoads_.end()) return;
    // The handle is copied and taken off the list before the switch, since hooks of the new scene
    // may request further loads and change the vector.
    auto load = *ready;
    sceneLoads_.erase(ready);
    switchScene(load->scene);
    load->progress = 1;
    load->done = true;
}

// ---- objects ----

SceneObject& World::createObject(std::string name, SceneObject* parent)
{
    auto object = std::make_shared<SceneObject>(*this, std::move(name));
    // A child takes its parent's scene, which is null inside a template; such an object is neither
    // indexed nor found by name.
    Scene* scene = parent ? parent->scene_ : active_;
    object->parent_ = parent;
    if (parent) {
        parent->children_.push_back(object);
    } else {
        scene->roots_.push_back(object);
    }
    if (scene) enterScene(*object, scene);
    object->refreshActive(parent ? parent->activeInHierarchy_ : sceneLoaded(scene));
    return *object;
}

SceneObject& World::createTemplate(std::string name)
{
    // A scene load brings its templates anew; the older one of the same name goes,
    // so that switching scenes back and forth does not pile templates up.
    std::erase_if(templates_, [&name](const auto& t) { return t->name_ == name; });
    // Templates sit outside every scene, so the lookups by name, tag and path don't see them;
    // findTemplate() does.
    auto object = std::make_shared<SceneObject>(*this, name);
    templates_.push_back(object);
    resources_.add<SceneObject>(std::move(name), object);
    return *object;
}

SceneObject* World::findTemplate(std::string_view name) const
{
    return resources_.find<SceneObject>(name).get();
}

std::shared_ptr<SceneObject> World::cloneTree(const SceneObject& original, CopyMap& map)
{
    auto copy = std::make_shared<SceneObject>(*this, original.name_);
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;
    // Records which copy stands for which original, so that instantiate() can fill the fields and
    // redirect references.
    map.objects[&original] = copy.get();
    for (const auto& component : original.components_) {
        // instantiate() skips the same components when it pairs originals with copies; the two
        // conditions must stay alike.
        if (component->destroying_) continue;
        // A fresh component, not a copied one: created and started states are not carried over, so
        // the copy goes through its own creation and start hooks.
        auto made = component->classInfo().create();
        made->object_ = copy.get();
        made->enabled_ = component->enabled_;
        copy->components_.push_back(std::move(made));
    }
    for (const auto& c : original.children_) {
        auto child = cloneTree(*c, map);
        child->parent_ = copy.get();
        copy->children_.push_back(std::move(child));
    }
    return copy;
}

SceneObject& World::instantiate(const SceneObject& original, const Placement& placement)
{
    CopyMap map;
    auto copy = cloneTree(original, map);
    // Fields are copied once the whole tree exists, so that references into
    // the original hierarchy can point into the copy.
    for (const auto& [from, to] : map.objects) {
        std::size_t made = 0;
        for (const auto& component : from->components_) {
            if (component->destroying_) continue;
            // `made` counts only the components that were cloned. With A, B and C on the original
            // and B being destroyed, C pairs with index 1 of the copy.
            Behaviour& target = *to->components_[made++];
            for (const auto& field : component->classInfo().fields) field.copy(target, *component, map);
        }
    }
    // Must come before enterScene(), which files the object under its name at that moment. A copy
    // of "Crate" is found as "Crate(Clone)".
    copy->name_ += "(Clone)";

    SceneObject* parent = placement.parent;
    Scene* scene = parent ? parent->scene_ : active_;
    copy->parent_ = parent;
    copy->markTransformChanged();  // placed under its parent: a new world pose for the whole copy
    if (parent) {
        parent->children_.push_back(copy);
    } else {
        scene->roots_.push_back(copy);
    }
    // Placed after the parent link and before activation, so that the copy already stands in its
    // final place when it becomes active.
    if (placement.position) copy->setPosition(*placement.position);
    if (placement.rotation) copy->setRotation(*placement.rotation);
    if (scene) enterScene(*copy, scene);
    copy->refreshActive(parent ? parent->activeInHierarchy_ : sceneLoaded(scene));
    return *copy;
}

void World::enterScene(SceneObject& object, Scene* scene)
{
    // Leaves the index under its present name and tag before joining again; otherwise a move
    // between scenes would list the object twice.
    if (object.scene_) unindex(object);
    object.scene_ = scene;
    if (scene) index(object);
    for (auto& c : object.children_) enterScene(*c, scene);
}

void World::index(SceneObject& object)
{
    byName_[object.name_].push_back(&object);
    byTag_[object.tag_].push_back(&object);
}

void World::unindex(SceneObject& object)
{
    auto drop = [&object](auto& map, const std::string& key) {
        auto found = map.find(key);
        if (found == map.end()) return;
        std::erase(found->second, &object);
        // Empty lists are removed, so names and tags that are no longer used don't pile up in the
        // maps.
        if (found->second.empty()) map.erase(found);
    };
    drop(byName_, object.name_);
    drop(byTag_, object.tag_);
}

void World::nameChanged(SceneObject& object, const std::string& oldName)
{
    // name_ already holds the new name here, so the old entry can be found only through oldName.
    // tagChanged() works the same way for tags.
    auto found = byName_.find(oldName);
    if (found != byName_.end()) {
        std::erase(found->second, &object);
        if (found->second.empty()) byName_.erase(found);
    }
    byName_[object.name_].push_back(&object);
}

void World::tagChanged(SceneObject& object, const std::string& oldTag)
{
    auto found = byTag_.find(oldTag);
    if (found != byTag_.end()) {
        std::erase(found->second, &object);
        if (found->second.empty()) byTag_.erase(found);
    }
    byTag_[object.tag_].push_back(&object);
}

void World::destroy(SceneObject& object, float delaySeconds)
{
    // Only the top of a template is refused; an object below it can still be destroyed.
    if (object.isTemplate() && !object.parent_) {
        logWarning("a template cannot be destroyed: " + object.name_);
        return;
    }
    if (delaySeconds > 0) {
        // Nothing is marked yet, so the object lives on normally until its deadline. At game time
        // 10 with a delay of 2.5 it falls due at the end of the first frame whose time reaches
        // 12.5.
        delayedDestroy_.push_back({object.ref(), time_.frameGameTime() + delaySeconds});
        return;
    }
    // Also covers a child whose parent was destroyed earlier in the frame: it is marked already
    // and goes with the parent.
    if (object.destroying_) return;
    // The whole tree is marked at once, so component lookups and pending starts pass it over. Only
    // the top is queued, because teardown() walks down to the children itself.
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        for (auto& component : o->components_) component->destroying_ = true;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    pendingDestroy_.push_back(object.ref());
}

void World::destroy(Behaviour& component)
{
    if (component.destroying_) return;
    // The mark hides the component from lookups, but its hook entries stay, so updates can still
    // reach it until the end of the frame.
    component.destroying_ = true;
    pendingComponentDestroy_.push_back(component.ref<Behaviour>());
}

void World::dontDestroyOnLoad(SceneObject& object)
{
    SceneObject& top = object.root();
    // Nothing to do for a tree that already survives, or for one without a scene, such as a
    // template.
    if (top.scene_ == scenes_.front().get() || !top.scene_) return;
    auto& roots = top.scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &top; });
    if (it == roots.end()) return;
    // This reference keeps the tree alive between leaving one root list and joining the other.
    auto keep = *it;
    roots.erase(it);
    scenes_.front()->roots_.push_back(keep);
    enterScene(top, scenes_.front().get());
}

// ---- lookups ----

bool World::usableForLookup(const Behaviour& b) const
{
    return !b.destroying_ && b.object_ && b.object_->activeInHierarchy_;
}

namespace {
// Among active objects with the same key the highest serial wins, whatever their order in the
// list. Returns null if none is active.
SceneObject* newestActive(const std::unordered_map<std::string, std::vector<SceneObject*>>& map, std::string_view key)
{
    auto found = map.find(std::string(key));
    if (found == map.end()) return nullptr;
    SceneObject* best = nullptr;
    for (SceneObject* o : found->second) {
        if (o->activeInHierarchy() && (!best || o->serial() > best->serial())) best = o;
    }
    return best;
}
} // namespace

SceneObject* World::find(std::string_view name) const
{
    if (name.find('/') != std::string_view::npos) {
        SceneObject* found = findPath(name);
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    return newestActive(byName_, name);
}

SceneObject* World::findWithTag(std::string_view tag) const
{
    return newestActive(byTag_, tag);
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const
{
    std::vector<SceneObject*> out;
    auto found = byTag_.find(std::string(tag));
    if (found == byTag_.end()) return out;
    for (SceneObject* o : found->second) {
        if (o->activeInHierarchy()) out.push_back(o);
    }
    // The index isn't in serial order: a retagged object, or one that moved to another scene, is
    // appended at the end.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
    return out;
}

SceneObject* World::findPath(std::string_view path) const
{
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // For "/Hud/Panel/Button" the head is "Hud", matched against roots, and the rest
    // "Panel/Button" is left to findChild(). Without a rest the root itself is the match.
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    SceneObject* best = nullptr;
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->roots_) {
            if (root->name_ != head) continue;
            SceneObject* candidate = rest.empty() ? root.get() : root->findChild(rest);
            if (candidate && (!best || candidate->serial() > best->serial())) best = candidate;
        }
    }
    return best;
}

Behaviour* World::findFirstNamed(std::string_view className) const
{
    // Walks from the back, so the behaviour that became live last is found first. Slots can be
    // null between a teardown and the next compactLists().
    for (auto it = live_.rbegin(); it != live_.rend(); ++it) {
        if (*it && usableForLookup(**it) && (*it)->classInfo().name == className) return *it;
    }
    return nullptr;
}

std::vector<SceneObject*> World::allObjects() const
{
    std::vector<SceneObject*> out;
    std::vector<SceneObject*> stack;
    for (const auto& scene : scenes_) {
        // Pushed in reverse, so that popping gives the list's own order. A parent comes before its
        // children, and a child's whole subtree before the next sibling.
        for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            out.push_back(o);
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
        }
    }
    return out;
}

// ---- lifecycle ----

void World::enterLive(Behaviour& component)
{
    // Attaching and each activation both come through here; a behaviour that is already live keeps
    // its slots and its order.
    if (component.liveIndex_ != noIndex) return;
    component.liveIndex_ = live_.size();
    component.order_ = ++componentCounter_;
    live_.push_back(&component);
    // Joins every hook list, since whether the class has a given hook is known only after its
    // first call in runUpdates().
    for (int h = 0; h < hookCount; ++h) {
        component.hookIndex_[h] = hookLists_[h].size();
        hookLists_[h].push_back({&component, false, false});
    }
    refreshHooks(component);
}

void World::refreshHooks(Behaviour& component)
{
    // The result is cached in the entries so that a pass can skip idle behaviours without touching
    // them. Any change to started, enabled or active state must therefore be followed by a call to
    // this method.
    const bool runs = component.started_ && component.enabled_ && component.object_ &&
                      component.object_->activeInHierarchy_;
    for (int h = 0; h < hookCount; ++h) {
        if (const std::size_t at = component.hookIndex_[h]; at != noIndex) hookLists_[h][at].runs = runs;
    }
}

void World::dropFromHooks(Behaviour& component)
{
    for (int h = 0; h < hookCount; ++h) {
        std::size_t& at = component.hookIndex_[h];
        if (at == noIndex) continue;
        // Blanked rather than erased: a pass may be walking this list, and the indices held by
        // other behaviours must stay right.
        hookLists_[h][at] = {};
        at = noIndex;
        listsHaveGaps_ = true;
    }
}

void World::compactLists()
{
    if (!listsHaveGaps_) return;
    listsHaveGaps_ = false;
    std::erase(live_, nullptr);
    // Every survivor's index is rewritten. In a list of A, gap, C, the index of C goes from 2 to
    // 1. This must not run during a pass over the lists.
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
    for (int h = 0; h < hookCount; ++h) {
        auto& list = hookLists_[h];
        std::erase_if(list, [](const HookEntry& e) { return !e.behaviour; });
        for (std::size_t i = 0; i < list.size(); ++i) list[i].behaviour->hookIndex_[h] = i;
    }
}

void World::componentAttached(Behaviour& component)
{
    if (component.object_->scene_) enterLive(component);
    if (!component.object_->activeInHierarchy_) return;
    if (!component.created_) {
        // Set before the call, so that activation caused by the hook itself doesn't run onCreate()
        // a second time.
        component.created_ = true;
        component.onCreate();
    }
    // Asked after onCreate(), which may have disabled the component or switched its object off.
    if (component.enabled_ && component.isActiveAndEnabled()) behaviourEnabled(component);
}

void World::objectActivated(SceneObject& object)
{
    // A copy, since the hooks below may add or remove components.
    auto components = object.components_;
    for (auto& component : components) {
        // A hook of an earlier component may have switched the object off; the remaining ones then
        // wait for the next activation.
        if (!object.activeInHierarchy_) return;
        enterLive(*component);
        if (!component->created_) {
            component->created_ = true;
            component->onCreate();
        }
        if (component->enabled_ && object.activeInHierarchy_) behaviourEnabled(*component);
    }
}

void World::runActivation(const std::vector<SceneObject*>& woken)
{
    for (SceneObject* o : woken) {
        // Hooks of objects earlier in the list may have deactivated this one in the meantime.
        if (o->activeInHierarchy_) objectActivated(*o);
    }
}

void World::objectDeactivated(SceneObject& object)
{
    auto components = object.components_;
    for (auto& component : components) {
        lists_.unlisted(*component);
        // Relies on activeInHierarchy_ being false already; otherwise the entries would go on
        // running.
        refreshHooks(*component);
        if (component->enabled_ && component->created_) component->onDisable();
        // Sequences stop when the object goes inactive, whereas behaviourDisabled() leaves those
        // of a disabled component alone.
        scheduler_.stopAll(*component);
    }
}

void World::behaviourEnabled(Behaviour& component)
{
    lists_.listed(component);
    refreshHooks(component);
    component.onEnable();
    // onEnable() runs at every enabling, but the start is queued once at a time and not again
    // after it has run.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStarts_.push_back(component.ref<Behaviour>());
    }
}

void World::behaviourDisabled(Behaviour& component)
{
    lists_.unlisted(component);
    refreshHooks(component);
    component.onDisable();
}

void World::flushStarts()
{
    // Starts may make copies whose starts join the queue.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        // Empty when the behaviour died while it was queued.
        Behaviour* b = pendingStarts_[i].get();
        if (!b) continue;
        b->startQueued_ = false;
        // If it was disabled before its start, the cleared queue flag lets the next enabling queue
        // it again.
        if (b->started_ || b->destroying_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        // `started_` has just changed, and without this its update hooks would stay off.
        refreshHooks(*b);
        b->onStart();
    }
    pendingStarts_.clear();
}

void World::runUpdates(HookList list, void (Behaviour::*hook)(), bool Behaviour::*wants)
{
    // By index up to the count at the start: hooks may make copies, whose
    // behaviours join the end of the list and wait for the next pass.
    auto& entries = hookLists_[list];
    const std::size_t count = entries.size();
    constexpr std::size_t distance = prefetchDistanceFor(2);  // a call to a small hook
    for (std::size_t i = 0; i < count; ++i) {
        if (i + distance < count) {
            if (const HookEntry& ahead = entries[i + distance]; ahead.runs) prefetchBehaviour(ahead.behaviour);
        }
        // A copy, because the hook may add behaviours and make the vector reallocate. `runs` is
        // read only when the turn comes, so one disabled earlier in the pass is skipped.
        const HookEntry entry = entries[i];
        if (!entry.runs) continue;
        (entry.behaviour->*hook)();
        // The hook may have removed its own behaviour from the list; a changed slot must not be
        // written to.
        if (entry.probed || entries[i].behaviour != entry.behaviour) continue;
        // After the first call: the engine's default hook ran if this class has no such hook.
        if (entry.behaviour->*wants) {
            entries[i].probed = true;
        } else {
            // A class with only update() thus leaves the other two lists after one call in each,
            // and later passes no longer pay for it.
            entries[i] = {};
            entry.behaviour->hookIndex_[list] = noIndex;
            listsHaveGaps_ = true;
        }
    }
}

template <class Hook>
void World::forEachActiveBehaviour(Hook hook)
{
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = live_[i];
        // `enabled_` isn't asked, so disabled behaviours on active objects are called too.
        if (b && b->created_ && b->object_->activeInHierarchy_) hook(*b);
    }
}

void World::processDelayedDestruction()
{
    const double now = time_.frameGameTime();
    // Entries still waiting move to the front; the back holds those that are due and those whose
    // object is already gone. A deadline equal to the present time counts as due.
    auto due = std::partition(delayedDestroy_.begin(), delayedDestroy_.end(),
                              [now](const DelayedDestroy& d) { return d.object && d.deadline > now; });
    std::vector<DelayedDestroy> ready(due, delayedDestroy_.end());
    delayedDestroy_.erase(due, delayedDestroy_.end());
    for (auto& d : ready) {
        if (SceneObject* o = d.object.get()) destroy(*o);
    }
}

void World::processDestruction()
{
    // onDestroy hooks may destroy more; keep going until nothing is left.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // The queue is taken over first, since hooks may add to it during the loop. What they add
        // is handled in the next round.
        auto components = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& ref : components) {
            Behaviour* b = ref.get();
            // Components of a dying object are left to teardown(), so that their onDestroy()
            // doesn't run twice.
            if (!b || (b->object_ && b->object_->destroying_)) continue;
            lists_.unlisted(*b);
            if (b->created_ && b->enabled_ && b->object_->activeInHierarchy_) b->onDisable();
            if (b->created_) b->onDestroy();
            scheduler_.stopAll(*b);
            if (b->liveIndex_ != noIndex) {
                live_[b->liveIndex_] = nullptr;
                listsHaveGaps_ = true;
            }
            dropFromHooks(*b);
            auto& list = b->object_->components_;
            // Comes last, as it may release the final reference to the component; the lists must
            // have let go of it by then.
            std::erase_if(list, [b](const auto& c) { return c.get() == b; });
        }
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : objects) {
            if (SceneObject* o = ref.get()) destroyNow(*o);
        }
    }
    compactLists();
}

void World::teardown(SceneObject& object)
{
    object.destroying_ = true;
    if (object.activeInHierarchy_) {
        // Cleared before objectDeactivated(), whose refreshHooks() reads it. Hooks run from the
        // top down: onDisable() and onDestroy() of this object's components, then the children.
        object.activeInHierarchy_ = false;
        objectDeactivated(object);
    }
    auto components = object.components_;
    for (auto& component : components) {
        component->destroying_ = true;
        lists_.unlisted(*component);
        if (component->created_) component->onDestroy();
        scheduler_.stopAll(*component);
        if (component->liveIndex_ != noIndex) {
            live_[component->liveIndex_] = nullptr;
            component->liveIndex_ = noIndex;
            listsHaveGaps_ = true;
        }
        dropFromHooks(*component);
    }
    auto children = object.children_;
    for (auto& c : children) teardown(*c);
    if (object.scene_) unindex(object);
}

void World::destroyNow(SceneObject& object)
{
    // The parent or scene may hold the last reference, and detach() drops it while the object is
    // still needed below.
    std::shared_ptr<SceneObject> keep = object.shared_from_this();
    teardown(object);
    // Needs parent_ and scene_ to find the owning list, so both are cleared only afterwards.
    detach(object);
    object.parent_ = nullptr;
    object.markTransformChanged();  // what is left of it answers as a root, as it now is
    object.scene_ = nullptr;
}

void World::detach(SceneObject& object)
{
    auto drop = [&object](std::vector<std::shared_ptr<SceneObject>>& list) {
        std::erase_if(list, [&object](const auto& o) { return o.get() == &object; });
    };
    if (object.parent_) {
        drop(object.parent_->children_);
    } else if (object.scene_) {
        drop(object.scene_->roots_);
    }
}

void World::removeSubsystem(Subsystem& subsystem)
{
    // The frame walks this vector directly, so a subsystem must not be removed from within a
    // subsystem hook.
    std::erase(subsystems_, &subsystem);
}

void World::reclaimMemory()
{
    for (Subsystem* subsystem : subsystems_) subsystem->reclaimMemory();
}

void reportLookupMiss(const World& world, const Lookup& lookup, const SceneObject* from, std::string_view path,
                      std::string_view type, bool objectFound)
{
    const std::string caller = lookup.caller ? lookup.caller->classInfo().name : std::string("?");
    const std::string where = from ? from->path() + "/" + std::string(path) : std::string(path);
    std::string key = caller + '|' + where + '|' + std::string(type);
    // Each combination of caller, place and type is logged once per world, so a lookup repeated
    // every frame doesn't flood the log. A key looks like "Door|Room/Lamp|Light".
    if (!world.missesLogged_.insert(std::move(key)).second) return;
    if (objectFound) {
        logLine(caller + ": \"" + where + "\" has no " + std::string(type) + "; the step that needs it is skipped");
    } else {
        logLine(caller + ": expected object \"" + where + "\" is missing; the step that needs it is skipped");
    }
}

// ---- the frame ----

void World::frame(double realDelta)
{
    // The number of steps may be 0, in which case no physics runs this frame; with 2, the whole
    // block below runs twice.
    const int steps = time_.beginFrame(realDelta);

    // 1. physics
    for (int i = 0; i < steps; ++i) {
        // Repeated before each step, so that behaviours enabled in the previous step are started
        // before their first fixedUpdate().
        flushStarts();
        time_.beginFixedStep();
        runUpdates(FixedUpdateHook, &Behaviour::fixedUpdate, &Behaviour::wantsFixedUpdate_);
        for (Subsystem* subsystem : subsystems_) subsystem->fixedStep(static_cast<float>(Time::fixedDelta));
        time_.endFixedStep();
        scheduler_.resumeFixedStep();
    }

    // 2. input
    for (Subsystem* subsystem : subsystems_) subsystem->sampleInput();

    // 3. per-frame updates, new copies' first-frame steps first
    flushStarts();
    runUpdates(UpdateHook, &Behaviour::update, &Behaviour::wantsUpdate_);

    // 4. sequences
    scheduler_.resumeFrame();

    // 5. late updates
    runUpdates(LateUpdateHook, &Behaviour::lateUpdate, &Behaviour::wantsLateUpdate_);
    for (Subsystem* subsystem : subsystems_) subsystem->afterLateUpdate();

    // 6. rendering
    for (Subsystem* subsystem : subsystems_) subsystem->render();

    // 7. end of frame
    scheduler_.resumeEndOfFrame();
    for (Subsystem* subsystem : subsystems_) subsystem->endOfFrame();
    // Before processDestruction(), so that objects falling due now still go in this frame.
    processDelayedDestruction();
    processDestruction();
    advanceSceneLoads();
    if (pendingScene_) {
        // Taken out and reset before the switch, so that a loadScene() call from the new scene's
        // hooks is kept for the next frame instead of being wiped.
        std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        switchScene(name);
    }
}

void World::flushStore()
{
    // A store without a file (tests, tools) has nowhere to go.
    if (storeHasFile_) store_->flush();
}

void World::applicationQuit()
{
    // The hooks go first, so that what they put in the store is part of the flush. Pause and loss
    // of focus follow the same order.
    forEachActiveBehaviour([](Behaviour& b) { b.onApplicationQuit(); });
    flushStore();
}

void World::applicationPause(bool paused)
{
    forEachActiveBehaviour([paused](Behaviour& b) { b.onApplicationPause(paused); });
    if (paused) flushStore();
}

void World::applicationFocus(bool focused)
{
    forEachActiveBehaviour([focused](Behaviour& b) { b.onApplicationFocus(focused); });
    if (!focused) flushStore();
}

} // namespace platform
