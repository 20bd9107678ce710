#pragma once
// Which entry of the stage's chunk list opens a continue, beside the start
// chunk. Kept apart from restart so that the walk can be checked on its own.
//
// The cursor `hn` moves on by a draw of 1 to 4; an index past the list wraps
// back over entries 1 to L - 1 (entry 0 is the stage's end chunk and never
// opens a continue, except in a list of one). Entries on layer 9 are passed
// over one at a time; the walk gives up after L tries.

#include <optional>
#include <vector>

namespace continue_chunk {

// Chunk templates on this layer must not open a continue.
constexpr int closedLayer = 9;

// The list index of cursor value v in a list of `length` entries (length > 0,
// v >= 0): v itself inside the list, then 1 + (v - L) mod (L - 1).
int wrap(int v, int length);

struct Choice {
    std::optional<int> index;  // none when every entry within reach is closed
    int hn = 0;                // the spawner's cursor afterwards
};

// closed[i]: entry i is on the closed layer. hn < 0 counts as 0.
Choice choose(int hn, int draw, const std::vector<bool>& closed);

} // namespace continue_chunk
