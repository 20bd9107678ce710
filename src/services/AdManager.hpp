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
    bool rewardRequesting = false;    // a load was asked for; never cleared
    bool rwdAdLoaded = false;         // the network reported a loaded video
    platform::Protected<int> ran = 5; // flowers of a flower reward
    Object basi;                      // "basic": parent of the gem effects
    Object cvs;                       // "Canvas"; not read
    platform::AdRequest request;      // used for every load
    int videok = 0;                   // qualifying restarts before the automatic offer (restart counts it down)
    int amoun = 10;                   // flowers of the last flower reward
    std::string brasn;                // not read
    bool alreadyGetCoin = false;      // not read
    std::string bName;                // the reward of the last asked-for video
    int contiCountPz = 0;             // not read
    Object rwdcoi;                    // template "rr_gem_rwd", taken by the count-up
    platform::Vec3 uiobposi{};        // where bosangEft places the item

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
