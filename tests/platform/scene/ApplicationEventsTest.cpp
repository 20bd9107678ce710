/*
 * Checks that values stored by quit, pause and focus handlers reach the settings file. Saver
 * writes a key from each event, and the fixture gives the world a store on a temporary file. The
 * tests read that file through a second Store, so a value that exists only in memory cannot pass
 * for a written one.
 */
#include "support/TempDir.hpp"
#include "support/TestWorld.hpp"

#include <filesystem>

using namespace platform;

namespace {
class Saver : public Behaviour {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<Saver>("Saver").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }
    void onApplicationQuit() override { world().store().setInt("saved", 1); }
    void onApplicationPause(bool paused) override { world().store().setInt("paused", paused ? 1 : 0); }
    void onApplicationFocus(bool focused) override { world().store().setInt("focused", focused ? 1 : 0); }
};

class ApplicationEventsTest : public testing_support::WorldTest {
protected:
    // The test's name is part of the directory, so tests of this fixture do not share a settings
    // file.
    std::filesystem::path file = testing_support::tempDir(std::string("veskelin-app-events-") +
                                                            ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
                                 "settings.json";
    ApplicationEventsTest()
    {
        // A file left by an aborted run could otherwise answer for this one.
        std::filesystem::remove_all(file.parent_path());
        world.setStore(std::make_unique<Store>(file));
        world.createObject("saver").add<Saver>();
    }
    ~ApplicationEventsTest() override { std::filesystem::remove_all(file.parent_path()); }

    int onDisk(const std::string& key)
    {
        Store reread(file);
        reread.load();
        // The handlers write only 0 or 1, so -1 means the key is not on disk.
        return reread.getInt(key, -1);
    }
};
} // namespace

TEST_F(ApplicationEventsTest, TheStoreIsWrittenAfterEveryQuitHandlerHasRun)
{
    world.applicationQuit();
    EXPECT_EQ(onDisk("saved"), 1);
}

TEST_F(ApplicationEventsTest, SuspensionAndFocusLossFlushButResumingDoesNotNeedTo)
{
    world.applicationPause(true);
    EXPECT_EQ(onDisk("paused"), 1);
    world.applicationFocus(false);
    EXPECT_EQ(onDisk("focused"), 0);
    world.applicationPause(false);
    EXPECT_EQ(onDisk("paused"), 1) << "resuming writes memory only";
    EXPECT_EQ(world.store().getInt("paused"), 0);
}
