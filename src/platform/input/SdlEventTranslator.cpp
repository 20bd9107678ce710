/*
 * Translates each SDL event into zero or more InputEvents appended to the caller's list. Mouse and
 * finger positions both pass through mapping_, and the left mouse button is turned into a contact,
 * so later code handles one kind of press. Hot-plug events open and close controllers, which pads_
 * holds by instance id. Size changes produce no output but update the scale for later finger
 * events.
 */
#include "platform/input/SdlEventTranslator.hpp"

#include "platform/core/Log.hpp"
#include "platform/input/Touch.hpp"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

namespace platform {
namespace {

// Other axes, such as the right stick and the triggers, yield nothing and their events are
// dropped.
std::optional<PadAxis> padAxisFor(Uint8 axis)
{
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    default: return std::nullopt;
    }
}

} // namespace

SdlEventTranslator::SdlEventTranslator() { setViewMapping({}); }

SdlEventTranslator::~SdlEventTranslator()
{
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void SdlEventTranslator::setViewMapping(ViewMapping mapping)
{
    // mapping_ is thus never empty; calling an empty std::function would throw.
    mapping_ = mapping ? std::move(mapping) : [](Vec2 p) { return p; };
}

void SdlEventTranslator::translate(const SDL_Event& e, std::vector<InputEvent>& out)
{
    switch (e.type) {
    case SDL_QUIT: out.push_back(AppChange{AppEvent::Quit}); break;
    case SDL_WINDOWEVENT: translateWindow(e, out); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat is no new press, and keys without a known scancode would all share one
        // control.
        if (e.key.repeat || e.key.keysym.scancode == SDL_SCANCODE_UNKNOWN) break;
        out.push_back(ControlChange{{ControlDevice::Key, e.key.keysym.scancode}, 0, e.type == SDL_KEYDOWN});
        break;
    case SDL_MOUSEMOTION:
        // Touches arrive as finger events too; their mouse echo would count them twice.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        out.push_back(PointerMove{mapping_({float(e.motion.x), float(e.motion.y)})});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Vec2 at = mapping_({float(e.button.x), float(e.button.y)});
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // Sent first so that the pointer is already at the click when the contact begins or ends.
        out.push_back(PointerMove{at});
        out.push_back(TouchChange{down ? TouchAction::Down : TouchAction::Up, kMouseFinger, at});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break; // the mouse already counts as a touch
        TouchAction action = e.type == SDL_FINGERDOWN ? TouchAction::Down
                             : e.type == SDL_FINGERUP ? TouchAction::Up
                                                      : TouchAction::Move;
        // Finger positions come as fractions of the window: (0.5, 0.5) at 1280x720 becomes (640,
        // 360), the same units as the mouse, before mapping.
        Vec2 window{e.tfinger.x * windowSize_.x, e.tfinger.y * windowSize_.y};
        out.push_back(TouchChange{action, static_cast<std::int64_t>(e.tfinger.fingerId), mapping_(window)});
        break;
    }
    // For an added device, which is a device index; for a removed one it is the instance id.
    case SDL_CONTROLLERDEVICEADDED: openPad(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: closePad(e.cdevice.which, out); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        out.push_back(ControlChange{{ControlDevice::Pad, e.cbutton.button}, e.cbutton.which,
                                    e.type == SDL_CONTROLLERBUTTONDOWN});
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (auto a = padAxisFor(e.caxis.axis)) {
            // SDL's range is lopsided: -32768 / 32767 falls just below -1, so the low end is cut
            // off.
            out.push_back(PadAxisChange{*a, e.caxis.which, std::max(-1.0f, e.caxis.value / 32767.0f)});
        }
        break;
    default: break;
    }
}

void SdlEventTranslator::translateWindow(const SDL_Event& e, std::vector<InputEvent>& out)
{
    switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(AppChange{AppEvent::Focus}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(AppChange{AppEvent::Blur}); break;
    case SDL_WINDOWEVENT_MINIMIZED: out.push_back(AppChange{AppEvent::Pause}); break;
    case SDL_WINDOWEVENT_RESTORED: out.push_back(AppChange{AppEvent::Resume}); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        setWindowSize({float(e.window.data1), float(e.window.data2)});
        break;
    default: break;
    }
}

void SdlEventTranslator::openPad(int deviceIndex)
{
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        logWarning("input: cannot open gamepad " + std::to_string(deviceIndex) + ": " + SDL_GetError());
        return;
    }
    // Device indices shift as pads come and go, while the instance id stays fixed and is what
    // later button and axis events carry.
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.contains(id)) {
        SDL_GameControllerClose(pad); // already ours: drop the extra reference SDL just counted
        return;
    }
    pads_[id] = pad;
    logLine(std::string("input: gamepad connected: ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
}

void SdlEventTranslator::closePad(int instanceId, std::vector<InputEvent>& out)
{
    if (auto it = pads_.find(instanceId); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
        logLine("input: gamepad disconnected");
    }
    // Sent even when the pad was not in pads_, for instance because opening it had failed.
    out.push_back(PadRemoved{instanceId});
}

} // namespace platform
