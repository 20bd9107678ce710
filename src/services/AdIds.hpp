#pragma once
// The ad accounts' identifiers (settings of the game, not of the engine).

namespace ad_ids {

inline constexpr const char* publisherId = "pub-veskelin-desktop";
inline constexpr const char* rewardedAdUnitId = "veskelin-rewarded-1";
inline constexpr const char* secondaryGameId = "veskelin-placements-1";

} // namespace ad_ids
