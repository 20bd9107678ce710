#pragma once
// Checks of the command line's values. Each returns "" for a good value or the
// problem in words a person can act on (the caller prefixes the option's name).

#include <string>

namespace platform {

// The longest headless run: a day of simulated time (4,320,000 frames).
inline constexpr double maxHeadlessSeconds = 24 * 60 * 60;

// A decimal number of seconds above 0 and at most maxHeadlessSeconds; not nan or inf.
std::string checkSeconds(const std::string& text);

// A whole decimal number the random generator takes: 0 to 2^64 - 1, no sign.
std::string checkSeed(const std::string& text);

// A file or folder name: not empty.
std::string checkPathGiven(const std::string& text);

// The name of a file that exists.
std::string checkExistingFile(const std::string& text);

} // namespace platform
