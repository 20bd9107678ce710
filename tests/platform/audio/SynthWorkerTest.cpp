// The synthesis worker: clips made off the caller's thread, in order, the one asked for first.

#include "platform/audio/SynthWorker.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

using platform::ClipSlot;
using platform::Pcm;
using platform::SynthWorker;

namespace {

// The frame count is set before the clip exists, and it matches the 10 samples that the jobs below
// write.
std::shared_ptr<ClipSlot> slotOf(std::size_t frames)
{
    auto slot = std::make_shared<ClipSlot>();
    slot->frames = frames;
    return slot;
}

} // namespace

TEST(SynthWorker, MakesClipsInOrderExceptTheOneAskedForWhichGoesFirst)
{
    std::mutex mutex;
    std::vector<int> made;
    // Two signals in opposite directions: started tells the test that job 1 is running, and gate
    // lets that job finish.
    std::promise<void> gate, started;
    std::shared_future<void> open = gate.get_future().share();
    auto job = [&](int id) {
        // The id is captured by value because the parameter is gone once the outer lambda returns.
        // Everything else outlives the jobs and is captured by reference.
        return [&, id](ClipSlot& slot) {
            if (id == 1) {
                started.set_value();
                open.wait(); // holds the worker while the others queue up
            }
            std::lock_guard lock(mutex);
            made.push_back(id);
            slot.pcm = Pcm{std::vector<float>(10, static_cast<float>(id))};
        };
    };
    std::vector<std::shared_ptr<ClipSlot>> slots;
    // Declared after everything the jobs refer to, so it is destroyed first.
    SynthWorker worker;
    for (int id = 1; id <= 4; ++id) {
        slots.push_back(slotOf(10));
        worker.add(slots.back(), job(id));
        // Waits until clip 1 is really being made. Otherwise it might still be queued, and
        // hurrying clip 3 could put that one ahead of it.
        if (id == 1) started.get_future().wait();
    }
    worker.hurry(*slots[2]);
    EXPECT_FALSE(slots[3]->isReady());
    gate.set_value();
    for (std::size_t i : {2u, 1u, 3u}) worker.waitFor(*slots[i]); // each already next in line
    for (const auto& slot : slots) EXPECT_TRUE(slot->isReady());
    EXPECT_EQ(made, (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(slots[2]->pcm.samples.front(), 3.0f);
}

TEST(SynthWorker, AClipMadeWhenAskedForWaitsUntilItIsPlayedOrWaitedFor)
{
    std::atomic<int> made{0};
    auto job = [&](ClipSlot& slot) {
        ++made;
        slot.pcm = Pcm{std::vector<float>(10, 1.0f)};
    };
    SynthWorker worker;
    auto asked = slotOf(10), waited = slotOf(10), never = slotOf(10), soon = slotOf(10);
    for (const auto& slot : {asked, waited, never}) worker.add(slot, job, SynthWorker::When::Asked);
    worker.add(soon, job);
    // This clip was added last, yet it finishes while the three before it stay untouched, since
    // those wait to be asked for.
    worker.waitFor(*soon);
    EXPECT_FALSE(asked->isReady());
    worker.hurry(*asked);
    // Waiting is itself a request, so this clip needs no call to hurry.
    worker.waitFor(*waited);
    worker.waitFor(*asked);
    EXPECT_TRUE(waited->isReady());
    EXPECT_FALSE(never->isReady());
    // The three made are soon, asked and waited.
    EXPECT_EQ(made.load(), 3);
}
