/*
 * Holds pointers to class descriptions and finds them by name; it owns none of them, so each must
 * outlive the registry.
 */
#include "platform/scene/ClassRegistry.hpp"

#include <algorithm>
#include <cassert>

namespace platform {

void ClassRegistry::add(const ClassInfo& info)
{
    // Adding the same description again changes nothing. Without asserts, the first holder of a
    // name stays.
    if (find(info.name)) {
        assert(find(info.name) == &info && "two classes share a name");
        return;
    }
    classes_.push_back(&info);
}

const ClassInfo* ClassRegistry::find(std::string_view name) const
{
    auto it = std::find_if(classes_.begin(), classes_.end(), [&](const ClassInfo* c) { return c->name == name; });
    return it == classes_.end() ? nullptr : *it;
}

} // namespace platform
