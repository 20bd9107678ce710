#pragma once
// The one table that names every component class a scene file may use, engine
// and game alike. Filled explicitly at start-up (a static library would drop
// self-registering files that nothing references).

#include "platform/scene/ClassInfo.hpp"

#include <string_view>
#include <vector>

namespace platform {

class ClassRegistry {
public:
    // Adds a class; a second class of the same name replaces nothing and asserts.
    void add(const ClassInfo& info);
    const ClassInfo* find(std::string_view name) const;
    const std::vector<const ClassInfo*>& all() const { return classes_; }

private:
    std::vector<const ClassInfo*> classes_;
};

// The engine's own component classes (bodies, colliders, renderers, UI, ...).
void registerEngineClasses(ClassRegistry& registry);

} // namespace platform
