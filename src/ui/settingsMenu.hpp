#pragma once
// The desktop settings panel "settings", opened from the title and from the
// paused overlay. Each row's "value" button (box/rows/<row>/value) calls one
// operation, which changes the desktop setting at once and shows the new
// value on the button's "label":
//
//   language    English, 한국어, 日本語 in turn; the texts, the game state's
//               language code and the title image follow at once
//   fullscreen  on / off            scaleMode   crisp / fit
//   focusPause  pause when the window loses focus, on / off
//   flashing    reduced flashing, off / on
//   speed       assist: game speed 100%, 70%, 50% in turn
//   damage      assist: no damage, off / on
//
// Turning an assist on during a run marks that run assisted (eventCon.assisted).
// The row "folder" shows the data folder's path; openFolder() hands it to the
// address opener as a file:// address. The volume sliders are the panel's
// audioSlider's. Without the desktop settings (a test world) nothing changes;
// a row without its value label is logged once.

#include "platform/Engine.hpp"

#include <string>

namespace platform {
class DesktopSettings;
}

class settingsMenu : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    void language();
    void fullscreen();
    void scaleMode();
    void focusPause();
    void flashing();
    void speed();
    void damage();
    void openFolder();

    void onEnable() override;

private:
    platform::DesktopSettings* settings() const;
    void show();
    // Turns a switch of the desktop settings over and shows it.
    void toggle(bool (platform::DesktopSettings::*read)() const, void (platform::DesktopSettings::*write)(bool));
    void showValue(const char* row, const std::string& key);
    void noteAssists();
};
