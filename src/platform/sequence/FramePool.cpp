#include "platform/sequence/FramePool.hpp"

#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace platform::frame_pool {

namespace {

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
    if (FreeBlock* block = sc.free) {
        sc.free = block->next;
        return block;
    }
    const std::size_t blockSize = (c + 1) * granule;
    if (sc.next == sc.end) {
        void* chunk = ::operator new(blockSize * blocksPerChunk, chunkAlignment);
        p.chunks.push_back(chunk);
        sc.next = static_cast<std::byte*>(chunk);
        sc.end = sc.next + blockSize * blocksPerChunk;
    }
    void* block = sc.next;
    sc.next += blockSize;
    return block;
}

void release(void* block, std::size_t size) noexcept
{
    const std::size_t c = classOf(size);
    if (c >= classCount) {
        ::operator delete(block, size);
        return;
    }
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    SizeClass& sc = p.classes[c];
    sc.free = new (block) FreeBlock{sc.free};
}

} // namespace platform::frame_pool
