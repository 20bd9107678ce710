#pragma once
// The in-game screens of the local game-services platform: a panel over a
// full-screen shade with a heading, one row per leaderboard entry or
// achievement, and a close button. Texts come from the game's text tables
// ("^gs_<id>" for the title of a leaderboard or achievement, "^gs_..." for
// the screen's own words) in the current language; without a Localization the
// ids and English words show. A press on the shade or the close button closes
// the screen.

#include <string>
#include <vector>

namespace platform {

class World;

struct LeaderboardEntry {
    std::string id;
    int best = -1;     // -1: nothing posted yet
    std::string date;  // when the best was posted, YYYY-MM-DD
};

struct AchievementState {
    std::string id;
    int progress = 0;  // percent; 100 is unlocked
};

void showLeaderboardScreen(World& world, const std::string& name, const std::vector<LeaderboardEntry>& boards);
void showAchievementScreen(World& world, const std::string& name, const std::vector<AchievementState>& achievements);

} // namespace platform
