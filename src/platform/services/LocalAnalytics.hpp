#pragma once
// The desktop analytics provider: appends one JSON line per event to
// `<dataDir>/analytics.jsonl` and keeps every event of this run in memory for
// state dumps. A line looks like
//   {"event":"select_content","params":{"appOnCount":3,"totalPlay":7}}
// with the parameters in the order they were given.

#include "platform/services/Analytics.hpp"

#include <filesystem>
#include <vector>

namespace platform {

class LocalAnalytics : public Analytics {
public:
    // An empty folder keeps events in memory only (tests, tools). Does not touch the disk.
    explicit LocalAnalytics(std::filesystem::path dataDir);

    // Records the event in memory, then appends its line to the file; a file that
    // cannot be written costs only the file copy, with a log line naming it.
    void logEvent(std::string name, AnalyticsParams params) override;

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    // Empty when the events stay in memory.
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::vector<AnalyticsEvent> events_;
};

} // namespace platform
