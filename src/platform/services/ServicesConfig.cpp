/*
 * Builds the service settings from an optional JSON file, starting from the defaults and replacing
 * only the entries that pass their check. A missing file gives the defaults silently; a bad file
 * or entry adds a warning, and the caller still gets a usable configuration.
 */
#include "platform/services/ServicesConfig.hpp"

#include "platform/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {

namespace {
void readFill(const nlohmann::json& document, const char* key, AdFill& fill, const std::string& file)
{
    if (!document.contains(key)) return;
    const nlohmann::json& value = document[key];
    // A non-string becomes empty text, which matches no name and so ends in the same warning.
    const std::string name = value.is_string() ? value.get<std::string>() : std::string();
    if (name == "ready") fill = AdFill::Ready;
    else if (name == "noVideo") fill = AdFill::NoVideo;
    else if (name == "failLoad") fill = AdFill::FailLoad;
    else logWarning(file + ": \"" + key + "\" must be \"ready\", \"noVideo\" or \"failLoad\"; ads stay ready");
}
} // namespace

ServicesConfig ServicesConfig::load(const std::filesystem::path& dataDir)
{
    ServicesConfig config;
    const std::filesystem::path path = dataDir / fileName;
    if (dataDir.empty() || !std::filesystem::exists(path)) return config;
    const std::string file = path.string();
    std::ifstream in(path);
    // With exceptions off, bad JSON gives a discarded value; a file that cannot be opened reads as
    // empty input and ends the same way.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        logWarning(file + " is not a JSON object; the services keep their defaults");
        return config;
    }
    if (document.contains("remoteConfig")) {
        if (document["remoteConfig"].is_string()) config.remoteConfig = document["remoteConfig"].get<std::string>();
        else logWarning(file + ": \"remoteConfig\" must be an address text; no remote configuration is fetched");
    }
    readFill(document, "rewardVideo", config.rewardVideo, file);
    readFill(document, "adPlacements", config.adPlacements, file);
    if (document.contains("videoSeconds")) {
        const nlohmann::json& seconds = document["videoSeconds"];
        // Tested after conversion to float: 1e-60 becomes 0 and is refused.
        if (seconds.is_number() && seconds.get<float>() > 0) config.videoSeconds = seconds.get<float>();
        else logWarning(file + ": \"videoSeconds\" must be a number above 0; videos last 5 seconds");
    }
    return config;
}

} // namespace platform
