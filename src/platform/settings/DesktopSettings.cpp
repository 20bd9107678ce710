/*
 * Keeps the player's desktop settings and passes them on to the rest of the program. One table
 * gives each setting's key and allowed values; reads check the stored value against it and fall
 * back to the row's first value, and writes outside it are ignored. Button bindings are held
 * apart, in a Bindings object loaded from their own keys in the same store. Each accepted change
 * goes through write(), which flushes the store and then applies bindings, game speed and
 * fullscreen together.
 */
#include "platform/settings/DesktopSettings.hpp"

#include "platform/core/Log.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/scene/World.hpp"
#include "platform/services/Locale.hpp"
#include "platform/ui/Localization.hpp"

#include <algorithm>

namespace platform {

struct DesktopSettings::Entry {
    std::string key;
    std::vector<StoreValue> allowed; // the first is the default
};

namespace {

std::vector<StoreValue> ints(std::initializer_list<int> values)
{
    std::vector<StoreValue> out;
    for (int v : values) out.push_back({v});
    return out;
}

std::vector<StoreValue> texts(const std::vector<std::string>& values)
{
    std::vector<StoreValue> out;
    for (const std::string& v : values) out.push_back({v});
    return out;
}

// Text is quoted, so the log tells the text "1" from the number 1.
std::string shown(const StoreValue& v)
{
    return std::visit([](const auto& x) -> std::string {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>) return "\"" + x + "\"";
        else return std::to_string(x);
    }, v.value);
}

std::string bindingKey(Button button, ControlDevice device)
{
    return std::string(device == ControlDevice::Key ? "keys." : "pad.") + std::string(buttonName(button));
}

} // namespace

const std::vector<std::string>& DesktopSettings::languages()
{
    static const std::vector<std::string> codes = {"", "en", "ko", "ja"};
    return codes;
}

const std::vector<std::string>& DesktopSettings::scaleModes()
{
    static const std::vector<std::string> modes = {"fit", "crisp"};
    return modes;
}

const std::vector<int>& DesktopSettings::assistSpeeds()
{
    static const std::vector<int> speeds = {100, 70, 50};
    return speeds;
}

const std::vector<DesktopSettings::Entry>& DesktopSettings::entries()
{
    // The first value is the default, so the order matters: pauseOnFocusLoss starts on, fullscreen
    // off. The speeds repeat assistSpeeds(), so change both together.
    static const std::vector<Entry> table = {
        {"language", texts(languages())},
        {"fullscreen", ints({0, 1})},
        {"scaleMode", texts(scaleModes())},
        {"pauseOnFocusLoss", ints({1, 0})},
        {"reducedFlashing", ints({0, 1})},
        {"assistSpeed", ints({100, 70, 50})},
        {"assistNoDamage", ints({0, 1})},
    };
    return table;
}

const DesktopSettings::Entry& DesktopSettings::entry(const std::string& key)
{
    // There is no answer for an unknown key, so a new setting needs its table row before its
    // accessor.
    auto it = std::ranges::find(entries(), key, &Entry::key);
    return *it; // every caller names a key of the table
}

DesktopSettings::DesktopSettings(World& world, const std::filesystem::path& dataDir)
    : world_(world), dataDir_(dataDir), store_(dataDir / kFileName)
{
    store_.load();
    // A missing key is normal, as on a first start, and goes unreported.
    for (const Entry& e : entries()) {
        if (store_.hasKey(e.key) && !valid(e)) reportBad(e);
    }
    loadBindings();
    // No fullscreen applier can be set yet, so this reaches only the input and the clock.
    apply();
}

bool DesktopSettings::valid(const Entry& e) const
{
    auto it = store_.entries().find(e.key);
    if (it == store_.entries().end()) return false;
    // A stored 80 for assistSpeed is not in {100, 70, 50}, so number() returns 100 while the file
    // keeps 80.
    return std::ranges::find(e.allowed, it->second) != e.allowed.end();
}

void DesktopSettings::reportBad(const Entry& e) const
{
    std::string allowed;
    for (const StoreValue& v : e.allowed) allowed += (allowed.empty() ? "" : ", ") + shown(v);
    const StoreValue& stored = store_.entries().at(e.key);
    logLine("settings: " + std::string(kFileName) + ": \"" + e.key + "\" = " + shown(stored) + " (" +
            std::string(stored.typeName()) + ") is not one of " + allowed + "; using " + shown(e.allowed.front()));
}

void DesktopSettings::loadBindings()
{
    for (Button b : Bindings::rebindable()) {
        for (ControlDevice d : {ControlDevice::Key, ControlDevice::Pad}) {
            const std::string key = bindingKey(b, d);
            if (!store_.hasKey(key)) continue;
            const std::string saved = store_.getString(key);
            if (!bindings_.setFromText(b, d, saved)) {
                logLine("settings: " + std::string(kFileName) + ": \"" + key + "\" = \"" + saved +
                        "\" is not a list of known " + (d == ControlDevice::Key ? "keys" : "gamepad buttons") +
                        " that keeps the action bound; using the default " + bindings_.text(b, d));
            }
        }
    }
}

std::string DesktopSettings::text(const std::string& key) const
{
    const Entry& e = entry(key);
    // The fallback's std::get throws unless the row holds text, so numeric keys must go through
    // number().
    return valid(e) ? store_.getString(key) : std::get<std::string>(e.allowed.front().value);
}

int DesktopSettings::number(const std::string& key) const
{
    const Entry& e = entry(key);
    return valid(e) ? store_.getInt(key) : std::get<int>(e.allowed.front().value);
}

void DesktopSettings::setInt(const std::string& key, int value)
{
    const Entry& e = entry(key);
    // A value outside the row is dropped silently: setAssistSpeed(80) neither writes nor applies
    // anything.
    if (std::ranges::find(e.allowed, StoreValue{value}) == e.allowed.end()) return;
    store_.setInt(key, value);
    write();
}

void DesktopSettings::setText(const std::string& key, const std::string& value)
{
    const Entry& e = entry(key);
    if (std::ranges::find(e.allowed, StoreValue{value}) == e.allowed.end()) return;
    store_.setString(key, value);
    write();
}

void DesktopSettings::write()
{
    store_.flush();
    apply();
}

void DesktopSettings::setLanguage(const std::string& code)
{
    setText("language", code);
    // An empty code means the system's language, worked out here for Localization. Otherwise the
    // stored language is passed, not the argument, which may have been refused.
    if (auto* texts = world_.subsystem<Localization>()) texts->setLanguage(code.empty() ? languageFromLocale(systemLanguage()) : language());
}

void DesktopSettings::setFullscreen(bool on) { setInt("fullscreen", on); }

void DesktopSettings::setScaleMode(const std::string& mode) { setText("scaleMode", mode); }

void DesktopSettings::setAssistSpeed(int percent) { setInt("assistSpeed", percent); }

std::optional<Bindings::Refusal> DesktopSettings::rebind(Button button, Control control)
{
    // The copy lets the loop find every rebindable button whose controls on this device changed,
    // not just the requested one.
    Bindings before = bindings_;
    if (auto refused = bindings_.rebind(button, control)) return refused;
    for (Button b : Bindings::rebindable()) {
        if (bindings_.controls(b, control.device) != before.controls(b, control.device)) saveBindings(b);
    }
    write();
    return std::nullopt;
}

void DesktopSettings::resetBindings()
{
    bindings_.resetToDefaults();
    for (Button b : Bindings::rebindable()) {
        // Deleting the keys, rather than storing the defaults, makes the next start skip them in
        // loadBindings() and keep the defaults of Bindings.
        for (ControlDevice d : {ControlDevice::Key, ControlDevice::Pad}) store_.deleteKey(bindingKey(b, d));
    }
    write();
}

void DesktopSettings::saveBindings(Button button)
{
    for (ControlDevice d : {ControlDevice::Key, ControlDevice::Pad}) store_.setString(bindingKey(button, d), bindings_.text(button, d));
}

void DesktopSettings::setFullscreenApplier(std::function<void(bool)> apply, bool applyNow)
{
    applyFullscreen_ = std::move(apply);
    if (applyFullscreen_ && applyNow) applyFullscreen_(fullscreen());
}

// Sends bindings, speed and fullscreen on each call, whichever setting changed, so the fullscreen
// applier must accept a state the window already has.
void DesktopSettings::apply()
{
    if (auto* input = world_.subsystem<InputSystem>()) input->input().setBindings(bindings_);
    // 70 percent becomes a factor of 0.7.
    world_.time().setSpeedFactor(static_cast<float>(assistSpeed()) / 100.0f);
    if (applyFullscreen_) applyFullscreen_(fullscreen());
}

void DesktopSettings::sampleInput()
{
    auto* input = world_.subsystem<InputSystem>();
    // Goes through the setter, so the button's toggle is stored as well as shown.
    if (input && input->getButtonDown("fullscreen")) setFullscreen(!fullscreen());
}

} // namespace platform
