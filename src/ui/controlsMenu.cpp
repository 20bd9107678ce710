/*
 * Lets the player change which key or pad button works an action. listenKeys and listenPad both go
 * through listen, which turns the name into a Button and runs waitForControl; that sequence
 * captures one control and hands it to bind. DesktopSettings holds the bindings and the panel
 * keeps no copy, so show() rereads them after a change.
 */
#include "ui/controlsMenu.hpp"

#include "platform/input/InputSystem.hpp"
#include "platform/settings/DesktopSettings.hpp"
#include "platform/ui/Localization.hpp"
#include "world/SceneText.hpp"

using namespace platform;

namespace {

// Joins the names with commas, so controls A and B give "A, B". An action with nothing bound gives
// "-" instead of a blank label.
std::string labels(const std::vector<Control>& controls)
{
    std::string out;
    for (Control c : controls) out += (out.empty() ? "" : ", ") + controlLabel(c);
    return out.empty() ? "-" : out;
}

} // namespace

const ClassInfo& controlsMenu::info()
{
    static const ClassInfo info = ClassBuilder<controlsMenu>("controlsMenu")
                                      .operation("listenKeys", &controlsMenu::listenKeys)
                                      .operation("listenPad", &controlsMenu::listenPad)
                                      .operation("reset", &controlsMenu::reset)
                                      .build();
    return info;
}

void controlsMenu::onEnable()
{
    show();
    setStatus("^bind_hint");
}

void controlsMenu::onDisable()
{
    // Closing the panel can cut waitForControl off before it reaches its own stopCapture, so the
    // capture is ended here too.
    if (auto* input = world().subsystem<InputSystem>()) input->stopCapture();
}

void controlsMenu::listenKeys(std::string button) { listen(button, ControlDevice::Key); }

void controlsMenu::listenPad(std::string button) { listen(button, ControlDevice::Pad); }

void controlsMenu::listen(const std::string& name, ControlDevice device)
{
    auto button = buttonFromName(name);
    // An unknown name is logged and leaves a wait that is already running untouched.
    if (!button) {
        log().line("controlsMenu: no button \"" + name + "\"");
        return;
    }
    // A new request replaces the old one, so two sequences do not compete for the same captured
    // control, and the full listening time starts again.
    stopSequence("waitForControl");
    startSequence(waitForControl(*button, device), "waitForControl");
}

Sequence controlsMenu::waitForControl(Button button, ControlDevice device)
{
    auto* input = world().subsystem<InputSystem>();
    if (!input) co_return;
    setStatus(device == ControlDevice::Key ? "^bind_press_key" : "^bind_press_pad", "^act_" + std::string(buttonName(button)));
    input->startCapture();
    const double deadline = world().time().realTime() + listenSeconds;
    co_await until([input, deadline, this] { return !input->capturing() || world().time().realTime() >= deadline; });
    // After a timeout the capture is still running, so it is stopped before the result is taken.
    // The result is empty if nothing was pressed in time or the capture was cancelled.
    input->stopCapture();
    std::optional<Control> pressed = input->takeCaptured();
    if (!pressed) {
        setStatus("^bind_cancelled");
        co_return;
    }
    // A control of the other device changes no binding and ends the wait; the player has to press
    // the row's button again.
    if (pressed->device != device) {
        setStatus(device == ControlDevice::Key ? "^bind_wrong_pad" : "^bind_wrong_key");
        co_return;
    }
    bind(button, *pressed);
}

void controlsMenu::bind(Button button, Control control)
{
    auto* settings = world().subsystem<DesktopSettings>();
    if (!settings) return;
    // A returned value means the change was refused. Its `unbound` is the action that would lose
    // its last control, which need not be the one being bound, so the status names that action.
    if (auto refused = settings->rebind(button, control)) {
        setStatus("^bind_refused", "^act_" + std::string(buttonName(refused->unbound)));
        return;
    }
    show();
    setStatus("^bind_done", "^act_" + std::string(buttonName(button)));
}

void controlsMenu::reset()
{
    if (auto* settings = world().subsystem<DesktopSettings>()) settings->resetBindings();
    show();
    setStatus("^bind_reset");
}

void controlsMenu::show()
{
    const auto* settings = world().subsystem<DesktopSettings>();
    if (!settings) return;
    for (Button b : Bindings::rebindable()) {
        const std::string row = "box/rows/" + std::string(buttonName(b));
        const auto keys = object().find(row + "/keys/label", expect(*this));
        const auto pad = object().find(row + "/pad/label", expect(*this));
        world_text::setTextOf(keys.get(), labels(settings->bindings().controls(b, ControlDevice::Key)));
        world_text::setTextOf(pad.get(), labels(settings->bindings().controls(b, ControlDevice::Pad)));
    }
}

void controlsMenu::setStatus(const std::string& key, const std::string& action)
{
    auto* texts = world().subsystem<Localization>();
    if (!texts) return;
    std::string text = texts->resolve(key);
    // 8 is the length of "{action}". The first marker is replaced, and a text without one ignores
    // the action.
    if (std::size_t at = text.find("{action}"); at != std::string::npos) text.replace(at, 8, texts->resolve(action));
    world_text::setTextOf(object().find("box/status", expect(*this)).get(), text);
}
