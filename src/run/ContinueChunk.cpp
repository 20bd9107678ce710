#include "run/ContinueChunk.hpp"

#include <cassert>

namespace continue_chunk {

int wrap(int v, int length)
{
    assert(length > 0 && v >= 0);
    if (length == 1) return 0;
    if (v <= length - 1) return v;
    if (v <= 2 * length - 2) return v - length + 1;
    return 1 + (v - length) % (length - 1);
}

Choice choose(int hn, int draw, const std::vector<bool>& closed)
{
    const int length = static_cast<int>(closed.size());
    Choice out;
    if (length == 0) return out;
    out.hn = (hn < 0 ? 0 : hn) + draw;
    int index = wrap(out.hn, length);
    int tries = 0;
    while (closed[static_cast<std::size_t>(index)]) {
        if (tries == length) {
            if (out.hn >= length) out.hn = 0;
            return out;
        }
        // The first repeat tests the same entry again, then the walk moves on.
        const int p = out.hn;
        out.hn = p + 1;
        index = wrap(p, length);
        ++tries;
    }
    if (out.hn >= length) out.hn = 0;
    out.index = index;
    return out;
}

} // namespace continue_chunk
