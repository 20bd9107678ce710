#pragma once
// A recording read back (format in InputRecorder.hpp). The whole file is
// read and checked when loaded, so a bad line stops the replay before it
// starts instead of half-way through a run.

#include "platform/input/InputEvent.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

class InputReplay {
public:
    // Throws std::runtime_error "FILE:LINE: problem" for an unreadable file, a
    // missing or unknown version header, malformed JSON, an unknown event or
    // a frame that goes backwards.
    explicit InputReplay(const std::filesystem::path& file);

    // Appends, in recorded order, every event recorded for a frame up to and
    // including `frame` that has not been handed out yet.
    void takeDue(std::int64_t frame, std::vector<InputEvent>& out);

    bool finished() const { return next_ == events_.size(); }

private:
    struct Recorded {
        std::int64_t frame;
        InputEvent event;
    };

    std::vector<Recorded> events_;
    std::size_t next_ = 0;
};

} // namespace platform
