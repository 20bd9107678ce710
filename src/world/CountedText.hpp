#pragma once
// A word of the game's screens in the current language, followed by a number:
// "Score 120" in the bug battle, "Best Score: 345" on the HUD (the colon is the
// word's own, so each language writes it its way).

#include "platform/Engine.hpp"
#include "platform/ui/Localization.hpp"

#include <string>

namespace counted_text {

inline std::string counted(const std::string& key, long long value)
{
    auto* localization = platform::world().subsystem<platform::Localization>();
    const std::string word = localization ? localization->resolve(key) : key.substr(1);
    return word + " " + std::to_string(value);
}

} // namespace counted_text
