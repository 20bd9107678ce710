#pragma once
// The primary ad network's rewarded video on "Admanager": keeps the one slot
// loaded, shows it for a named reward and grants that reward when the network
// reports the video watched to the end.
//
// Rewards by name (the asking button's object name, or "inters30" from the
// restart flow): "rwdBt_heart" a heart and a new run; "rewardAd" and
// "inters30" ran flowers with the gem count-up; "continueAd" stops game time
// for the bug battle's continue. Other names grant nothing.
//
// Hooks:
//   onStart  videok from the remote configuration; unless a scene object "omn"
//            exists, initialises the network, subscribes its events and asks
//            for the first video (a video is asked for only here and after
//            each "closed"; a failed load is not retried)
// Events of the network arrive on the main thread in a later frame; each
// writes one log line. rwdCoin waits in real seconds (it runs while paused);
// bosangEft waits for the end of the frame.

#include "platform/Engine.hpp"
#include "platform/services/RewardVideo.hpp"
#include "platform/store/Protected.hpp"

#include <string>

class AdManager : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    using Object = platform::Ref<platform::SceneObject>;

    platform::RewardVideo* rewardBasedVideo = nullptr;  // the network's slot; none without the service
    VESKELIN_FIELDS(AdManager)
    VESKELIN_FIELD(bool, rewardRequesting, false)  // a load was asked for; never cleared
    VESKELIN_FIELD(bool, rwdAdLoaded, false)  // the network reported a loaded video
    VESKELIN_FIELD(platform::Protected<int>, ran, 5)  // flowers of a flower reward
    VESKELIN_FIELD(Object, basi)              // "basic": parent of the gem effects
    VESKELIN_FIELD(Object, cvs)               // "Canvas"; not read
    VESKELIN_FIELD(int, videok, 0)            // qualifying restarts before the automatic offer (restart counts it down)
    VESKELIN_FIELD(int, amoun, 10)            // flowers of the last flower reward
    VESKELIN_FIELD(std::string, brasn)        // not read
    VESKELIN_FIELD(bool, alreadyGetCoin, false)  // not read
    VESKELIN_FIELD(std::string, bName)        // the reward of the last asked-for video
    VESKELIN_FIELD(int, contiCountPz, 0)      // not read
    VESKELIN_FIELD(Object, rwdcoi)            // template "rr_gem_rwd", taken by the count-up
    VESKELIN_FIELD(platform::Vec3, uiobposi)  // where bosangEft places the item
    platform::AdRequest request;      // used for every load

    void onStart() override;

    // Shows the video for reward nm, or the "^nreadyAd" message when none is loaded.
    void rewardShow(std::string nm);
    // With a loaded video, makes the Button of the scene object rwds interactable.
    void readyRwd(std::string rwds);
    void bosang();
    platform::Sequence rwdCoin(platform::Protected<int> n);
    platform::Sequence bosangEft(std::string nm);

private:
    void subscribe();
    void requestVideo();
    void showNotReady();

    bool adsSetUp_ = false;  // false in a scene with "omn": no ad work at all
};
