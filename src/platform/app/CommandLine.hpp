#pragma once
// The `veskelin` command line. parseCommandLine returns the options to run
// with, or an exit code when the program should stop at once (--help,
// --version, a bad option; the message has been printed).

#include "platform/app/AppOptions.hpp"

#include <variant>

namespace platform {

std::variant<AppOptions, int> parseCommandLine(int argc, char** argv);

} // namespace platform
