#pragma once
// The rebinding panel "controls", opened from the settings panel. One row per
// rebindable action (box/rows/<button name>, "Fire1", "Fire2", "back", "menu",
// "up", "down", "left", "right", "fullscreen"), each with a "keys" and a "pad"
// button whose "label" shows the bound controls.
//
// listenKeys(NAME) and listenPad(NAME) (the row buttons) wait, in real time,
// up to listenSeconds for the next key or pad button and bind it to that
// action through the desktop settings; the "status" text says what is
// awaited, what was bound, or why it was refused (a control of the other
// device is asked for again; confirm and back are never left unbound). A
// pointer press cancels. reset() restores the default table.

#include "platform/Engine.hpp"
#include "platform/input/Control.hpp"
#include "platform/input/InputNames.hpp"

#include <optional>
#include <string>

class controlsMenu : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr double listenSeconds = 5; // real time

    void listenKeys(std::string button);
    void listenPad(std::string button);
    void reset();

    void onEnable() override;
    void onDisable() override;

private:
    void listen(const std::string& button, platform::ControlDevice device);
    platform::Sequence waitForControl(platform::Button button, platform::ControlDevice device);
    void bind(platform::Button button, platform::Control control);
    void show();
    void setStatus(const std::string& key, const std::string& action = "");
};
