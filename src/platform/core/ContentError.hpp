#pragma once
// Thrown when a content file (sprites, scenes, texts, ...) is unreadable or wrong.
// The message names the file and the place inside it, so a person can fix the data.

#include <stdexcept>
#include <string>

namespace platform {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
