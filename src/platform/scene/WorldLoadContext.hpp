#pragma once
// Resolves references against the live world: object paths from the roots of
// the loaded scenes (inactive objects too), templates and resources by name.

#include "platform/scene/FieldCodec.hpp"
#include "platform/scene/World.hpp"

namespace platform {

class WorldLoadContext : public LoadContext {
public:
    explicit WorldLoadContext(World& world) : world_(world) {}
    SceneObject* resolveObject(std::string_view path) override { return world_.findPath(path); }
    SceneObject* resolveTemplate(std::string_view name) override { return world_.findTemplate(name); }
    Resources& resources() override { return world_.resources(); }

private:
    World& world_;
};

} // namespace platform
