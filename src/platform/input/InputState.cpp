/*
 * Folds input events into a snapshot of what is held and answers queries from it. beginSample()
 * opens a sample and apply() then feeds it events; touches() compares each contact with the
 * position stored at that opening, so skipping it would stretch deltas and phases over several
 * samples. Controls and axes are stored per device, while buttons, stick and axis values are
 * worked out anew on each query from the bindings, injected presses and live contacts.
 */
#include "platform/input/InputState.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Merges the lambdas into one visitor for std::visit, so an event type without a matching lambda
// fails to compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

std::size_t bit(Button b) { return static_cast<std::size_t>(b); }

} // namespace

void InputState::beginSample()
{
    // An ended contact stays for the rest of its sample so that touches() can report the end once;
    // only the next sample drops it.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
    for (Finger& f : fingers_) {
        f.samplePosition = f.position;
        f.began = false;
    }
}

bool InputState::apply(const InputEvent& event)
{
    return std::visit(
        Overloaded{
            [this](const ControlChange& e) {
                if (e.down) controls_.insert({e.control, e.device});
                else controls_.erase({e.control, e.device});
                return true;
            },
            [this](const PadAxisChange& e) {
                // Stored before the dead zone, which stick() applies to both axes of a device
                // together.
                padAxes_[{e.axis, e.device}] = std::clamp(e.value, -1.0f, 1.0f);
                return true;
            },
            [this](const PadRemoved& e) {
                std::erase_if(controls_, [&](const auto& c) { return c.second == e.device; });
                std::erase_if(padAxes_, [&](const auto& a) { return a.first.second == e.device; });
                return true;
            },
            [this](const ButtonInjection& e) {
                injected_[bit(e.button)] = e.down;
                return true;
            },
            [this](const TouchChange& e) { return applyTouch(e); },
            [this](const PointerMove& e) {
                pointer_ = e.position;
                // A held mouse button is a contact too, so moving the pointer drags it along.
                if (Finger* mouse = findFinger(kMouseFinger); mouse && !mouse->ended) mouse->position = e.position;
                return true;
            },
            [](const AppChange&) { return true; },
        },
        event);
}

bool InputState::applyTouch(const TouchChange& e)
{
    Finger* finger = findFinger(e.finger);
    switch (e.action) {
    case TouchAction::Down:
        // The id is still taken by the ended contact. Once beginSample() has erased it, the same
        // event starts a new one.
        if (finger && finger->ended) return false;
        // A second down for a live contact means its up was lost; treat it as a move.
        if (finger) finger->position = e.position;
        else fingers_.push_back({e.finger, e.position, e.position, true, false, false});
        break;
    case TouchAction::Move:
        // A stray move is used up rather than retried, and leaves the pointer where it was.
        if (!finger || finger->ended) return true;
        finger->position = e.position;
        break;
    case TouchAction::Up:
    case TouchAction::Cancel:
        if (!finger || finger->ended) return true;
        // For a down and up in one batch, the up is refused here, beginSample() clears began, and
        // the retried up succeeds: Began in one sample, Ended in the next.
        if (finger->began) return false;
        finger->position = e.position;
        finger->ended = true;
        finger->canceled = e.action == TouchAction::Cancel;
        break;
    }
    pointer_ = e.position;
    return true;
}

// The pointer goes stale as soon as fingers_ grows or is erased from.
InputState::Finger* InputState::findFinger(std::int64_t id)
{
    auto it = std::ranges::find(fingers_, id, &Finger::id);
    return it == fingers_.end() ? nullptr : &*it;
}

std::bitset<kButtonCount> InputState::controlButtons() const
{
    std::bitset<kButtonCount> held;
    if (!bindings_) return held;
    for (const auto& [control, device] : controls_) {
        for (Button b : bindings_->buttonsOf(control)) held.set(bit(b));
    }
    return held;
}

bool InputState::held(Control control) const
{
    return std::ranges::any_of(controls_, [&](const auto& c) { return c.first == control; });
}

std::bitset<kButtonCount> InputState::buttons() const
{
    std::bitset<kButtonCount> held = injected_ | controlButtons();
    if (std::ranges::any_of(fingers_, [](const Finger& f) { return !f.ended; })) held.set(bit(Button::Fire1));
    return held;
}

Vec2 InputState::stick() const
{
    Vec2 sum;
    std::set<int> devices;
    for (const auto& entry : padAxes_) devices.insert(entry.first.second);
    for (int device : devices) {
        auto value = [&](PadAxis a) {
            auto it = padAxes_.find({a, device});
            return it == padAxes_.end() ? 0.0f : it->second;
        };
        Vec2 raw{value(PadAxis::LeftX), -value(PadAxis::LeftY)};
        float length = raw.length();
        // Also keeps a zero length out of the division below.
        if (length <= kStickDeadZone) continue;
        // With raw (0.6, 0) the length is 0.6, scaled is 0.4 / 0.8 = 0.5, and the pad adds (0.5,
        // 0).
        float scaled = std::min(1.0f, (length - kStickDeadZone) / (1 - kStickDeadZone));
        sum += raw * (scaled / length);
    }
    return sum;
}

float InputState::axis(InputAxis which) const
{
    // The menu moves drive the axes digitally; each direction counts once, however many keys press it.
    std::bitset<kButtonCount> moves = controlButtons();
    const bool horizontal = which == InputAxis::Horizontal;
    float negative = moves[bit(horizontal ? Button::Left : Button::Down)] ? 1.0f : 0.0f;
    float positive = moves[bit(horizontal ? Button::Right : Button::Up)] ? 1.0f : 0.0f;
    Vec2 s = stick();
    float analog = which == InputAxis::Horizontal ? s.x : s.y;
    // Opposite keys cancel out, and the clamp also catches a key plus stick or several sticks
    // adding up beyond 1.
    return std::clamp(positive - negative + analog, -1.0f, 1.0f);
}

std::vector<Touch> InputState::touches() const
{
    std::vector<Touch> out;
    out.reserve(fingers_.size());
    for (const Finger& f : fingers_) {
        TouchPhase phase = f.began                 ? TouchPhase::Began
                           : f.ended && f.canceled ? TouchPhase::Canceled
                           : f.ended               ? TouchPhase::Ended
                           : f.position != f.samplePosition ? TouchPhase::Moved
                                                            : TouchPhase::Stationary;
        // A contact can begin and move within one sample, so the difference is not zero by itself
        // for Began.
        out.push_back({f.id, phase, f.position, f.began ? Vec2{} : f.position - f.samplePosition});
    }
    return out;
}

} // namespace platform
