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

    std::string url;  // address to open; empty for none
    platform::Ref<platform::SceneObject> uiTarget;  // shown by open()
    bool nullUrlCloseParent = true;  // with no url, go() hides the parent
    bool goNclose = false;           // go() also hides goNcloseTg
    platform::Ref<platform::SceneObject> goNcloseTg;
    int evt50 = 0;  // held for the scene only
    int ni = 0;     // held for the scene only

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
