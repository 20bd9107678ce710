#pragma once
// The secondary ad network's videos by placement on "netAd", and the one heart
// of a heart pick-up or a star award (extHeart).
//
// Placements: "video" is shown with no result awaited; "rewardedVideo" and
// "rewardedVideo2" both show the placement "rewardedVideo", and when finished
// grant a heart and a new run, or two hearts. The result arrives on the main
// thread in a later frame.

#include "platform/Engine.hpp"
#include "platform/services/AdPlacements.hpp"

#include <string>

class netNad_vesk : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    int videok = 0;                             // not read
    platform::Ref<platform::SceneObject> htadd; // template: the heart-gain pop-up
    std::string zonename;                       // the placement last asked for

    void showVideo();
    void ShowRewardedAd(std::string zone);
    // eventCon.heartN += 1, and a copy of htadd at this object's position and
    // rotation under "Canvas" (a missing "Canvas" is logged once, and no
    // pop-up shows). The caller redraws the heart row.
    void extHeart();

private:
    void HandleShowResult(platform::ShowResult result);
};
