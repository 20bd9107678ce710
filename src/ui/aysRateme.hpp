#pragma once
// The question panel of the rate-me dialog (see RateMe.hpp). Opening it
// always starts at the first question with both buttons shown.
//
// Hooks:
//   onEnable  show "ye" and "no", hide the sorry's "ok"; rmt = "ratemepop/ratemeText" beside this
//             panel; turn its key to "^dyLike" unless it shows that already

#include "platform/Engine.hpp"

class aysRateme : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(aysRateme)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, rmt)  // the question text, found when enabled

    void onEnable() override;
};
