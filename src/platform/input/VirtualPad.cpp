/*
 * Attaches a virtual SDL controller, keeps it open as a joystick and sets its buttons. The
 * constructor takes a subsystem reference, attaches, then opens; the destructor undoes these steps
 * in reverse.
 */
#include "platform/input/VirtualPad.hpp"

#include <SDL.h>

#include <cassert>
#include <stdexcept>
#include <string>

namespace platform {

VirtualPad::VirtualPad()
{
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        throw std::runtime_error(std::string("cannot start SDL's gamepad support: ") + SDL_GetError());
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Veskelin virtual gamepad";
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex_ < 0) {
        // Copied before the cleanup, whose SDL calls could replace the message.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        throw std::runtime_error("cannot attach a virtual gamepad: " + why);
    }
    // Opened here only to set its state; the game opens it as a controller on the hot-plug event.
    joystick_ = SDL_JoystickOpen(deviceIndex_);
    if (!joystick_) {
        std::string why = SDL_GetError();
        // The destructor does not run when a constructor throws, so the device and the subsystem
        // reference are given back by hand.
        SDL_JoystickDetachVirtual(deviceIndex_);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        throw std::runtime_error("cannot open the virtual gamepad: " + why);
    }
    // Kept because the device index can change later; the destructor searches by this id.
    instance_ = SDL_JoystickInstanceID(joystick_);
}

VirtualPad::~VirtualPad()
{
    SDL_JoystickClose(joystick_);
    // Detach by the instance's current index: other devices may have come and gone.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == instance_) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualPad::set(Control button, bool down)
{
    assert(button.device == ControlDevice::Pad);
    // The control's code is used directly as the joystick's button index.
    SDL_JoystickSetVirtualButton(joystick_, button.code, down ? SDL_PRESSED : SDL_RELEASED);
}

} // namespace platform
