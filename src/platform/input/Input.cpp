/*
 * Collects live, scripted and replayed input in one queue and turns it into per-frame button,
 * touch and application state. SDL events and the inject calls enter pending_ through queue(),
 * which is also where a running replay shuts live input out. sample() first releases due scripted
 * events and replay events into pending_, then applyQueued() feeds them one by one to state_, and
 * the edge sets come from comparing the button sets before and after. The getters read what the
 * last sample() left behind, so it must run once per frame before they are asked.
 */
#include "platform/input/Input.hpp"

#include "platform/core/Log.hpp"
#include "platform/input/InputRecorder.hpp"
#include "platform/input/InputReplay.hpp"


#include <cassert>
#include <cmath>
#include <cstddef>

namespace platform {
namespace {

std::size_t bit(Button b) { return static_cast<std::size_t>(b); }

bool isQuit(const InputEvent& event)
{
    auto* app = std::get_if<AppChange>(&event);
    return app && app->event == AppEvent::Quit;
}

} // namespace

// state_ gets the address of bindings_, so setBindings() can assign the table in place. Input is
// not copyable, which keeps that address valid.
Input::Input() { state_.setBindings(&bindings_); }
// Defined here because destroying the unique_ptr members needs the complete InputRecorder and
// InputReplay types, which the header only declares.
Input::~Input() = default;

void Input::handleEvent(const SDL_Event& event)
{
    std::vector<InputEvent> translated;
    sdl_.translate(event, translated);
    for (InputEvent& e : translated) queue(std::move(e));
}

void Input::queue(InputEvent event)
{
    // A replay owns the input; only a quit gets through so the window still closes.
    if (replay_ && !isQuit(event)) return;
    pending_.push_back(std::move(event));
}

void Input::sample(std::int64_t frame)
{
    std::vector<Scheduled> later;
    for (Scheduled& s : scheduled_) {
        // The test reads the old count and then lowers it. A release scheduled with 1 is kept as 0
        // in this sample and queued in the next one, while a press with 0 is queued at once.
        if (s.samplesToWait-- > 0) later.push_back(std::move(s));
        else queue(std::move(s.event));
    }
    scheduled_ = std::move(later);
    if (replay_) {
        // Replay events go straight into pending_, since queue() would drop them while replay_ is
        // set.
        replay_->takeDue(frame, pending_);
        if (replay_->finished()) replay_.reset();
    }
    // These copies must be taken before applyQueued() changes state_. A button that was up before
    // and is held after lands in down_, the opposite case in up_, and an unchanged one in neither.
    std::bitset<kButtonCount> before = held_, controlsBefore = controlHeld_;
    state_.beginSample();
    pressed_.reset();
    applyQueued(frame);
    held_ = state_.buttons();
    down_ = held_ & ~before;
    up_ = before & ~held_;
    controlHeld_ = state_.controlButtons();
    controlDown_ = controlHeld_ & ~controlsBefore;
    controlUp_ = controlsBefore & ~controlHeld_;
    touches_ = state_.touches();
    if (recorder_) recorder_->flush();
}

// Applies the longest prefix of pending_ in which no button flips twice. Each event is tried on a
// copy of state_, so one that has to wait leaves no trace. With Fire2 down and Fire2 up queued,
// the first sets its bit in changed, the second would flip it again and stops the loop, and it is
// applied in the next sample.
void Input::applyQueued(std::int64_t frame)
{
    std::bitset<kButtonCount> changed;
    std::size_t applied = 0;
    for (; applied < pending_.size(); ++applied) {
        const InputEvent& event = pending_[applied];
        InputState next = state_;
        if (!next.apply(event)) break;
        std::bitset<kButtonCount> flipped = next.buttons() ^ state_.buttons();
        if ((flipped & changed).any()) break;
        changed |= flipped;
        state_ = std::move(next);
        noteDevice(event);
        if (recorder_) recorder_->write(frame, event);
        // This stays the last use of event: a callback may inject input, which can reallocate
        // pending_ and leave the reference dangling. The loop rereads the size, so injected events
        // can still be applied in this sample.
        if (auto* app = std::get_if<AppChange>(&event)) deliverApp(app->event);
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(applied));
}

// Releases count for nothing here, and the first press of a sample keeps pressed_ even if others
// follow. Touches by kScriptFinger do not change lastDevice_, but scriptClick() uses kMouseFinger
// and so counts as the pointer.
void Input::noteDevice(const InputEvent& event)
{
    if (auto* c = std::get_if<ControlChange>(&event)) {
        if (!c->down) return;
        if (!pressed_) pressed_ = c->control;
        lastDevice_ = c->control.device == ControlDevice::Pad ? Device::Gamepad : Device::Keyboard;
    } else if (auto* a = std::get_if<PadAxisChange>(&event)) {
        if (std::abs(a->value) > InputState::kStickDeadZone) lastDevice_ = Device::Gamepad;
    } else if (auto* t = std::get_if<TouchChange>(&event)) {
        if (t->action == TouchAction::Down && t->finger != kScriptFinger) lastDevice_ = Device::Pointer;
    }
}

bool Input::isScriptButtonName(std::string_view name)
{
    auto b = buttonFromName(name);
    // Relies on Fire1 to Fire4 being the first six enumerators: "menu" is 3 and passes, "up" is 6
    // and does not.
    return b && static_cast<std::size_t>(*b) <= static_cast<std::size_t>(Button::Fire4);
}

void Input::deliverApp(AppEvent event)
{
    auto change = [](bool& state, bool value, const std::function<void(bool)>& callback) {
        if (state == value) return;
        state = value;
        if (callback) callback(value);
    };
    switch (event) {
    case AppEvent::Focus: change(focused_, true, onFocus_); break;
    case AppEvent::Blur: change(focused_, false, onFocus_); break;
    case AppEvent::Pause: change(paused_, true, onPause_); break;
    case AppEvent::Resume: change(paused_, false, onPause_); break;
    case AppEvent::Quit: quit_ = true; break;
    }
}

// emplace() reports an insertion only the first time, which limits the log to one line per exact
// spelling. getAxis() shares the set, so a name already reported as a button is not reported again
// as an axis.
std::optional<Button> Input::lookUpButton(std::string_view name) const
{
    auto button = buttonFromName(name);
    if (!button && reportedNames_.emplace(name).second) logWarning("input: unknown button \"" + std::string(name) + "\"");
    return button;
}

bool Input::getButton(std::string_view name) const
{
    auto b = lookUpButton(name);
    return b && held_[bit(*b)];
}

bool Input::getButtonDown(std::string_view name) const
{
    auto b = lookUpButton(name);
    return b && down_[bit(*b)];
}

bool Input::getButtonUp(std::string_view name) const
{
    auto b = lookUpButton(name);
    return b && up_[bit(*b)];
}

bool Input::getControlButton(std::string_view name, Edge edge) const
{
    auto b = lookUpButton(name);
    if (!b) return false;
    switch (edge) {
    case Edge::Held: return controlHeld_[bit(*b)];
    case Edge::Down: return controlDown_[bit(*b)];
    case Edge::Up: return controlUp_[bit(*b)];
    }
    return false;
}

float Input::getAxis(std::string_view name) const
{
    auto axis = axisFromName(name);
    if (!axis) {
        if (reportedNames_.emplace(name).second) logWarning("input: unknown axis \"" + std::string(name) + "\"");
        return 0;
    }
    return state_.axis(*axis);
}

// The reference points into touches_, which the next sample() overwrites, so copy a touch that
// must be kept longer.
const Touch& Input::touch(int index) const
{
    assert(index >= 0 && index < touchCount());
    return touches_[static_cast<std::size_t>(index)];
}

void Input::injectButton(std::string_view name, bool down)
{
    if (auto b = lookUpButton(name)) queue(ButtonInjection{*b, down});
}

void Input::injectTouch(TouchAction action, Vec2 logical, std::int64_t finger)
{
    queue(TouchChange{action, finger, logical});
}

void Input::injectApp(AppEvent event) { queue(AppChange{event}); }

void Input::schedule(std::vector<InputEvent> press, std::vector<InputEvent> release)
{
    for (InputEvent& e : press) scheduled_.push_back({0, std::move(e)});
    for (InputEvent& e : release) scheduled_.push_back({1, std::move(e)});
}

void Input::scriptTap(Vec2 where)
{
    schedule({ButtonInjection{Button::Fire1, true}, TouchChange{TouchAction::Down, kScriptFinger, where}},
             {ButtonInjection{Button::Fire1, false}, TouchChange{TouchAction::Up, kScriptFinger, where}});
}

void Input::scriptKey(std::string_view name)
{
    if (auto b = lookUpButton(name)) schedule({ButtonInjection{*b, true}}, {ButtonInjection{*b, false}});
}

// Unlike the overload taking a name, this sends a ControlChange, so it also sets pressed_ and
// lastDevice_ when the press is applied.
void Input::scriptKey(Control key)
{
    assert(key.device == ControlDevice::Key);
    schedule({ControlChange{key, 0, true}}, {ControlChange{key, 0, false}});
}

void Input::scriptClick(Vec2 where)
{
    schedule({PointerMove{where}, TouchChange{TouchAction::Down, kMouseFinger, where}},
             {TouchChange{TouchAction::Up, kMouseFinger, where}});
}

void Input::startRecording(const std::filesystem::path& file)
{
    // The new recorder is built before the old one is replaced, so if opening the file throws, a
    // recording in progress carries on.
    recorder_ = std::make_unique<InputRecorder>(file);
}

void Input::stopRecording()
{
    // Flushing first lets a failed write still be logged, which destroying the stream would not
    // do.
    if (recorder_) recorder_->flush();
    recorder_.reset();
}

void Input::startReplay(const std::filesystem::path& file)
{
    auto replay = std::make_unique<InputReplay>(file); // throws before anything changes
    // Quits already queued survive the switch. Scripted steps still waiting are cleared, so that a
    // leftover release cannot arrive after a short replay has ended.
    std::erase_if(pending_, [](const InputEvent& e) { return !isQuit(e); });
    scheduled_.clear();
    replay_ = std::move(replay);
}

} // namespace platform
