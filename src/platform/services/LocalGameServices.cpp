/*
 * Acts as the game-services platform on top of a key-value profile, which is saved to a file only
 * when a data folder is given. Sign-in, best scores, their dates and achievement progress share
 * that profile under separate keys and prefixes. Reports count only while signed in, and answers
 * are queued for sampleInput to deliver in a later frame. The show functions merge the catalogue's
 * ids with the stored values and pass plain lists to the screen code.
 */
#include "platform/services/LocalGameServices.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/services/GameServicesScreens.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

namespace platform {

namespace {
std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}
} // namespace

LocalGameServices::LocalGameServices(World& world, const std::filesystem::path& dataDir)
    : world_(world), profile_(dataDir.empty() ? std::filesystem::path{} : dataDir / "gameservices.json"),
      persistent_(!dataDir.empty())
{
    if (persistent_) profile_.load();
}

bool LocalGameServices::isSignedIn() const { return profile_.getInt("signedIn") == 1; }

void LocalGameServices::signIn(Done done)
{
    // A failed sign-in leaves the profile alone, so an earlier successful one stays in force.
    if (signInSucceeds_) {
        profile_.setInt("signedIn", 1);
        if (persistent_) profile_.flush();
    }
    if (debugLog_) logLine(std::string("game services: sign-in ") + (signInSucceeds_ ? "succeeded" : "failed"));
    answer(std::move(done), signInSucceeds_);
}

void LocalGameServices::reportScore(std::int64_t value, const std::string& leaderboard, Done done)
{
    const bool accepted = isSignedIn();
    // Clamping makes the narrowing to int lossless: -5 becomes 0 and 3000000000 becomes
    // 2147483647. accepted says that the report was taken, not that it was a new best.
    if (accepted && keepBest(leaderboardPrefix + leaderboard, static_cast<int>(std::clamp<std::int64_t>(value, 0, INT32_MAX)))) {
        profile_.setString(postedPrefix + leaderboard, today());
        // keepBest flushed before the date was set, so the date needs a flush of its own.
        if (persistent_) profile_.flush();
    }
    answer(std::move(done), accepted);
}

void LocalGameServices::reportProgress(const std::string& achievement, double progress, Done done)
{
    const bool accepted = isSignedIn();
    // Kept in whole percent, so 41.6 becomes 42; a lower report later does not take progress back.
    if (accepted) keepBest(achievementPrefix + achievement, static_cast<int>(std::lround(std::clamp(progress, 0.0, 100.0))));
    answer(std::move(done), accepted);
}

bool LocalGameServices::keepBest(const std::string& key, int value)
{
    // A missing key counts as -1, so a first value of 0 is still stored. An equal value changes
    // nothing, which leaves a best score with the date it was first reached.
    if (profile_.getInt(key, -1) >= value) return false;
    profile_.setInt(key, value);
    if (persistent_) profile_.flush();
    return true;
}

void LocalGameServices::answer(Done done, bool succeeded)
{
    // Requests without a callback are not queued, so sampleInput can call done unchecked.
    if (done) answers_.push_back({static_cast<long long>(world_.time().frameCount()), std::move(done), succeeded});
}

void LocalGameServices::sampleInput()
{
    const auto now = static_cast<long long>(world_.time().frameCount());
    std::vector<Answer> due;
    std::erase_if(answers_, [&](Answer& a) {
        // The due answers are moved out first, so that a callback can add to answers_ without
        // disturbing the loop.
        if (a.askedInFrame >= now) return false;
        due.push_back(std::move(a));
        return true;
    });
    // A callback may ask again; its answer waits for a later frame.
    for (Answer& a : due) a.done(a.succeeded);
}

std::map<std::string, int> LocalGameServices::entries(const std::string& prefix) const
{
    std::map<std::string, int> out;
    for (const auto& [key, value] : profile_.entries()) {
        // rfind from position 0 matches only at the start of the key; the prefix is then cut off
        // to leave the bare id.
        if (key.rfind(prefix, 0) == 0) out[key.substr(prefix.size())] = profile_.getInt(key);
    }
    return out;
}

void LocalGameServices::loadCatalogue(const std::filesystem::path& file)
{
    std::ifstream in(file);
    // With exceptions off, a missing or malformed file gives a value that is not an object, and
    // both lists come out empty.
    const nlohmann::json catalogue = nlohmann::json::parse(in, nullptr, false);
    auto ids = [&](const char* list) {
        std::vector<std::string> out;
        const auto found = catalogue.is_object() ? catalogue.find(list) : catalogue.end();
        if (found == catalogue.end() || !found->is_array()) return out;
        for (const auto& id : *found) {
            if (id.is_string()) out.push_back(id.get<std::string>());
        }
        return out;
    };
    leaderboardIds_ = ids("leaderboards");
    achievementIds_ = ids("achievements");
    if (leaderboardIds_.empty() && achievementIds_.empty()) {
        logLine("game services: no leaderboards or achievements listed in " + file.string());
    }
}

namespace {
// The catalogue's ids in order, then any other posted id.
std::vector<std::string> listed(const std::vector<std::string>& catalogue, const std::map<std::string, int>& posted)
{
    std::vector<std::string> out = catalogue;
    // posted is sorted by id, so a catalogue of b, a with a and c posted gives b, a, c.
    for (const auto& [id, value] : posted) {
        if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    }
    return out;
}

} // namespace

void LocalGameServices::showLeaderboards()
{
    const std::map<std::string, int> posted = leaderboards();
    std::vector<LeaderboardEntry> boards;
    for (const std::string& id : listed(leaderboardIds_, posted)) {
        const auto found = posted.find(id);
        // -1 tells the screen that nothing was posted, since 0 would show as a score.
        boards.push_back({id, found != posted.end() ? found->second : -1, profile_.getString(postedPrefix + id)});
    }
    showLeaderboardScreen(world_, screenName, boards);
}

void LocalGameServices::showAchievements()
{
    const std::map<std::string, int> progress = achievements();
    std::vector<AchievementState> states;
    for (const std::string& id : listed(achievementIds_, progress)) {
        const auto found = progress.find(id);
        // A missing entry is 0 here, which the screen shows as locked.
        states.push_back({id, found != progress.end() ? found->second : 0});
    }
    // Both screens use the same name, so opening one replaces the other.
    showAchievementScreen(world_, screenName, states);
}

} // namespace platform
