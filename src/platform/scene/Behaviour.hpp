#pragma once
// A component attached to a scene object. Game behaviours and the engine's own
// components (bodies, colliders, renderers) are all Behaviours.
//
// Hooks, in the order the engine calls them:
//   onCreate      once, when the object is first active in a scene (inside the
//                 copy call for an active copy)
//   onEnable      each time the behaviour becomes enabled on an active object
//   onStart       once, before its first per-frame or per-step update, never
//                 before the call that made its copy has returned
//   fixedUpdate   every physics step (game time, 0.02 s)
//   update        every frame
//   lateUpdate    every frame after all updates and resumed sequences
//   onDisable     when disabled, deactivated or destroyed while enabled
//   onDestroy     at the end of the frame that destroyed it (if it was created)
// Contact, trigger, pointer and leave-view hooks reach disabled behaviours too.

#include "platform/core/Prefetch.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/ClassInfo.hpp"
#include "platform/sequence/Sequence.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SceneObject;
class World;
struct Contact2D;
struct Contact3D;

class Behaviour : public std::enable_shared_from_this<Behaviour> {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    virtual const ClassInfo& classInfo() const = 0;

    SceneObject& object() const { return *object_; }
    World& world() const;
    template <class T>
    Ref<T> ref()
    {
        return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool created() const { return created_; }
    // Marked for destruction, with its object or alone (gone at the frame's end).
    bool destroying() const { return destroying_; }
    // Creation order among the world's behaviours: higher is newer, never
    // reused; 0 until its object is first in a scene.
    std::uint64_t creationOrder() const { return order_; }
    bool started() const { return started_; }

    // Lifecycle hooks; see the header comment.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    // The defaults tell the world, on their first call, that the class has no
    // such hook, and the behaviour leaves that pass for good.
    virtual void fixedUpdate() { wantsFixedUpdate_ = false; }
    virtual void update() { wantsUpdate_ = false; }
    virtual void lateUpdate() { wantsLateUpdate_ = false; }
    virtual void onDestroy() {}

    // Application events: quit, pause (suspension or minimise), focus.
    virtual void onApplicationQuit() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}

    // Physics reports about this object's own colliders.
    virtual void onContactBegin(const Contact2D&) {}
    virtual void onContactStay(const Contact2D&) {}
    virtual void onContactEnd(const Contact2D&) {}
    virtual void onTriggerBegin(const Contact2D&) {}
    virtual void onTriggerStay(const Contact2D&) {}
    virtual void onTriggerEnd(const Contact2D&) {}
    virtual void onContactBegin3D(const Contact3D&) {}
    virtual void onTriggerBegin3D(const Contact3D&) {}

    // The pointer pressed or released this object's collider.
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    // A renderer of this object stopped intersecting every camera's view.
    virtual void onLeftView() {}

    // Timed sequences. The sequence belongs to this behaviour, whoever starts it.
    SequenceHandle startSequence(Sequence sequence, std::string name = {});
    // By registered name, with an optional argument; an empty handle when unknown.
    SequenceHandle startSequence(std::string_view name, const OpArg& arg = {});
    void stopSequence(std::string_view name);
    void stopSequence(const SequenceHandle& handle);
    void stopAllSequences();
    bool isSequenceRunning(std::string_view name) const;

    // Calls a registered operation by name after `delay` game seconds, and
    // then every `repeat` seconds if repeat > 0. Ends with deactivation.
    void invoke(std::string_view operation, float delay, float repeat = 0);
    void cancelInvoke(std::string_view operation = {});
    bool isInvoking(std::string_view operation) const;

    // Calls a registered operation; false (and a log line) when there is none
    // or the argument does not fit.
    bool callOperation(std::string_view operation, const OpArg& arg = {});

private:
    friend class SceneObject;
    friend class World;
    friend class ComponentLists;

    Sequence invokeLater(std::string operation, float delay, float repeat);

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool wantsUpdate_ = true;
    bool wantsFixedUpdate_ = true;
    bool wantsLateUpdate_ = true;
    bool inLists_ = false;    // in the world's per-type lists (enabled on an active object)
    std::uint64_t order_ = 0;  // creation order among the world's live behaviours
    std::size_t liveIndex_ = static_cast<std::size_t>(-1);
    // Places in the world's lists of behaviours that still want fixedUpdate,
    // update and lateUpdate (see World::runUpdates).
    std::size_t hookIndex_[3] = {static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                 static_cast<std::size_t>(-1)};
};

// Asks for the two cache lines a call into a behaviour nearly always reads:
// its virtual table pointer and, past the engine's part, its first own fields.
inline void prefetchBehaviour(const Behaviour* behaviour)
{
    prefetch(behaviour);
    prefetch(reinterpret_cast<const char*>(behaviour) + sizeof(Behaviour));
}

} // namespace platform
