#pragma once
// A gamepad that exists only in software: an SDL virtual joystick of the
// game-controller kind (SDL_JoystickAttachVirtualEx). Scripts press its
// buttons so that the whole SDL path, from device to game-controller event to
// the bindings, is the one a real pad takes.
//
// Needs SDL's game-controller subsystem (it initialises it and quits its own
// reference when destroyed). Pressing changes the device's state; SDL turns it
// into events at its next event pump, like a real pad.

#include "platform/input/Control.hpp"

#include <SDL_joystick.h>

namespace platform {

class VirtualPad {
public:
    // Throws std::runtime_error with SDL's message when the device cannot be made.
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // The joystick instance id its events carry.
    SDL_JoystickID instanceId() const { return instance_; }

    // A pad button (Control of the Pad device) goes down or up.
    void set(Control button, bool down);

private:
    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID instance_ = -1;
};

} // namespace platform
