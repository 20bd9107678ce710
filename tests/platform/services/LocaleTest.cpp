/*
 * Checks how a locale name is cut down to a language code, and which source systemLanguage() takes
 * it from. The first test is a plain table; the others change the process environment, so their
 * fixture clears the four variables beforehand and restores them afterwards.
 */
#include "platform/services/Locale.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(LocaleTest, LanguageIsTheFirstPartOfTheLocaleName)
{
    struct Case {
        const char* locale;
        const char* language;
    };
    // The country, the encoding and the @ part are dropped and capitals are lowered. C, POSIX and
    // an empty name give en.
    for (const Case& c : {Case{"ko_KR.UTF-8", "ko"}, Case{"ja_JP", "ja"}, Case{"fr_FR", "fr"}, Case{"fr_FR@euro", "fr"},
                          Case{"en", "en"}, Case{"DE_de", "de"}, Case{"C", "en"}, Case{"C.UTF-8", "en"}, Case{"POSIX", "en"},
                          Case{"", "en"}}) {
        EXPECT_EQ(platform::languageFromLocale(c.locale), c.language) << '"' << c.locale << '"';
    }
}

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment : public testing::Test {
protected:
    static constexpr const char* names[] = {"VESKELIN_LANG", "LC_ALL", "LC_MESSAGES", "LANG"};
    // An empty optional means that the variable was not set, which differs from set to an empty
    // text.
    std::optional<std::string> saved[4];

    void SetUp() override
    {
        for (int n = 0; n < 4; ++n) {
            // The text is copied before unsetenv(), after which the pointer from getenv() may no
            // longer be valid.
            if (const char* value = std::getenv(names[n])) saved[n] = value;
            unsetenv(names[n]);
        }
    }
    void TearDown() override
    {
        platform::setSystemLanguageForTests("");
        for (int n = 0; n < 4; ++n) {
            if (saved[n]) setenv(names[n], saved[n]->c_str(), 1);
            else unsetenv(names[n]);
        }
    }
};

TEST_F(LocaleEnvironment, TheFirstNonEmptyVariableWins)
{
    // Variables are added from the weakest to the strongest and earlier ones stay set, so each
    // change of answer proves precedence. The empty LC_ALL is passed over and ja from LC_MESSAGES
    // stands.
    EXPECT_EQ(platform::systemLanguage(), "en");
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(platform::systemLanguage(), "fr");
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(platform::systemLanguage(), "ja");
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(platform::systemLanguage(), "ja");
    setenv("LC_ALL", "ko_KR.UTF-8", 1);
    EXPECT_EQ(platform::systemLanguage(), "ko");
    setenv("VESKELIN_LANG", "en", 1);
    EXPECT_EQ(platform::systemLanguage(), "en");
}

TEST_F(LocaleEnvironment, TheTestOverrideComesFirstUntilCleared)
{
    setenv("VESKELIN_LANG", "ko", 1);
    platform::setSystemLanguageForTests("ja_JP");
    EXPECT_EQ(platform::systemLanguage(), "ja");
    platform::setSystemLanguageForTests("");
    EXPECT_EQ(platform::systemLanguage(), "ko");
}

} // namespace
