/*
 * Serves both ad networks with one promo screen and one queue of delayed calls. Requests put their
 * outcome in due_ through post, and sampleInput runs it in a later frame, where it is recorded and
 * passed to the subscriber or the done callback. The primary slot must reach Loaded before its
 * show does anything, and it is Empty again once the video has closed. The secondary network has
 * no load step, but an open promo screen blocks both.
 */
#include "platform/services/LocalAds.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/services/PromoVideo.hpp"

#include <cassert>

namespace platform {

namespace {
constexpr const char* primary = "primary";
constexpr const char* secondary = "secondary";
} // namespace

LocalAds::LocalAds(World& world) : world_(world) {}

void LocalAds::setVideoSeconds(float seconds)
{
    assert(seconds > 0);
    videoSeconds_ = seconds;
}

void LocalAds::initialize(const std::string& publisherId) { note(primary, "initialized", publisherId); }

void LocalAds::post(std::function<void()> call)
{
    // The frame number is the one the call was asked in; sampleInput holds it back until the count
    // has moved past that.
    due_.emplace_back(static_cast<long long>(world_.time().frameCount()), std::move(call));
}

void LocalAds::note(const char* network, const char* event, std::string detail)
{
    record_.push_back({network, event, std::move(detail)});
}

// The events are read when they are delivered, so that a subscriber set
// between the cause and the delivery hears them.
void LocalAds::load(const AdRequest&, const std::string& adUnitId)
{
    // A video already held or playing is kept, and the request is dropped without an event.
    if (slot_ == Slot::Loaded || slot_ == Slot::Showing) return;
    adUnit_ = adUnitId;
    slot_ = Slot::Loading;
    note(primary, "load", adUnitId);
    post([this] {
        // The fill is read at delivery, so a setPrimaryFill made after load still decides the
        // outcome.
        if (primaryFill_ == AdFill::Ready) {
            // The slot changes before the event goes out, so a subscriber may call show from
            // inside loaded.
            slot_ = Slot::Loaded;
            note(primary, "loaded", adUnit_);
            if (events_.loaded) events_.loaded();
            return;
        }
        slot_ = Slot::Empty;
        const std::string message = primaryFill_ == AdFill::NoVideo ? "No fill" : "Network error";
        note(primary, "failedToLoad", message);
        if (events_.failedToLoad) events_.failedToLoad(message);
    });
}

void LocalAds::show()
{
    if (slot_ != Slot::Loaded || promoOpen()) return;
    slot_ = Slot::Showing;
    PromoVideo::open(world_, videoSeconds_,
                     {[this] {
                          post([this] {
                              note(primary, "rewarded", rewardType);
                              if (events_.rewarded) events_.rewarded(rewardType, rewardAmount);
                          });
                      },
                      [this](bool) {
                          post([this] {
                              // Freed before closed is heard, so the subscriber can load the next
                              // video from inside it.
                              slot_ = Slot::Empty;
                              note(primary, "closed");
                              if (events_.closed) events_.closed();
                          });
                      }});
    post([this] {
        note(primary, "opening");
        if (events_.opening) events_.opening();
        note(primary, "started");
        if (events_.started) events_.started();
    });
}

bool LocalAds::isReady(const std::string&) const { return secondaryFill_ != AdFill::NoVideo && !promoOpen(); }

void LocalAds::show(const std::string& placement, Done done)
{
    // done is not called for a placement that is not ready.
    if (!isReady(placement)) return;
    note(secondary, "show", placement);
    // This runs after show has returned, so placement and done are captured by value.
    auto finish = [this, placement, done](ShowResult result) {
        // Indexed by ShowResult, so the order must match the enum.
        static constexpr const char* names[] = {"Failed", "Skipped", "Finished"};
        note(secondary, names[static_cast<int>(result)], placement);
        if (done) done(result);
    };
    if (secondaryFill_ == AdFill::FailLoad) {
        post([finish] { finish(ShowResult::Failed); });
        return;
    }
    PromoVideo::open(world_, videoSeconds_,
                     {{}, [this, finish](bool watched) { post([finish, watched] { finish(watched ? ShowResult::Finished : ShowResult::Skipped); }); }});
}

bool LocalAds::promoOpen() const { return world_.find(PromoVideo::screenName) != nullptr; }

void LocalAds::sampleInput()
{
    const auto now = static_cast<long long>(world_.time().frameCount());
    std::vector<std::function<void()>> calls;
    std::erase_if(due_, [&](auto& entry) {
        // A call posted in frame 7 runs in frame 8 at the earliest. Due calls are moved out before
        // any of them runs, because one that posts would otherwise grow due_ during the walk.
        if (entry.first >= now) return false;
        calls.push_back(std::move(entry.second));
        return true;
    });
    // A call may post again; that one waits for a later frame.
    for (auto& call : calls) call();
}

} // namespace platform
