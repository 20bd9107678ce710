#pragma once
// The desktop's game-services platform: a local profile in the data folder
// (gameservices.json, written like the settings store) that remembers the
// sign-in, the best value posted to each leaderboard and the progress of each
// achievement (with the day each best was posted), and in-game screens that
// list every leaderboard and achievement of the game's catalogue.
//
// A subsystem of its world: answers to the requests of one frame are given in
// the input phase of a later frame (never inside the request). Signing in
// succeeds unless a test says otherwise; reports made while signed out fail.
// A screen is a canvas of its own over everything, closed by a press on it.

#include "platform/scene/Subsystem.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/store/Store.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform {

class World;

class LocalGameServices : public GameServices, public Subsystem {
public:
    // An empty folder keeps the profile in memory only.
    LocalGameServices(World& world, const std::filesystem::path& dataDir);

    // The game's leaderboards and achievements, in the order the screens list
    // them: {"leaderboards": [ids], "achievements": [ids]}. A missing or bad
    // file is logged; the screens then list what was posted.
    void loadCatalogue(const std::filesystem::path& file);

    void setDebugLog(bool enabled) override { debugLog_ = enabled; }
    void activate() override { active_ = true; }
    bool isSignedIn() const override;
    void signIn(Done done) override;
    void reportScore(std::int64_t value, const std::string& leaderboard, Done done) override;
    void reportProgress(const std::string& achievement, double progress, Done done) override;
    void showLeaderboards() override;
    void showAchievements() override;

    void sampleInput() override;

    // For tests and the state dump.
    void setSignInSucceeds(bool succeeds) { signInSucceeds_ = succeeds; }
    std::map<std::string, int> leaderboards() const { return entries(leaderboardPrefix); }
    std::map<std::string, int> achievements() const { return entries(achievementPrefix); }
    bool debugLog() const { return debugLog_; }
    bool active() const { return active_; }

    static constexpr const char* screenName = "GameServicesScreen";

private:
    static constexpr const char* leaderboardPrefix = "leaderboard:";
    static constexpr const char* achievementPrefix = "achievement:";
    static constexpr const char* postedPrefix = "posted:";

    struct Answer {
        long long askedInFrame;
        Done done;
        bool succeeded;
    };

    void answer(Done done, bool succeeded);
    // Whether value is a new best, which is then kept.
    bool keepBest(const std::string& key, int value);
    std::map<std::string, int> entries(const std::string& prefix) const;

    World& world_;
    Store profile_;
    bool persistent_;
    bool debugLog_ = false;
    bool active_ = false;
    bool signInSucceeds_ = true;
    std::vector<Answer> answers_;
    std::vector<std::string> leaderboardIds_;
    std::vector<std::string> achievementIds_;
};

} // namespace platform
