/*
 * Runs parsed scripts against a small world and checks both places where a command can take
 * effect: the objects and store of the world, and the host. Here the host only writes down what it
 * is asked, as one line of text per call, so order and arguments can be compared together. Failing
 * commands are judged by the message of the exception they raise.
 */
#include "platform/app/ScriptRunner.hpp"

#include "support/TestWorld.hpp"

using namespace platform;
using testing_support::Probe;
using testing_support::WorldTest;

namespace {

class RecordingHost : public ScriptHost {
public:
    std::vector<std::string> calls;
    void tap() override { calls.push_back("tap"); }
    void key(const std::string& name) override { calls.push_back("key " + name); }
    void pad(const std::string& button) override { calls.push_back("pad " + button); }
    // Reports each click as taken, so that a script goes on to its next command.
    bool click(SceneObject& element) override
    {
        calls.push_back("click " + element.path());
        return true;
    }
    void appEvent(const std::string& event) override { calls.push_back("app " + event); }
    void writeDump(const std::string& file) override { calls.push_back("dump " + file); }
    void writeScreenshot(const std::string& file) override { calls.push_back("screenshot " + file); }
};

class ScriptRunnerTest : public WorldTest {
protected:
    // These initialisers depend on one another and run in the order of declaration: canvas, then
    // its child, then the child's Probe.
    SceneObject& canvas = world.createObject("Canvas");
    SceneObject& title = world.createObject("title", &canvas);
    Probe& probe = title.add<Probe>();
    RecordingHost host;

    // The default limit of 100 seconds makes all the lines of a script stamped 0 due in one call.
    void run(const char* text, double until = 100)
    {
        ScriptRunner runner(world, host, parseScript(text, "s"));
        runner.runDue(until);
    }
};

} // namespace

TEST_F(ScriptRunnerTest, CommandsReachTheWorldAndTheHost)
{
    run("0 set Canvas/title:Probe count 4\n"
        "0 call @Probe add 3\n"
        "0 call Canvas/title:Probe bump\n"
        "0 set Canvas/title:Probe target Canvas\n"
        "0 pref heartN int 2\n"
        "0 pref name string ko\n"
        "0 move Canvas/title 1 2\n"
        "0 tap\n0 key back\n0 click Canvas/title\n0 app blur\n0 dump d.json\n0 screenshot s.png\n"
        "0 set Canvas/title:Probe enabled false\n"
        "0 active Canvas/title false\n");
    // Set to 4, plus 3 by add, plus 1 by bump: 8 also shows that the commands ran in the order of
    // their lines.
    EXPECT_EQ(probe.count, 8);
    EXPECT_EQ(probe.target.get(), &canvas);
    EXPECT_EQ(world.store().getInt("heartN"), 2);
    EXPECT_EQ(world.store().getString("name"), "ko");
    EXPECT_FLOAT_EQ(title.position().y, 2);
    EXPECT_FALSE(probe.enabled());
    EXPECT_FALSE(title.activeSelf());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"tap", "key back", "click Canvas/title", "app blur", "dump d.json",
                                                    "screenshot s.png"}));
}

TEST_F(ScriptRunnerTest, CommandsWaitForTheirTime)
{
    ScriptRunner runner(world, host, parseScript("1 tap\n2 key back\n", "s"));
    runner.runDue(0.5);
    EXPECT_TRUE(host.calls.empty());
    // A command stamped with exactly the time given is already due; the one at 2 seconds stays
    // pending, so the runner is not finished.
    runner.runDue(1.0);
    EXPECT_EQ(host.calls.size(), 1u);
    EXPECT_FALSE(runner.finished());
    runner.runDue(2.0);
    EXPECT_TRUE(runner.finished());
}

TEST_F(ScriptRunnerTest, CommandsThatCannotRunNameTheirLine)
{
    struct Case {
        const char* text;
        const char* fragment;
    };
    const Case cases[] = {
        {"0 tap\n0 click Canvas/missing", "s:2: no object at \"Canvas/missing\""},
        {"0 call @Nothing go", "s:1: no live behaviour of class Nothing"},
        {"0 call Canvas:Probe bump", "s:1: \"Canvas\" has no Probe"},
        {"0 call @Probe fly", "s:1: Probe cannot run fly"},
        {"0 set @Probe speed 3", "s:1: Probe has no field speed"},
        {"0 set @Probe count \"many\"", "s:1: Probe.count: expected a whole number"},
        {"0 set @Probe target Nowhere", "s:1: Probe.target: no object at \"Nowhere\""},
        {"0 set @Probe enabled 1", "enabled takes true or false"},
    };
    for (const auto& c : cases) {
        try {
            run(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const ScriptError& e) {
            // Only a fragment has to match, which leaves the rest of the message free to change.
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}
