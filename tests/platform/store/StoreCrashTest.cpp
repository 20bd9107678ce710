/*
 * Kills a process at random moments while it saves and checks that the file always holds one
 * complete save. The parent writes generation 0, then repeatedly forks a child that saves
 * alternating generations without end, kills it and loads the file. What it loads must equal one
 * of the two expected sets exactly.
 */
#include "platform/store/Store.hpp"

#include "platform/store/StoreFolder.hpp"

#include <chrono>
#include <cmath>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using platform::Store;

namespace {

using StoreCrashTest = StoreFolder;

// Two complete generations with different keys and values, so any mix of them is visible.
void fillGeneration(Store& store, int generation)
{
    // Removes the other generation's keys, so a proper save never holds both. For generation 1 and
    // i = 7 the loop writes gen1/entry7 with count 14, ratio 2.0 and a name of forty b's and a 7.
    store.deleteAll();
    store.setInt("generation", generation);
    for (int i = 0; i < 300; ++i) {
        std::string key = "gen" + std::to_string(generation) + "/entry" + std::to_string(i);
        store.setInt(key + "/count", i * (generation + 1));
        store.setFloat(key + "/ratio", static_cast<float>(i) / 7.0f + static_cast<float>(generation));
        store.setString(key + "/name", std::string(40, static_cast<char>('a' + generation)) + std::to_string(i));
    }
}

std::map<std::string, platform::StoreValue> generationEntries(int generation)
{
    // The path is never used, because this store is neither loaded nor flushed.
    Store store("unused");
    fillGeneration(store, generation);
    return store.entries();
}

[[noreturn]] void saveForever(const std::filesystem::path& file, int firstGeneration)
{
    Store store(file);
    // 1 - generation switches between 0 and 1.
    for (int generation = firstGeneration;; generation = 1 - generation) {
        fillGeneration(store, generation);
        store.flush();
    }
}

} // namespace

TEST_F(StoreCrashTest, KilledWhileSavingLeavesOneWholeGeneration)
{
    const std::map<std::string, platform::StoreValue> generations[] = {generationEntries(0), generationEntries(1)};
    std::filesystem::path file = folder_ / "settings.json";
    {
        Store first(file);
        fillGeneration(first, 0);
        // A whole file must exist before the first kill, or an early one would leave nothing to
        // load.
        ASSERT_TRUE(first.flush());
    }

    // The fixed seed repeats the same delays, though where a kill lands still depends on the
    // machine.
    std::mt19937 random(20240611);
    // Spread evenly on a log scale from 10 us to 10 ms: kills land before, during and after
    // saves (one save takes a few milliseconds, mostly in fsync).
    std::uniform_real_distribution<double> logDelay(1.0, 4.0);
    int seen[2] = {0, 0};
    int inFile = 0;
    for (int kill = 0; kill < 200; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // Starting with the other generation makes any completed save visible.
        if (child == 0) saveForever(file, 1 - inFile);
        std::this_thread::sleep_for(std::chrono::duration<double, std::micro>(std::pow(10.0, logDelay(random))));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so nobody is writing when the file is read.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver stopped on its own";

        Store loaded(file);
        loaded.load();
        ASSERT_TRUE(filesNamed(".corrupt-").empty()) << "set aside after kill " << kill;
        // The fallback of -1 tells a missing entry from generation 0.
        int generation = loaded.getInt("generation", -1);
        ASSERT_TRUE(generation == 0 || generation == 1) << "after kill " << kill;
        ASSERT_TRUE(loaded.entries() == generations[generation]) << "a mix after kill " << kill;
        ++seen[generation];
        inFile = generation;
    }
    // Recorded but not asserted, since the split depends on timing.
    RecordProperty("generation0", seen[0]);
    RecordProperty("generation1", seen[1]);
}
