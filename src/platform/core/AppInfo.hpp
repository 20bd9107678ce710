#pragma once
// The application's own version text (digits and dots, from the build).

namespace platform {

inline const char* applicationVersion() { return VESKELIN_VERSION; }

} // namespace platform
