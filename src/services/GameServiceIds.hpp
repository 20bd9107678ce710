#pragma once
// The game-services account's identifiers of the two leaderboards and the ten
// achievements, under the names the game reports them by.

namespace tamrel::veskelin {

inline constexpr const char* leaderboard_runners_high = "runners_high";
inline constexpr const char* leaderboard_long_runner = "long_runner";

inline constexpr const char* achievement_baby_runner = "baby_runner";
inline constexpr const char* achievement_teen_runner = "teen_runner";
inline constexpr const char* achievement_happy_runner = "happy_runner";
inline constexpr const char* achievement_serious_runner = "serious_runner";
inline constexpr const char* achievement_raising_runner = "raising_runner";
inline constexpr const char* achievement_5stars_in_3stages = "5stars_in_3stages";
inline constexpr const char* achievement_5stars_in_5stages = "5stars_in_5stages";
inline constexpr const char* achievement_5stars_in_7stages = "5stars_in_7stages";
inline constexpr const char* achievement_5stars_in_10stages = "5stars_in_10stages";
inline constexpr const char* achievement_5stars_in_12stages = "5stars_in_12stages";

} // namespace tamrel::veskelin
