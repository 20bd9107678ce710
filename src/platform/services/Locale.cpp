/*
 * Picks a locale name from the test override or the environment and reduces it to a lower-case
 * language code.
 */
#include "platform/services/Locale.hpp"

#include <cctype>
#include <cstdlib>

namespace platform {

namespace {
std::string& testOverride()
{
    static std::string locale;
    return locale;
}
} // namespace

std::string languageFromLocale(std::string_view locale)
{
    // Without a separator the whole name is kept; "pt-BR" gives "pt".
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    if (language.empty() || language == "C" || language == "POSIX") return "en";
    std::string code;
    // The unsigned char cast matters because std::tolower is undefined for negative values other
    // than EOF.
    for (char c : language) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

std::string systemLanguage()
{
    if (!testOverride().empty()) return languageFromLocale(testOverride());
    for (const char* variable : {"VESKELIN_LANG", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing is skipped, but "C" ends the search with "en".
        if (value && *value) return languageFromLocale(value);
    }
    return "en";
}

void setSystemLanguageForTests(std::string locale) { testOverride() = std::move(locale); }

} // namespace platform
