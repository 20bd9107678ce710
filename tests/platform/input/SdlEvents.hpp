/*
 * Builds single SDL events with the fields the input tests care about, ready to be passed to
 * Input::handleEvent. Nothing is pushed to SDL's own queue, so a test decides exactly which events
 * fall between two samples.
 */
#pragma once
// Synthetic SDL events for input tests; no device or SDL_Init needed.

#include <SDL2/SDL.h>

namespace sdl_events {

inline SDL_Event key(SDL_Scancode code, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    return e;
}

// The default pad id is the same in all three pad helpers, so a plain padRemoved() takes away the
// pad that plain presses came from.
inline SDL_Event padButton(SDL_GameControllerButton button, bool down, SDL_JoystickID pad = 3)
{
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// The value is SDL's raw range, -32768 to 32767, with positive y pointing down.
inline SDL_Event padAxis(SDL_GameControllerAxis axis, Sint16 value, SDL_JoystickID pad = 3)
{
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

inline SDL_Event padRemoved(SDL_JoystickID pad = 3)
{
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    return e;
}

inline SDL_Event mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // SDL_TOUCH_MOUSEID here marks a mouse event that SDL made from a touch.
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event mouseMotion(int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x, y normalised to the window, as SDL reports them.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1)
{
    SDL_Event e{};
    e.type = type;
    // SDL_MOUSE_TOUCHID as the device marks the reverse, a touch made from the mouse.
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

inline SDL_Event window(SDL_WindowEventID id)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // SDL reports every window change under one event type; this field tells them apart.
    e.window.event = static_cast<Uint8>(id);
    return e;
}

inline SDL_Event quit()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

} // namespace sdl_events
