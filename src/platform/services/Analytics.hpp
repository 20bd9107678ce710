#pragma once
// The analytics service as the game sees it: named events with integer
// parameters. Providers are owned by the app (or a test) and reached through
// platform::services().analytics; a world without one drops events.

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Parameters in the order the caller gives them; the order is kept on the wire.
using AnalyticsParams = std::vector<std::pair<std::string, int>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;
};

class Analytics {
public:
    // The service's own predefined name for a select-content event.
    static constexpr const char* selectContent = "select_content";

    virtual ~Analytics() = default;
    // Main thread only. Never throws; a provider that cannot record an event logs why.
    virtual void logEvent(std::string name, AnalyticsParams params) = 0;
};

} // namespace platform
