#pragma once
// The text tables of the game's languages, "en", "ko" and "ja", loaded from
// <dir>/en.json, ko.json and ja.json (assets/texts/): each one flat JSON
// object of key -> text, keys written without the leading "^".
//
// A world service: behaviours find it with world().subsystem<Localization>().
// Changing the language refreshes every LocalizedText on an active object at
// once; inactive ones refresh when they are enabled.
//
// Prompts follow the device in use: for the key "k", a table's "k.keys" is
// taken while the keyboard was used last and "k.pad" while a gamepad was, the
// plain "k" otherwise (the pointer) or when there is no such variant. In the
// text, {tap}, {confirm}, {back}, {pause} and {fullscreen} show that device's
// first control of the button ("Space", "Esc", "A", "B"). Texts refresh when
// the device or the bindings change.

#include "platform/input/Bindings.hpp"
#include "platform/scene/Subsystem.hpp"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace platform {

class World;

class Localization : public Subsystem {
public:
    static constexpr std::array<const char*, 3> kLanguages{"en", "ko", "ja"};

    explicit Localization(World& world) : world_(world) {}

    // Reads the three tables; throws ContentError naming the file (and key)
    // when one is missing, not JSON, or holds something other than texts.
    void load(const std::filesystem::path& textsDir);

    const std::string& language() const { return language_; }
    // An unknown language is logged and changes nothing.
    void setLanguage(std::string_view language);

    // A "^key" through the current language's table; any other text as it is.
    // A missing key shows as written and is logged once per language.
    std::string resolve(std::string_view text);

    void sampleInput() override;

private:
    World& world_;
    std::string language_ = "en";
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables_;
    std::set<std::string, std::less<>> reported_;
    int device_ = -1;         // the input's last device when texts were last resolved
    Bindings bindingsShown_;  // the bindings they were resolved with
};

} // namespace platform
