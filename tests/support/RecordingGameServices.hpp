#pragma once
// A game-services platform for tests: signed in from the start, it keeps the
// leaderboards and achievements posted to it, in order, and answers at once.

#include "platform/services/GameServices.hpp"

#include <string>
#include <vector>

namespace testing_support {

class RecordingGameServices : public platform::GameServices {
public:
    void setDebugLog(bool) override {}
    void activate() override {}
    bool isSignedIn() const override { return true; }
    void signIn(Done done) override
    {
        if (done) done(true);
    }
    void reportScore(std::int64_t, const std::string& leaderboard, Done done) override
    {
        leaderboards.push_back(leaderboard);
        if (done) done(true);
    }
    void reportProgress(const std::string& achievement, double, Done done) override
    {
        achievements.push_back(achievement);
        if (done) done(true);
    }
    void showLeaderboards() override {}
    void showAchievements() override {}

    std::vector<std::string> leaderboards;
    std::vector<std::string> achievements;
};

} // namespace testing_support
