/*
 * Turns "^" keys into text of the current language and keeps shown texts up to date. load fills
 * the tables, resolve reads them, and setLanguage and sampleInput make each LocalizedText they
 * find refresh, which calls back into resolve. load itself refreshes nothing, so texts resolved
 * earlier keep what they show until the next refresh.
 */
#include "platform/ui/Localization.hpp"

#include "platform/core/ContentError.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/LocalizedText.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace platform {

void Localization::load(const std::filesystem::path& textsDir)
{
    // Filled aside and moved into place only after every language has been read, so a throw
    // halfway leaves the previous tables and reports untouched.
    decltype(tables_) tables;
    for (const char* language : kLanguages) {
        const std::filesystem::path file = textsDir / (std::string(language) + ".json");
        std::ifstream in(file);
        if (!in) throw ContentError(file.string() + ": cannot read the text table");
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(in);
        } catch (const nlohmann::json::parse_error& e) {
            throw ContentError(file.string() + ": not JSON: " + e.what());
        }
        if (!j.is_object()) throw ContentError(file.string() + ": expected an object of key -> text");
        auto& table = tables[language];
        for (const auto& [key, value] : j.items()) {
            if (!value.is_string()) throw ContentError(file.string() + ": key \"" + key + "\": expected a text");
            table[key] = value.get<std::string>();
        }
    }
    tables_ = std::move(tables);
    // New tables may still lack a key, so a key reported before is logged again.
    reported_.clear();
}

void Localization::setLanguage(std::string_view language)
{
    if (std::ranges::find(kLanguages, language) == kLanguages.end()) {
        logWarning("localization: unknown language \"" + std::string(language) + "\", staying with " + language_);
        return;
    }
    // Must be set before the refresh below, because resolve picks its table by this field.
    language_ = language;
    for (LocalizedText* text : world_.findAll<LocalizedText>()) text->refresh();
}

namespace {

const InputSystem* inputOf(World& world) { return world.subsystem<InputSystem>(); }

// "{back}" and the like: the device's first control of the button.
std::string fillControls(std::string text, const Input& input)
{
    if (text.find('{') == std::string::npos) return text;
    // Any device other than the gamepad, the pointer included, shows keyboard controls.
    const ControlDevice device = input.lastDevice() == Input::Device::Gamepad ? ControlDevice::Pad : ControlDevice::Key;
    const std::pair<const char*, Button> tokens[] = {{"{tap}", Button::Fire1},     {"{confirm}", Button::Fire2},
                                                     {"{back}", Button::Back},     {"{pause}", Button::Menu},
                                                     {"{fullscreen}", Button::Fullscreen}};
    for (const auto& [token, button] : tokens) {
        const auto& controls = input.bindings().controls(button, device);
        // A button with no control on this device shows as a dash rather than leaving the raw
        // token in the text.
        const std::string label = controls.empty() ? "-" : controlLabel(controls.front());
        // The search resumes behind the inserted label, so a label that happened to contain the
        // token could not make this loop endless.
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + label.size())) {
            text.replace(at, std::string_view(token).size(), label);
        }
    }
    return text;
}

} // namespace

void Localization::sampleInput()
{
    const InputSystem* input = inputOf(world_);
    if (!input) return;
    // Compared as tables, not as their text: this runs every frame.
    const int device = static_cast<int>(input->input().lastDevice());
    const Bindings& bindings = input->input().bindings();
    if (device == device_ && bindings == bindingsShown_) return;
    // These copies only serve to detect a change; resolve asks the input directly.
    device_ = device;
    bindingsShown_ = bindings;
    for (LocalizedText* text : world_.findAll<LocalizedText>()) text->refresh();
}

// Tries the device's variant first, then the plain key. With a gamepad, "^start" looks for
// "start.pad", then "start", and if both are missing comes back as "^start", caret included.
// Without an InputSystem only the plain key is tried, and tokens in braces stay as written.
std::string Localization::resolve(std::string_view text)
{
    if (!text.starts_with('^')) return std::string(text);
    std::string_view key = text.substr(1);
    if (auto table = tables_.find(language_); table != tables_.end()) {
        const InputSystem* input = inputOf(world_);
        if (input && input->input().lastDevice() != Input::Device::Pointer) {
            const char* suffix = input->input().lastDevice() == Input::Device::Gamepad ? ".pad" : ".keys";
            if (auto found = table->second.find(std::string(key) + suffix); found != table->second.end()) {
                return fillControls(found->second, input->input());
            }
        }
        if (auto found = table->second.find(key); found != table->second.end()) {
            return input ? fillControls(found->second, input->input()) : found->second;
        }
    }
    std::string report = language_ + ":" + std::string(key);
    // insert succeeds only the first time for a language and key pair, which keeps repeated
    // refreshes from flooding the log.
    if (reported_.insert(report).second) logWarning("localization: no text \"" + std::string(key) + "\" in " + language_);
    return std::string(text);
}

} // namespace platform
