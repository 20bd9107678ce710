#pragma once
// The desktop's two ad networks in one provider: the primary network's
// rewarded-video slot and the secondary network's placements. A "video" is the
// in-game promo screen (PromoVideo) with a countdown of videoSeconds real
// seconds; closing it before the end earns nothing.
//
// A subsystem of its world: every event and result is delivered in the input
// phase of a later frame than its cause (never inside the call). What a load
// or a placement gives is set per network by its Fill:
//   primary    Ready: loads;  NoVideo: "No fill";  FailLoad: "Network error"
//   secondary  Ready: every placement is ready;  NoVideo: none is;
//              FailLoad: placements say ready, and showing one fails
// Every event is recorded (events()) for tests and the state dump.

#include "platform/scene/Subsystem.hpp"
#include "platform/services/AdPlacements.hpp"
#include "platform/services/RewardVideo.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class World;

enum class AdFill { Ready, NoVideo, FailLoad };

class LocalAds : public RewardVideo, public AdPlacements, public Subsystem {
public:
    struct Event {
        std::string network;  // "primary" or "secondary"
        std::string event;    // "loaded", "rewarded", "Finished", ...
        std::string detail;   // the ad unit, placement or message
    };

    // What the primary network reports as the reward; logged by the game only.
    static constexpr const char* rewardType = "coins";
    static constexpr double rewardAmount = 10;

    explicit LocalAds(World& world);

    void initialize(const std::string& publisherId) override;
    void setEvents(Events events) override { events_ = std::move(events); }
    void load(const AdRequest& request, const std::string& adUnitId) override;
    bool isLoaded() const override { return slot_ == Slot::Loaded; }
    void show() override;

    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement, Done done) override;

    void sampleInput() override;

    void setPrimaryFill(AdFill fill) { primaryFill_ = fill; }
    void setSecondaryFill(AdFill fill) { secondaryFill_ = fill; }
    void setVideoSeconds(float seconds);
    const std::vector<Event>& events() const { return record_; }

private:
    enum class Slot { Empty, Loading, Loaded, Showing };

    void post(std::function<void()> call);
    void note(const char* network, const char* event, std::string detail = {});
    bool promoOpen() const;

    World& world_;
    Events events_;
    AdFill primaryFill_ = AdFill::Ready;
    AdFill secondaryFill_ = AdFill::Ready;
    float videoSeconds_ = 5;
    Slot slot_ = Slot::Empty;
    std::string adUnit_;
    std::vector<std::pair<long long, std::function<void()>>> due_;
    std::vector<Event> record_;
};

} // namespace platform
