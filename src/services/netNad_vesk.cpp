/*
 * Shows video ads and hands out hearts for the rewarded ones. ShowRewardedAd starts the video and
 * records the requested zone in zonename; when the network reports the outcome, HandleShowResult
 * uses that field to choose the reward. extHeart is a separate path that gives one heart directly
 * and puts up the popup held in htadd.
 */
#include "services/netNad_vesk.hpp"

#include "core/eventCon.hpp"
#include "platform/math/Saturating.hpp"
#include "platform/services/Services.hpp"
#include "services/HeartReward.hpp"

using namespace platform;

const ClassInfo& netNad_vesk::info()
{
    static const ClassInfo info = ClassBuilder<netNad_vesk>("netNad_vesk")
                                      .field("videok", &netNad_vesk::videok)
                                      .field("htadd", &netNad_vesk::htadd)
                                      .field("zonename", &netNad_vesk::zonename)
                                      .operation("showVideo", &netNad_vesk::showVideo)
                                      .operation("ShowRewardedAd", &netNad_vesk::ShowRewardedAd)
                                      .operation("extHeart", &netNad_vesk::extHeart)
                                      .build();
    return info;
}

void netNad_vesk::showVideo()
{
    AdPlacements* network = services().adPlacements;
    if (network && network->isReady("video")) network->show("video");
}

void netNad_vesk::ShowRewardedAd(std::string zone)
{
    AdPlacements* network = services().adPlacements;
    if (!network || !network->isReady(zone)) return;
    if (zone == "rewardedVideo" || zone == "rewardedVideo2") {
        // The callback holds a Ref because this behaviour may be gone when the video ends; the
        // result is then dropped.
        Ref<netNad_vesk> self = ref<netNad_vesk>();
        network->show("rewardedVideo", [self](ShowResult result) {
            if (netNad_vesk* grant = self.get()) grant->HandleShowResult(result);
        });
    }
    // Moving empties the parameter, so this has to stay after the last use of zone.
    zonename = std::move(zone);
}

void netNad_vesk::HandleShowResult(ShowResult result)
{
    // Only a finished video gets past this switch; a failed or skipped one returns before the
    // reward and the rwdView count.
    switch (result) {
    case ShowResult::Failed:
        log().line("The ad failed to be shown.");
        return;
    case ShowResult::Skipped:
        log().line("The ad was skipped before reaching the end.");
        return;
    case ShowResult::Finished:
        log().line("The ad was successfully shown.");
        break;
    }
    eventCon* state = eventCon::instance();
    if (zonename == "rewardedVideo") {
        heart_reward::grant(*this, htadd.get());
    } else if (zonename == "rewardedVideo2" && state) {
        // Both zones show the same placement, so zonename is what tells this two-heart reward from
        // the other one.
        addSaturating(state->heartN, 2);
    }
    if (state) addSaturating(state->rwdView, 1);
}

void netNad_vesk::extHeart()
{
    // The heart is added before the popup is looked up, so a missing popup or canvas does not cost
    // the player the heart.
    if (eventCon* state = eventCon::instance()) addSaturating(state->heartN, 1);
    SceneObject* popup = htadd.get();
    if (!popup) return;
    if (auto canvas = world().find<SceneObject>("Canvas", expect(*this))) {
        world().instantiate(*popup, {object().position(), object().rotation(), canvas.get()});
    }
}
