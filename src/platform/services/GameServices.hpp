#pragma once
// The game-services platform as the game sees it: sign-in, leaderboards and
// achievements, and the platform's own screens for both. Providers are owned
// by the app (or a test) and reached through platform::services().gameServices;
// a world without one has no platform (nobody is signed in, reports go nowhere).
//
// Callbacks run on the main thread in a later frame than the request, never
// inside the call; a provider that is destroyed first drops them.

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class GameServices {
public:
    using Done = std::function<void(bool succeeded)>;

    virtual ~GameServices() = default;

    virtual void setDebugLog(bool enabled) = 0;
    // Makes this the platform the game's social calls go to.
    virtual void activate() = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signIn(Done done) = 0;
    virtual void reportScore(std::int64_t value, const std::string& leaderboard, Done done) = 0;
    // progress in percent; 100 unlocks.
    virtual void reportProgress(const std::string& achievement, double progress, Done done) = 0;
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;
};

} // namespace platform
