#pragma once
// The share button "ButtonShare": a picture of the game (with the title logo
// laid over it during a run) shown as a preview with the game stopped, and
// handed with a short text in the player's language to the platform's share
// sheet if the player confirms. On the desktop the picture is written to the
// data folder as "sS.png" and there is no share sheet.
//
// Bindings: sstart on the share button, sShot on the preview's share button;
// the preview's close button (buttonX) calls sShotx and hides "ButtonSsImg".
// Hooks: onCreate  destination = the data folder joined with "sS.png".
// ShareScreenshot waits for the end of the frame, so that the logo is drawn
// and the buttons over the game are not. The preview's "saved" line shows
// where the picture is once the player shares it.

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

#include <string>
#include <vector>

namespace platform {
class UiImage;
}

class SharingBt : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    struct ShareTexts {
        std::string subject;
        std::string text;
    };
    // By eventCon.loclang: "ko", "ja", else English.
    static ShareTexts shareTexts(const std::string& loclang, const std::string& storeLink);

    VESKELIN_FIELDS(SharingBt)
    VESKELIN_FIELD(bool, isProcessing, false)  // a capture or share is under way; nothing waits on it
    VESKELIN_FIELD(std::string, shareSubjectTxt)  // not read
    VESKELIN_FIELD(std::string, shareTxt)      // not read
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, click1)  // the share button's sound
    VESKELIN_FIELD(std::string, destination)   // full path of the picture
    VESKELIN_FIELD(int, tmsc, 1)               // 0 once a share began while paused; not read
    VESKELIN_FIELD(float, timeSc, 0)           // time scale when the button was pressed; restored on close
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, ptsnap)  // the shutter

    void onCreate() override;

    void sstart();
    void sShot();
    void sShotx();
    platform::Sequence ShareScreenshot();

private:
    platform::SceneObject& root() const;
    // Disables the images of the buttons over the game; the ones it disabled.
    std::vector<platform::Ref<platform::UiImage>> hideButtons() const;
    void tellWhereSaved();
    // Plays the clip on the root's audio source with the time scale at 1 for the call.
    void playUnpaused(const platform::Asset<platform::SoundClip>& clip);
};
