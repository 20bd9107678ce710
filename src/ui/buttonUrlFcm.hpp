#pragma once
// The button of the update notice "updatenewv": it opens the address of the
// announced version and forgets the stored notice. No hooks.
// Clicks (bt1 of audioCl) play on the audio source of the UI root.

#include "platform/Engine.hpp"

#include <string>

class buttonUrlFcm : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr const char* messageKey = "getMessage";
    static constexpr const char* messageUrlKey = "getMessageUrl";

    VESKELIN_FIELDS(buttonUrlFcm)
    VESKELIN_FIELD(std::string, url)  // set when a newer version is announced; empty for none
    VESKELIN_FIELD(bool, nullUrlCloseParent, true)  // with no url, goUrl() hides the parent

    // Open url (or hide the parent); clear "getMessage" and "getMessageUrl";
    // hide "checkYo".
    void goUrl();
};
