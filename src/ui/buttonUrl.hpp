#pragma once
// A link button: it opens an address through the platform's opener. On
// "ratemepop" it is also the yes of the rate-me dialog (see RateMe.hpp), and
// on "voteMe" the vote icon, which goes away once used.
//
// Hooks:
//   onEnable  the UiButton on this object is made usable
// Clicks (bt1 of audioCl) play on the audio source of the UI root.

#include "platform/Engine.hpp"

#include <string>

class buttonUrl : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr const char* voteName = "voteMe";

    VESKELIN_FIELDS(buttonUrl)
    VESKELIN_FIELD(std::string, url)       // address to open; empty for none
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, uiTarget)  // shown by open()
    VESKELIN_FIELD(bool, nullUrlCloseParent, true)  // with no url, go() hides the parent
    VESKELIN_FIELD(bool, goNclose, false)  // go() also hides goNcloseTg
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, goNcloseTg)
    VESKELIN_FIELD(int, evt50, 0)          // held for the scene only
    VESKELIN_FIELD(int, ni, 0)             // held for the scene only

    void onEnable() override;

    // At the first rate-me question: on to the second. Otherwise open url (or
    // hide the parent), then hide goNcloseTg with goNclose. The vote icon
    // stores "isvote" = 1 and hides itself.
    void go();
    // Click and show uiTarget.
    void open();

private:
    bool askForReview();
};
