#pragma once
// The world: every loaded scene, the templates, the clocks, the random
// generator, the resources and the frame loop. One world is current at a time;
// behaviours reach it through platform::world().
//
// Lookups by name or tag find active objects only and return the newest match;
// child lookups (SceneObject::findChild) also find inactive children. Typed
// lookups (find<T>) hand back a checked handle of the component; see Lookup.hpp.
// Engine systems walk per-type lists of enabled components (components<T>()).
// Destruction and scene switches take effect at the end of the frame.

#include "platform/core/Random.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/ComponentLists.hpp"
#include "platform/scene/Lookup.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Subsystem.hpp"
#include "platform/sequence/Scheduler.hpp"
#include "platform/services/Services.hpp"
#include "platform/store/Store.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// An asynchronous scene load: progress rises over a few frames to 0.9, then
// the switch happens at the end of a frame once activation is allowed.
struct SceneLoad {
    std::string scene;
    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

struct Placement {
    std::optional<Vec3> position;   // world position; the original's when empty
    std::optional<Quat> rotation;   // world rotation; the original's when empty
    SceneObject* parent = nullptr;  // a root of the active scene when null
};

class World {
public:
    // Builds a named scene's objects into the world; throws std::runtime_error
    // with a readable message when the scene cannot be built.
    using SceneBuilder = std::function<void(World&, const std::string& scene)>;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World* current();
    // Makes this world the one platform::world() returns.
    void makeCurrent();

    Time& time() { return time_; }
    // The transform version handed out last: while it stays the same, no
    // object's transform has been set.
    std::uint64_t lastTransformVersion() const { return transformCounter_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    Scheduler& scheduler() { return scheduler_; }
    // The settings store. Until the app points it at a file it lives in memory
    // only (tests); it is flushed on quit, suspension and loss of focus.
    Store& store() { return *store_; }
    void setStore(std::unique_ptr<Store> store)
    {
        store_ = std::move(store);
        storeHasFile_ = true;
    }
    // Writes the store to its file now (an explicit save); a store without a
    // file has nowhere to go and stays in memory.
    void flushStore();
    // The outside services this world's game code calls; see Services.hpp.
    Services& services() { return services_; }
    // The active scene's settings as its file gave them, by section:
    // "physics" (gravity, layer names, collision matrix), "sortingLayers",
    // "tags", "render" (fog, ambient). Subsystems read their section when a
    // scene has loaded.
    nlohmann::json& sceneSettings() { return sceneSettings_; }

    // Scenes.
    void setSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    // Replaces the active scene by a new, empty one; the caller fills it and
    // calls finishSceneBuild(), which creates and enables its objects.
    Scene& beginSceneBuild(std::string name);
    void finishSceneBuild();
    // Builds a scene now (start-up and tests).
    void loadSceneNow(const std::string& name);
    // Switches at the end of this frame.
    void loadScene(std::string name);
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string name);
    const std::string& activeSceneName() const;
    Scene* activeScene() const { return active_; }
    // Every loaded scene; the first is the home of objects that survive loads.
    std::vector<Scene*> scenes() const;

    // Objects.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // A template root outside every scene, registered by name as a resource;
    // it replaces an older template of the same name.
    SceneObject& createTemplate(std::string name);
    SceneObject* findTemplate(std::string_view name) const;
    // A deep copy named "<name>(Clone)". Its behaviours are created and enabled
    // inside this call if it is active; their first-frame step comes later.
    SceneObject& instantiate(const SceneObject& original, const Placement& placement = {});
    void destroy(SceneObject& object, float delaySeconds = 0);
    void destroy(Behaviour& component);
    void dontDestroyOnLoad(SceneObject& object);

    SceneObject* find(std::string_view name) const;
    // The component T (or, for T = SceneObject, the object) of the newest
    // active object with this name, or at this path ("Canvas/clr", from a
    // root); an empty handle when there is none. A miss of an expected
    // object is logged once (see Lookup.hpp).
    template <class T>
    Ref<T> find(std::string_view nameOrPath, const Lookup& lookup) const
    {
        return lookupComponent<T>(*this, find(nameOrPath), nullptr, nameOrPath, lookup);
    }
    template <class T>
    Ref<T> find(std::string_view nameOrPath) const
    {
        return find<T>(nameOrPath, maybe);
    }
    SceneObject* findWithTag(std::string_view tag) const;
    // The component T (or the object) of the newest active object with this
    // tag; an expected miss is logged as the path "tagged <tag>".
    template <class T>
    Ref<T> findWithTag(std::string_view tag, const Lookup& lookup) const
    {
        return lookupComponent<T>(*this, findWithTag(tag), nullptr, "tagged " + std::string(tag), lookup);
    }
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // "Canvas/title": from a root of any loaded scene; finds inactive objects.
    SceneObject* findPath(std::string_view path) const;
    // The newest live behaviour of class T on an active object.
    template <class T>
    T* findFirst() const
    {
        for (auto it = live_.rbegin(); it != live_.rend(); ++it) {
            if (auto* typed = dynamic_cast<T*>(*it); typed && usableForLookup(**it)) return typed;
        }
        return nullptr;
    }
    Behaviour* findFirstNamed(std::string_view className) const;
    template <class T>
    std::vector<T*> findAll() const
    {
        std::vector<T*> out;
        for (Behaviour* b : live_) {
            if (auto* typed = dynamic_cast<T*>(b); typed && usableForLookup(*b)) out.push_back(typed);
        }
        return out;
    }
    // Every object in every loaded scene, depth-first, inactive ones included.
    std::vector<SceneObject*> allObjects() const;

    // The components of type T that are enabled on active objects, in creation
    // order (objects marked for destruction included until the frame ends).
    // Kept on enable and disable, so a walk costs only its own components; see
    // ComponentView for what must not happen during a walk.
    template <class T>
    ComponentView<T> components() const
    {
        return ComponentView<T>(lists_.list<T>(live_));
    }

    // Asks every subsystem to give back memory it can rebuild (caches of
    // rendered text and the like). Cheap and bounded; the game may call it as
    // often as every few frames.
    void reclaimMemory();

    // The frame loop.
    void addSubsystem(Subsystem& subsystem) { subsystems_.push_back(&subsystem); }
    void removeSubsystem(Subsystem& subsystem);
    // The registered subsystem of type T, or nullptr (a world without physics
    // or rendering is fine for tests).
    template <class T>
    T* subsystem() const
    {
        for (Subsystem* s : subsystems_) {
            if (auto* typed = dynamic_cast<T*>(s)) return typed;
        }
        return nullptr;
    }
    void frame(double realDelta);

    // Application events, delivered to the behaviours of active objects. The
    // store is flushed after every handler has run, on quit, on suspension and
    // on loss of focus.
    void applicationQuit();
    void applicationPause(bool paused);
    void applicationFocus(bool focused);

private:
    friend class SceneObject;
    friend class Behaviour;
    friend void reportLookupMiss(const World&, const Lookup&, const SceneObject*, std::string_view, std::string_view,
                                 bool);

    // The lifecycle, as SceneObject and Behaviour report it.
    void objectActivated(SceneObject& object);
    // Runs the creation and enable hooks of objects just marked active, in
    // order, skipping any that a hook has deactivated meanwhile.
    void runActivation(const std::vector<SceneObject*>& woken);
    void objectDeactivated(SceneObject& object);
    void componentAttached(Behaviour& component);
    void behaviourEnabled(Behaviour& component);
    void behaviourDisabled(Behaviour& component);
    void nameChanged(SceneObject& object, const std::string& oldName);
    void tagChanged(SceneObject& object, const std::string& oldTag);
    std::uint64_t nextTransformVersion() { return ++transformCounter_; }
    bool sceneLoaded(const Scene* scene) const { return scene && scene != building_; }

    void enterLive(Behaviour& component);
    bool usableForLookup(const Behaviour& b) const;
    void index(SceneObject& object);
    void unindex(SceneObject& object);
    void enterScene(SceneObject& object, Scene* scene);
    void flushStarts();
    enum HookList { FixedUpdateHook, UpdateHook, LateUpdateHook, hookCount };
    void runUpdates(HookList list, void (Behaviour::*hook)(), bool Behaviour::*wants);
    // Brings the hook entries of a behaviour up to date after its start, its
    // enabling or disabling, or its object's activation or deactivation.
    void refreshHooks(Behaviour& component);
    void dropFromHooks(Behaviour& component);
    void compactLists();
    void processDelayedDestruction();
    void processDestruction();
    void destroyNow(SceneObject& object);
    void teardown(SceneObject& object);
    void detach(SceneObject& object);
    void switchScene(const std::string& name);
    void advanceSceneLoads();
    template <class Hook>
    void forEachActiveBehaviour(Hook hook);
    std::shared_ptr<SceneObject> cloneTree(const SceneObject& original, CopyMap& map);

    Time time_;
    Random random_;
    Resources resources_;
    Scheduler scheduler_{time_};
    SceneBuilder sceneBuilder_;
    nlohmann::json sceneSettings_ = nlohmann::json::object();

    std::vector<std::unique_ptr<Scene>> scenes_;  // [0] holds the survivors
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> templates_;

    std::unordered_map<std::string, std::vector<SceneObject*>> byName_;
    std::unordered_map<std::string, std::vector<SceneObject*>> byTag_;
    std::vector<Behaviour*> live_;
    // The live behaviours that still want each per-step or per-frame hook: a
    // behaviour that does not override one leaves its list after the first
    // call, so a pass costs only the behaviours that use it. Each entry says
    // whether its behaviour is called, so a pass reads nothing else of the
    // ones it skips and nothing of any behaviour's object.
    struct HookEntry {
        Behaviour* behaviour = nullptr;
        bool runs = false;    // started and enabled, on an active object
        bool probed = false;  // called once: it has the hook or has left the list
    };
    std::vector<HookEntry> hookLists_[hookCount];
    bool listsHaveGaps_ = false;
    mutable ComponentLists lists_;
    std::uint64_t componentCounter_ = 0;
    mutable std::set<std::string, std::less<>> missesLogged_;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<SceneObject>> pendingDestroy_;
    std::vector<Ref<Behaviour>> pendingComponentDestroy_;
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double deadline;
    };
    std::vector<DelayedDestroy> delayedDestroy_;
    std::optional<std::string> pendingScene_;
    std::vector<std::shared_ptr<SceneLoad>> sceneLoads_;
    std::vector<Subsystem*> subsystems_;
    std::unique_ptr<Store> store_;
    bool storeHasFile_ = false;
    Services services_;
    std::uint64_t serialCounter_ = 0;
    std::uint64_t transformCounter_ = 0;
};

// The current world.
World& world();

} // namespace platform
