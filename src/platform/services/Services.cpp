/*
 * Looks up the current world on each call, keeping no copy.
 */
#include "platform/services/Services.hpp"

#include "platform/scene/World.hpp"

namespace platform {

Services& services() { return world().services(); }

} // namespace platform
