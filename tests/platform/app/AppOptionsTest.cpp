/*
 * Checks how the data folder is chosen from the environment, by setting both variables for each
 * row and comparing the result.
 */
#include "platform/app/AppOptions.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(DefaultDataDir, FollowsTheBaseDirectoryRules)
{
    struct Case {
        const char* xdgDataHome; // null: unset
        const char* home;
        const char* expected;
    };
    // Only an absolute XDG_DATA_HOME is used. An unset, empty or relative one, "./here" included,
    // falls back to .local/share under HOME.
    const Case cases[] = {
        {"/data", "/home/p", "/data/veskelin"},
        {nullptr, "/home/p", "/home/p/.local/share/veskelin"},
        {"", "/home/p", "/home/p/.local/share/veskelin"},
        {"relative", "/home/p", "/home/p/.local/share/veskelin"},
        {"./here", "/home/p", "/home/p/.local/share/veskelin"},
    };
    for (const auto& c : cases) {
        c.xdgDataHome ? setenv("XDG_DATA_HOME", c.xdgDataHome, 1) : unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(platform::defaultDataDir(), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
    unsetenv("XDG_DATA_HOME");
}
