#pragma once
// The desktop's language, as a lower-case ISO 639-1 code ("en", "ko", "ja", "fr", ...).

#include <string>
#include <string_view>

namespace platform {

// The first non-empty of: the test override, VESKELIN_LANG (set by `--lang`),
// LC_ALL, LC_MESSAGES, LANG; read at each call. "C", "POSIX" and no locale at
// all give "en".
std::string systemLanguage();

// The language part of a POSIX locale name: "ko_KR.UTF-8" -> "ko", "ja_JP" -> "ja",
// "fr_FR@euro" -> "fr"; "C", "POSIX" and "" -> "en".
std::string languageFromLocale(std::string_view locale);

// Makes systemLanguage() answer from `locale` (any form languageFromLocale
// takes) until called again with an empty string.
void setSystemLanguageForTests(std::string locale);

} // namespace platform
