/*
 * Builds one ordered JSON document from a live world. dumpState writes the clock, scene name and
 * log, and passes each object to dumpObject, which hands its components to dumpBehaviour and so to
 * dumpFields. Keys come out in the order they are assigned, so moving an assignment changes the
 * document.
 */
#include "platform/content/StateDump.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/FieldCodec.hpp"

namespace platform {

namespace {

using Ordered = nlohmann::ordered_json;

Ordered vector3(Vec3 v)
{
    return Ordered::array({v.x, v.y, v.z});
}

Ordered dumpObject(SceneObject& object, const DumpExtras& extras)
{
    Ordered out = Ordered::object();
    out["path"] = object.path();
    out["name"] = object.name();
    out["tag"] = object.tag();
    out["layer"] = object.layer();
    out["active"] = object.activeInHierarchy();
    out["activeSelf"] = object.activeSelf();
    out["position"] = vector3(object.position());
    out["scale"] = vector3(object.localScale());
    if (extras.text) {
        // An empty std::function would throw if called, hence the outer check; an object without
        // text gets no "text" key at all.
        if (auto text = extras.text(object)) out["text"] = *text;
    }
    Ordered behaviours = Ordered::object();
    for (const auto& component : object.components()) {
        const std::string& name = component->classInfo().name;
        std::string key = name;
        // The first of a class keeps the bare name; three of class Door become Door, Door#2 and
        // Door#3 instead of overwriting one another.
        for (int n = 2; behaviours.contains(key); ++n) key = name + "#" + std::to_string(n);
        behaviours[key] = dumpBehaviour(*component);
    }
    out["behaviours"] = std::move(behaviours);
    return out;
}

template <class Json, class Callback>
Json orEmpty(const Callback& callback)
{
    // Settings and services arrive as plain json, whose keys are sorted by name, and are converted
    // here; a missing callback gives {} rather than null.
    return callback ? Json(callback()) : Json::object();
}

} // namespace

Ordered dumpFields(const Behaviour& behaviour)
{
    Ordered out = Ordered::object();
    const DumpContext context;
    for (const auto& field : behaviour.classInfo().fields) out[field.name] = Ordered(field.get(behaviour, context));
    return out;
}

Ordered dumpBehaviour(const Behaviour& behaviour)
{
    Ordered out = Ordered::object();
    out["enabled"] = behaviour.enabled();
    // Merged after "enabled" is set, so that key stays first.
    out.update(dumpFields(behaviour));
    return out;
}

Ordered dumpState(World& world, const DumpExtras& extras)
{
    const Time& time = world.time();
    Ordered out = Ordered::object();
    out["frame"] = time.frameCount();
    out["realTime"] = time.realTime();
    out["gameTime"] = time.frameGameTime();
    out["timeScale"] = time.timeScale();
    out["scene"] = world.activeSceneName();
    out["state"] = orEmpty<Ordered>(extras.state);
    out["settings"] = orEmpty<Ordered>(extras.settings);
    Ordered objects = Ordered::array();
    for (SceneObject* object : world.allObjects()) objects.push_back(dumpObject(*object, extras));
    out["objects"] = std::move(objects);
    out["log"] = log().lines();
    out["services"] = orEmpty<Ordered>(extras.services);
    return out;
}

} // namespace platform
