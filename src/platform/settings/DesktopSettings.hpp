#pragma once
// The desktop player's own settings, kept apart from the game's progress in
// their own file in the data folder ("desktop.json", written like the
// settings store: crash-safe, an unreadable file kept aside). Deleting the
// progress never touches them, and they never reuse a progress key.
//
//   key                type    values (default first)
//   language           string  "" (the system's), "en", "ko", "ja"
//   fullscreen         int     0, 1
//   scaleMode          string  "fit", "crisp"; the window's scaling, stored and shown for the renderer
//   pauseOnFocusLoss   int     1, 0
//   reducedFlashing    int     0, 1
//   assistSpeed        int     100, 70, 50 (percent of the base game speed)
//   assistNoDamage     int     0, 1
//   keys.<button>      string  the keys of a rebindable button, JSON array of names
//   pad.<button>       string  its gamepad buttons, the same way
//
// A stored value of the wrong type or outside its values reads as the
// default, with one log line when the file is read; the file keeps it until
// the player changes that setting. Every change is written at once.
//
// A world subsystem (world().subsystem<DesktopSettings>()): it applies the
// bindings to the input, the game speed to the clock, and fullscreen to a
// window, and answers the rebindable fullscreen button.

#include "platform/input/Bindings.hpp"
#include "platform/scene/Subsystem.hpp"
#include "platform/store/Store.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class World;

class DesktopSettings : public Subsystem {
public:
    static constexpr const char* kFileName = "desktop.json";

    // Reads <dataDir>/desktop.json and applies what it can at once.
    DesktopSettings(World& world, const std::filesystem::path& dataDir);

    const std::filesystem::path& dataDir() const { return dataDir_; }

    std::string language() const { return text("language"); }
    void setLanguage(const std::string& code);
    bool fullscreen() const { return flag("fullscreen"); }
    void setFullscreen(bool on);
    std::string scaleMode() const { return text("scaleMode"); }
    void setScaleMode(const std::string& mode);
    bool pauseOnFocusLoss() const { return flag("pauseOnFocusLoss"); }
    void setPauseOnFocusLoss(bool on) { setInt("pauseOnFocusLoss", on); }
    bool reducedFlashing() const { return flag("reducedFlashing"); }
    void setReducedFlashing(bool on) { setInt("reducedFlashing", on); }
    int assistSpeed() const { return number("assistSpeed"); }
    void setAssistSpeed(int percent);
    bool assistNoDamage() const { return flag("assistNoDamage"); }
    void setAssistNoDamage(bool on) { setInt("assistNoDamage", on); }
    // Either assist is on: runs started now count as assisted.
    bool assisted() const { return assistSpeed() != 100 || assistNoDamage(); }

    const Bindings& bindings() const { return bindings_; }
    // Rebinding through the rules of Bindings; saved and applied when done.
    std::optional<Bindings::Refusal> rebind(Button button, Control control);
    void resetBindings();

    // The allowed values of a text or number setting, default first.
    static const std::vector<std::string>& languages();
    static const std::vector<std::string>& scaleModes();
    static const std::vector<int>& assistSpeeds();

    // Whoever shows the window sets this; fullscreen changes go through it.
    // With applyNow it also puts the window in the stored state at once (a
    // launch with --fullscreen passes false, so that the option wins).
    void setFullscreenApplier(std::function<void(bool)> apply, bool applyNow);

    void sampleInput() override;

private:
    struct Entry;
    static const std::vector<Entry>& entries();
    static const Entry& entry(const std::string& key);
    bool valid(const Entry& e) const;
    void reportBad(const Entry& e) const;
    void loadBindings();
    void saveBindings(Button button);
    void apply();

    std::string text(const std::string& key) const;
    int number(const std::string& key) const;
    bool flag(const std::string& key) const { return number(key) != 0; }
    void setInt(const std::string& key, int value);
    void setText(const std::string& key, const std::string& value);
    void write();

    World& world_;
    std::filesystem::path dataDir_;
    Store store_;
    Bindings bindings_;
    std::function<void(bool)> applyFullscreen_;
};

} // namespace platform
