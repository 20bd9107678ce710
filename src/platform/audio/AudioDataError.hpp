#pragma once
// The error thrown for sound and music data that a person wrote wrong. The message names the
// file, the sound, song track or part, and what was expected, ready to show as it is.

#include <stdexcept>
#include <string>

namespace platform {

class AudioDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
