#pragma once
// What the application knows about itself.

#include <string>

namespace platform {

// The version the program was built as ("0.1.0"), as `veskelin --version` prints it.
std::string applicationVersion();

} // namespace platform
