#pragma once
// A word of the bug battle's screens in the current language, followed by a number: "Score 120".

#include "platform/Engine.hpp"
#include "platform/ui/Localization.hpp"

#include <string>

namespace battle_words {

inline std::string counted(const std::string& key, long long value)
{
    auto* localization = platform::world().subsystem<platform::Localization>();
    const std::string word = localization ? localization->resolve(key) : key.substr(1);
    return word + " " + std::to_string(value);
}

} // namespace battle_words
