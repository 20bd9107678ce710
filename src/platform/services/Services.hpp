#pragma once
// The outside services a world's game code may call. Pointers, not owners: the
// app (or a test) creates the providers, sets them here and keeps them alive
// for as long as the world runs. A null provider means calls to that service do
// nothing, as when the service is unavailable on the device.

namespace platform {

class AddressOpener;
class AdPlacements;
class Analytics;
class GameServices;
class RemoteConfig;
class RewardVideo;
class Sharing;

struct Services {
    Analytics* analytics = nullptr;
    GameServices* gameServices = nullptr;
    AddressOpener* addressOpener = nullptr;
    RewardVideo* rewardVideo = nullptr;
    AdPlacements* adPlacements = nullptr;
    RemoteConfig* remoteConfig = nullptr;
    Sharing* sharing = nullptr;
};

// The current world's services; shorthand for world().services().
Services& services();

} // namespace platform
