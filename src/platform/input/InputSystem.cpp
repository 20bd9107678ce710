/*
 * Takes one input sample per frame and filters button queries by what the UI has taken.
 * sampleInput() clears the previous frame's claims before a running capture sets its own, and the
 * UI adds claims and contact marks afterwards. The query methods ask Input first and then
 * claimedByUi(), so their answers depend on being called after the UI has run.
 */
#include "platform/input/InputSystem.hpp"

#include "platform/scene/World.hpp"

#include <algorithm>

namespace platform {

void InputSystem::sampleInput()
{
    sampledFrame_ = world_.time().frameCount();
    input_.sample(static_cast<std::int64_t>(sampledFrame_));
    claimed_.reset();
    if (capturing_) capture();
    // Marks of contacts that ended in the previous sample are gone with them.
    std::erase_if(overUi_, [this](std::int64_t finger) {
        // An Ended contact is still listed here, so its mark survives long enough for the release
        // to be recognised as the UI's.
        for (int i = 0; i < input_.touchCount(); ++i) {
            if (input_.touch(i).fingerId == finger) return false;
        }
        return true;
    });
}

void InputSystem::startCapture()
{
    capturing_ = true;
    captured_.reset();
}

void InputSystem::capture()
{
    // Claimed before looking for a press, so the sample that ends the wait is blocked too and the
    // captured control does not also act in the menu.
    claimed_.set();
    for (int i = 0; i < input_.touchCount(); ++i) {
        if (input_.touch(i).phase == TouchPhase::Began) {
            capturing_ = false;
            return;
        }
    }
    if (auto pressed = input_.pressedControl()) {
        captured_ = pressed;
        capturing_ = false;
    }
}

bool InputSystem::claimedByUi(std::string_view name, Input::Edge edge) const
{
    if (auto b = buttonFromName(name); b && claimed_[static_cast<std::size_t>(*b)]) return true;
    // Only the primary tap is shared with the UI.
    if (buttonFromName(name) != Button::Fire1) return false;
    auto counts = [edge](const Touch& t) {
        switch (edge) {
        case Input::Edge::Held: return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        case Input::Edge::Down: return t.phase == TouchPhase::Began;
        case Input::Edge::Up: return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        }
        return false;
    };
    bool anyOverUi = false;
    for (int i = 0; i < input_.touchCount(); ++i) {
        const Touch& t = input_.touch(i);
        if (!counts(t)) continue;
        // One counted contact off the UI is enough to make the tap the game's.
        if (!beganOverUi(t.fingerId)) return false;
        anyOverUi = true;
    }
    // A key or pad button giving the same edge keeps it for the game, even with a contact over the
    // UI.
    return anyOverUi && !input_.getControlButton(name, edge);
}

bool InputSystem::getButton(std::string_view name) const
{
    return input_.getButton(name) && !claimedByUi(name, Input::Edge::Held);
}

bool InputSystem::getButtonDown(std::string_view name) const
{
    return input_.getButtonDown(name) && !claimedByUi(name, Input::Edge::Down);
}

bool InputSystem::getButtonUp(std::string_view name) const
{
    return input_.getButtonUp(name) && !claimedByUi(name, Input::Edge::Up);
}

std::vector<Touch> InputSystem::worldTouches() const
{
    std::vector<Touch> out;
    for (int i = 0; i < input_.touchCount(); ++i) {
        if (!beganOverUi(input_.touch(i).fingerId)) out.push_back(input_.touch(i));
    }
    return out;
}

} // namespace platform
