/*
 * Changes desktop settings one row at a time and redraws the panel from them. The row operations
 * write through DesktopSettings, then show() reads the values back, so the labels give what the
 * settings hold and not what was asked for. The language is kept twice, in the settings and in
 * eventCon.loclang, and the panel reads the second. The assist rows also call noteAssists(), which
 * carries the assist over to the game state.
 */
#include "ui/settingsMenu.hpp"

#include "core/TitleScreen.hpp"
#include "core/eventCon.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/AddressCheck.hpp"
#include "platform/services/AddressOpener.hpp"
#include "platform/services/Locale.hpp"
#include "platform/settings/DesktopSettings.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "ui/titleImg_lang.hpp"
#include "world/SceneText.hpp"

#include <algorithm>
#include <filesystem>

using namespace platform;

namespace {

// The languages a player picks from, each named in its own words.
struct LanguageChoice {
    const char* code;
    const char* name;
};
// The order here is the order of cycling, and the first entry is also the fallback for a code that
// is not listed.
constexpr LanguageChoice kLanguages[] = {{"en", "English"}, {"ko", "한국어"}, {"ja", "日本語"}};

// Gives the value after current, and the first one when current is the last or is not in the list.
// With 100, 70, 50: 70 gives 50, 50 gives 100, and an unlisted 80 gives 100. The list must not be
// empty, since front() is read from it.
template <class T>
T nextOf(const std::vector<T>& values, const T& current)
{
    auto it = std::ranges::find(values, current);
    return it == values.end() || it + 1 == values.end() ? values.front() : *(it + 1);
}

// The result is a key for showValue(), not the word to display.
std::string onOff(bool on) { return on ? "^on" : "^off"; }

} // namespace

const ClassInfo& settingsMenu::info()
{
    static const ClassInfo info = ClassBuilder<settingsMenu>("settingsMenu")
                                      .operation("language", &settingsMenu::language)
                                      .operation("fullscreen", &settingsMenu::fullscreen)
                                      .operation("scaleMode", &settingsMenu::scaleMode)
                                      .operation("focusPause", &settingsMenu::focusPause)
                                      .operation("flashing", &settingsMenu::flashing)
                                      .operation("speed", &settingsMenu::speed)
                                      .operation("damage", &settingsMenu::damage)
                                      .operation("openFolder", &settingsMenu::openFolder)
                                      .build();
    return info;
}

DesktopSettings* settingsMenu::settings() const { return world().subsystem<DesktopSettings>(); }

void settingsMenu::onEnable() { show(); }

// The key is set before refresh(), so that the label is redrawn from the new one. Language names
// and percentages go through the same key field as the "^" keys.
void settingsMenu::showValue(const char* row, const std::string& key)
{
    auto text = object().find<LocalizedText>(std::string("box/rows/") + row + "/value/label", expect(*this));
    if (!text) return;
    text->key = key;
    text->refresh();
}

void settingsMenu::show()
{
    DesktopSettings* s = settings();
    if (!s) return;
    const eventCon* state = eventCon::instance();
    // Without a game state the panel counts as English, here and in language().
    const std::string code = state ? state->loclang : "en";
    auto shown = std::ranges::find_if(kLanguages, [&](const LanguageChoice& l) { return code == l.code; });
    // An unlisted code is shown as English, the same entry that language() picks from such a code.
    showValue("language", shown == std::end(kLanguages) ? kLanguages[0].name : shown->name);
    showValue("fullscreen", onOff(s->fullscreen()));
    // The mode's own name completes the key: "fit" gives "^scale_fit". A new mode therefore needs
    // a text under its key.
    showValue("scaleMode", "^scale_" + s->scaleMode());
    showValue("focusPause", onOff(s->pauseOnFocusLoss()));
    showValue("flashing", onOff(s->reducedFlashing()));
    showValue("speed", std::to_string(s->assistSpeed()) + "%");
    showValue("damage", onOff(s->assistNoDamage()));
    // A relative folder is written out in full, and "." and ".." parts are removed from the text,
    // so "/a/b/../c" reads "/a/c".
    world_text::setTextOf(object().find("box/rows/folder/path", expect(*this)).get(),
                          std::filesystem::absolute(s->dataDir()).lexically_normal().string());
}

void settingsMenu::language()
{
    DesktopSettings* s = settings();
    eventCon* state = eventCon::instance();
    if (!s) return;
    const std::string current = state ? state->loclang : "en";
    auto at = std::ranges::find_if(kLanguages, [&](const LanguageChoice& l) { return current == l.code; });
    // From "ko" the next is "ja"; from "ja", the last, it wraps to "en".
    const LanguageChoice& next = at == std::end(kLanguages) || at + 1 == std::end(kLanguages) ? kLanguages[0] : *(at + 1);
    s->setLanguage(next.code);
    // Must come before the images and the panel are redrawn, because both read loclang and would
    // otherwise show the former language.
    if (state) state->loclang = next.code;
    // The big and the small title image, whichever is shown; a hidden one
    // follows when it is shown again.
    for (titleImg_lang* image : world().components<titleImg_lang>().toVector()) image->show();
    show();
}

// Both pointers must belong to the same switch: the value got through read is negated and given to
// write. Without settings nothing is written, and show() returns at once.
void settingsMenu::toggle(bool (DesktopSettings::*read)() const, void (DesktopSettings::*write)(bool))
{
    if (DesktopSettings* s = settings()) (s->*write)(!(s->*read)());
    show();
}

void settingsMenu::fullscreen() { toggle(&DesktopSettings::fullscreen, &DesktopSettings::setFullscreen); }

void settingsMenu::scaleMode()
{
    if (DesktopSettings* s = settings()) s->setScaleMode(nextOf(DesktopSettings::scaleModes(), s->scaleMode()));
    show();
}

void settingsMenu::focusPause() { toggle(&DesktopSettings::pauseOnFocusLoss, &DesktopSettings::setPauseOnFocusLoss); }

void settingsMenu::flashing() { toggle(&DesktopSettings::reducedFlashing, &DesktopSettings::setReducedFlashing); }

void settingsMenu::speed()
{
    if (DesktopSettings* s = settings()) s->setAssistSpeed(nextOf(DesktopSettings::assistSpeeds(), s->assistSpeed()));
    // Comes after the new speed is set, since it asks the settings whether an assist is on now.
    noteAssists();
    show();
}

void settingsMenu::damage()
{
    // toggle() has already redrawn the panel; noting the assist afterwards changes the game state
    // only, so no second redraw is needed.
    toggle(&DesktopSettings::assistNoDamage, &DesktopSettings::setAssistNoDamage);
    noteAssists();
}

// A run that has had an assist on at any moment stays assisted; on the title
// the next run start decides afresh.
void settingsMenu::noteAssists()
{
    DesktopSettings* s = settings();
    eventCon* state = eventCon::instance();
    // Only sets the mark and does not clear it, so going from 50% back to 100% in the middle of a
    // run leaves it on.
    if (s && state && s->assisted() && !title_screen::shown(world())) state->assisted = true;
}

void settingsMenu::openFolder()
{
    DesktopSettings* s = settings();
    AddressOpener* opener = services().addressOpener;
    // The opener is optional like the settings; without it the button does nothing.
    if (!s || !opener) return;
    opener->open(folderAddress(s->dataDir()));
}
