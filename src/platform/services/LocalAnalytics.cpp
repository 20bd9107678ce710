/*
 * Keeps each event in memory first and then, if a folder was given, appends it to the file as one
 * line of JSON.
 */
#include "platform/services/LocalAnalytics.hpp"

#include "platform/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {

LocalAnalytics::LocalAnalytics(std::filesystem::path dataDir)
    : file_(dataDir.empty() ? std::filesystem::path{} : dataDir / "analytics.jsonl")
{
}

void LocalAnalytics::logEvent(std::string name, AnalyticsParams params)
{
    events_.push_back({std::move(name), std::move(params)});
    if (file_.empty()) return;

    const AnalyticsEvent& event = events_.back();
    nlohmann::ordered_json line;
    line["event"] = event.name;
    line["params"] = nlohmann::ordered_json::object();
    // A repeated key is written once, with its last value, while the copy in memory keeps both.
    for (const auto& [key, value] : event.params) line["params"][key] = value;

    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    out.flush();
    // One test after the flush covers a failed open, write or flush.
    if (!out) logWarning("analytics: cannot append to " + file_.string() + "; the event \"" + event.name + "\" is kept in memory only");
}

} // namespace platform
