#pragma once
// A clip made as it plays instead of held whole: any stretch of it can be rendered on demand, as
// a pure function of where it lies, so a stretch sounds the same however the clip is cut into
// blocks. Rendering must be safe from any thread (the audio callback calls it) and quick.

#include <cstddef>

namespace platform {

class ClipStream {
public:
    virtual ~ClipStream() = default;
    // Writes frames [from, from + count) into `out` (count x the clip's channels samples,
    // interleaved); from + count never passes the clip's end.
    virtual void render(std::size_t from, std::size_t count, float* out) const = 0;
};

} // namespace platform
