#pragma once
// The secondary ad network as the game sees it: videos by placement name.
// Reached through platform::services().adPlacements; a world without one has
// no placement ready. The result callback runs on the main thread in a later
// frame than show(), once the video has ended.

#include <functional>
#include <string>

namespace platform {

enum class ShowResult { Failed, Skipped, Finished };

class AdPlacements {
public:
    using Done = std::function<void(ShowResult)>;

    virtual ~AdPlacements() = default;

    virtual bool isReady(const std::string& placement) const = 0;
    // Shows a ready placement; done (may be empty) hears how it ended.
    virtual void show(const std::string& placement, Done done = {}) = 0;
};

} // namespace platform
