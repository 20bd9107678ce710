#pragma once
// Engine-internal: memory for the coroutine frames of timed sequences.
//
// A frame pass resumes thousands of sequences one after another. Frames from
// the general heap end up scattered among every other allocation; here each
// size class is carved from large chunks and a freed block is reused first,
// so the frames stay packed together. Chunks are kept for the life of the
// process (the peak number of sequences is what it costs).

#include <cstddef>

namespace platform::frame_pool {

void* allocate(std::size_t size);
void release(void* block, std::size_t size) noexcept;

} // namespace platform::frame_pool
