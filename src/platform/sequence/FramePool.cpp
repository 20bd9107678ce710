#include "platform/sequence/FramePool.hpp"

#include <array>
#include <mutex>
#include <new>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESKELIN_FRAME_POOL_ASAN 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define VESKELIN_FRAME_POOL_ASAN 1
#endif
#ifdef VESKELIN_FRAME_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace platform::frame_pool {

namespace {

// Under the address sanitizer a block is poisoned while it is free, so that a
// use of a destroyed frame is still caught as it would be on the heap.
void poison(void* block, std::size_t size)
{
#ifdef VESKELIN_FRAME_POOL_ASAN
    ASAN_POISON_MEMORY_REGION(block, size);
#else
    (void)block;
    (void)size;
#endif
}

void unpoison(void* block, std::size_t size)
{
#ifdef VESKELIN_FRAME_POOL_ASAN
    ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
    (void)block;
    (void)size;
#endif
}

constexpr std::size_t granule = 16;          // the heap's own alignment: frames pack tightly
constexpr std::size_t classCount = 64;       // up to 1 KiB; bigger frames use the heap
constexpr std::size_t blocksPerChunk = 256;
constexpr std::align_val_t chunkAlignment{64};  // a cache line

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    std::byte* next = nullptr;  // bump pointer into the newest chunk
    std::byte* end = nullptr;
};

struct Pool {
    std::mutex mutex;  // frames are made on the frame loop's thread, but stay safe elsewhere
    std::array<SizeClass, classCount> classes;
    std::vector<void*> chunks;
};

Pool& pool()
{
    // Never destroyed: frames of sequences still running at exit are released after statics go.
    static Pool* instance = new Pool;
    return *instance;
}

std::size_t classOf(std::size_t size) { return (size + granule - 1) / granule - 1; }

} // namespace

void* allocate(std::size_t size)
{
    const std::size_t c = classOf(size);
    if (c >= classCount) return ::operator new(size);
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    SizeClass& sc = p.classes[c];
    const std::size_t blockSize = (c + 1) * granule;
    if (FreeBlock* block = sc.free) {
        unpoison(block, blockSize);
        sc.free = block->next;
        return block;
    }
    if (sc.next == sc.end) {
        void* chunk = ::operator new(blockSize * blocksPerChunk, chunkAlignment);
        p.chunks.push_back(chunk);
        sc.next = static_cast<std::byte*>(chunk);
        sc.end = sc.next + blockSize * blocksPerChunk;
        poison(chunk, blockSize * blocksPerChunk);
    }
    void* block = sc.next;
    sc.next += blockSize;
    unpoison(block, blockSize);
    return block;
}

void release(void* block, std::size_t size) noexcept
{
    const std::size_t c = classOf(size);
    if (c >= classCount) {
        ::operator delete(block);
        return;
    }
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    SizeClass& sc = p.classes[c];
    sc.free = new (block) FreeBlock{sc.free};
    poison(block, (c + 1) * granule);
}

} // namespace platform::frame_pool
