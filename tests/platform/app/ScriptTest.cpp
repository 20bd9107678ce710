/*
 * Feeds script text to the parser and checks the commands it returns: verb, words, JSON value and
 * the line they came from. Targets and names stay in the words, while the typed argument of a
 * command goes into its value. Text that breaks the grammar must raise an error that names the
 * line and the problem.
 */
#include "platform/app/Script.hpp"

#include <gtest/gtest.h>

using namespace platform;

TEST(Script, ParsesEveryCommandWithItsArguments)
{
    const char* text = R"(# a comment line
0.5 tap
1 key fire2
1 click Canvas/title/start   # trailing comment
2 call playerCube:MoveByPad flipp
2 call @startt start 3
3 set @eventCon heartN 2
3 set @eventCon stage ["a", "b"]
3 set Canvas/x:Text text hello world
4 pref miniN int 3
4 pref name string "ko"
5 move playerCube 1.5 -2
6 active Canvas/title false
7 app pause
8 dump out.json
8 screenshot shot.png
)";
    auto commands = parseScript(text, "s.txt");
    // Sixteen lines of text, less the opening comment, give fifteen commands.
    ASSERT_EQ(commands.size(), 15u);
    EXPECT_EQ(commands[0].verb, ScriptVerb::Tap);
    EXPECT_EQ(commands[0].source, "s.txt:2");
    EXPECT_EQ(commands[4].value, 3);
    EXPECT_EQ(commands[5].value, 2);
    EXPECT_EQ(commands[6].value, nlohmann::json({"a", "b"}));
    // Bare text that is not JSON becomes one string, spaces included; the quoted "ko" below loses
    // its quotes instead.
    EXPECT_EQ(commands[7].value, "hello world");
    EXPECT_EQ(commands[9].value, "ko");
    EXPECT_EQ(commands[10].value, nlohmann::json({1.5, -2}));
    EXPECT_EQ(commands[11].value, false);
}

TEST(Script, QuotedWordsHoldSpaces)
{
    const char* text = R"(1 click "Canvas/list View/ok"
2 call "Canvas/list View/items:miniWho" mwStart
3 move "Main Camera" 1 2
)";
    auto commands = parseScript(text, "s.txt");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].words, std::vector<std::string>({"Canvas/list View/ok"}));
    // The quotes go round the whole target, colon and class name included, and are gone from the
    // parsed word.
    EXPECT_EQ(commands[1].words, std::vector<std::string>({"Canvas/list View/items:miniWho", "mwStart"}));
    EXPECT_EQ(commands[2].words, std::vector<std::string>({"Main Camera"}));
    EXPECT_EQ(commands[2].value, nlohmann::json({1, 2}));
}

TEST(Script, KeysBySdlNameAndPadButtonsBySdlsControllerName)
{
    // A key name with a space needs quotes to stay one word. Lower-case escape is accepted too, as
    // is fire2, which is an input name and not one of SDL's keys.
    auto commands = parseScript("1 key Space\n1 key \"Keypad Enter\"\n1 key escape\n1 key fire2\n1 pad dpup\n1 pad start\n", "s");
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands[1].words, std::vector<std::string>({"Keypad Enter"}));
    EXPECT_EQ(commands[4].verb, ScriptVerb::Pad);
    EXPECT_EQ(commands[5].words, std::vector<std::string>({"start"}));
}

TEST(Script, CommandsRunInTimeOrderKeepingLineOrderOnTies)
{
    auto commands = parseScript("2 tap\n1 key back\n1 key menu\n", "s");
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].line, 3);
    EXPECT_EQ(commands[2].line, 1);
}

TEST(Script, ErrorsNameTheLineAndTheProblem)
{
    struct Case {
        const char* text;
        const char* fragment;
    };
    const Case cases[] = {
        {"x tap", "s:1: a line starts with the seconds"},
        {"1 tapp", "s:1: unknown command \"tapp\""},
        {"\n\n1 key jump", "s:3: unknown input \"jump\""},
        {"1 pad", "missing BUTTON"},
        {"1 pad z", "unknown gamepad button \"z\""},
        {"1 pad a b", "unexpected \"b\""},
        {"1 call playerCube flipp", "s:1: \"playerCube\" is not a TARGET"},
        {"1 set @eventCon heartN", "s:1: missing VALUE"},
        {"1 pref k int 1.5", "s:1: VALUE 1.5 is not an int"},
        {"1 pref k bool 1", "type must be int, float or string"},
        {"1 move a 1", "move takes X Y [Z]"},
        {"1 move a 1 y", "\"y\" is not a number"},
        {"1 active a maybe", "expected true or false"},
        {"1 app explode", "unknown application event"},
        {"1 tap now", "unexpected \"now\""},
        {"-1 tap", "a line starts with the seconds"},
    };
    for (const auto& c : cases) {
        try {
            parseScript(c.text, "s");
            // Reached only when the parser accepts the text; the failure is recorded and the
            // remaining cases still run.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}
