#pragma once
// Turns SDL events into InputEvents, in logical coordinates, and owns the
// game controllers that hot-plugging opens. Events it does not care about
// produce nothing.

#include "platform/input/InputEvent.hpp"
#include "platform/math/Vec.hpp"

#include <functional>
#include <map>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace platform {

class SdlEventTranslator {
public:
    // Window coordinates (SDL mouse units) to logical view coordinates.
    using ViewMapping = std::function<Vec2(Vec2)>;

    SdlEventTranslator();
    ~SdlEventTranslator(); // closes the controllers it opened
    SdlEventTranslator(const SdlEventTranslator&) = delete;
    SdlEventTranslator& operator=(const SdlEventTranslator&) = delete;

    // Default: identity. An empty function restores the identity.
    void setViewMapping(ViewMapping mapping);

    // Window size in window coordinates, used to scale SDL's normalised touch
    // positions; default 1280x720, updated by size-change window events.
    void setWindowSize(Vec2 size) { windowSize_ = size; }

    void translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    void openPad(int deviceIndex);
    void closePad(int instanceId, std::vector<InputEvent>& out);
    void translateWindow(const SDL_Event& event, std::vector<InputEvent>& out);

    ViewMapping mapping_;
    Vec2 windowSize_{1280, 720};
    std::map<int, _SDL_GameController*> pads_; // by joystick instance id
};

} // namespace platform
