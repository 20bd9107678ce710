/*
 * Returns the version text that the build defines as a macro.
 */
#include "platform/core/AppInfo.hpp"

namespace platform {

std::string applicationVersion() { return VESKELIN_VERSION; }

} // namespace platform
