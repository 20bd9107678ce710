#pragma once
// The primary ad network as the game sees it: one rewarded-video slot that is
// loaded with a request for an ad unit, then shown. Providers are owned by the
// app (or a test) and reached through platform::services().rewardVideo; a
// world without one has no ads (nothing ever loads).
//
// Events run on the main thread in a later frame than the call that caused
// them, never inside it. Setting new events replaces the old ones; a provider
// that is destroyed first drops them. Order for one video: loaded (or
// failedToLoad) after load(); opening, started after show(); rewarded only when
// the video was watched to the end; closed last; the slot is empty again after
// closed.

#include <functional>
#include <string>

namespace platform {

// The default request; the desktop's provider has no targeting to carry.
struct AdRequest {};

class RewardVideo {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;
        std::function<void()> started;
        std::function<void(const std::string& type, double amount)> rewarded;
        std::function<void()> closed;
        std::function<void()> leftApplication;
    };

    virtual ~RewardVideo() = default;

    virtual void initialize(const std::string& publisherId) = 0;
    virtual void setEvents(Events events) = 0;
    virtual void load(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool isLoaded() const = 0;
    // Shows the loaded video; with none loaded, does nothing.
    virtual void show() = 0;
};

} // namespace platform
