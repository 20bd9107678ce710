#pragma once
// How the desktop's local service providers behave, from the optional file
// services.json in the data folder (no command line: a player or a test puts
// it there):
//   {"remoteConfig": "https://... | file:///... | PATH",
//    "rewardVideo": "ready" | "noVideo" | "failLoad",
//    "adPlacements": "ready" | "noVideo" | "failLoad",
//    "videoSeconds": 5}
// Every entry is optional. With no file: no remote address (the defaults
// apply), ads ready, 5-second videos. A file that cannot be read or has a bad
// entry is logged naming the file and the entry, and that entry keeps its default.

#include "platform/services/LocalAds.hpp"

#include <filesystem>
#include <string>

namespace platform {

struct ServicesConfig {
    static constexpr const char* fileName = "services.json";

    std::string remoteConfig;
    AdFill rewardVideo = AdFill::Ready;
    AdFill adPlacements = AdFill::Ready;
    float videoSeconds = 5;

    static ServicesConfig load(const std::filesystem::path& dataDir);
};

} // namespace platform
