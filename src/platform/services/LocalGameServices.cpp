#include "platform/services/LocalGameServices.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/services/ServicesScreen.hpp"
#include "platform/ui/OverlayScreen.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int screenOrder = 1000;  // over every canvas of the game
constexpr float rowHeight = 40;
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
    if (accepted) keepBest(leaderboardPrefix + leaderboard, static_cast<int>(std::clamp<std::int64_t>(value, 0, INT32_MAX)));
    answer(std::move(done), accepted);
}

void LocalGameServices::reportProgress(const std::string& achievement, double progress, Done done)
{
    const bool accepted = isSignedIn();
    if (accepted) keepBest(achievementPrefix + achievement, static_cast<int>(std::lround(std::clamp(progress, 0.0, 100.0))));
    answer(std::move(done), accepted);
}

void LocalGameServices::keepBest(const std::string& key, int value)
{
    if (profile_.getInt(key, -1) >= value) return;
    profile_.setInt(key, value);
    if (persistent_) profile_.flush();
}

void LocalGameServices::answer(Done done, bool succeeded)
{
    if (done) answers_.push_back({static_cast<long long>(world_.time().frameCount()), std::move(done), succeeded});
}

void LocalGameServices::sampleInput()
{
    const auto now = static_cast<long long>(world_.time().frameCount());
    std::vector<Answer> due;
    std::erase_if(answers_, [&](Answer& a) {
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
        if (key.rfind(prefix, 0) == 0) out[key.substr(prefix.size())] = profile_.getInt(key);
    }
    return out;
}

void LocalGameServices::showLeaderboards() { showScreen("Leaderboards", leaderboards(), ""); }

void LocalGameServices::showAchievements() { showScreen("Achievements", achievements(), "%"); }

void LocalGameServices::showScreen(const std::string& title, const std::map<std::string, int>& rows, const std::string& unit)
{
    if (SceneObject* open = world_.find(screenName)) world_.destroy(*open);
    const OverlayScreen screen = openOverlay(world_, screenName, screenOrder, {0.06f, 0.07f, 0.12f, 0.88f});
    screen.shade.add<ServicesScreen>();

    auto line = [&](const std::string& text, float y, int size, Color color) {
        overlayLabel(overlayElement(world_, screen.root, "row", {0.5f, 1}, {0, y}, {900, rowHeight}), text, size, color);
    };
    const Color plain{0.96f, 0.96f, 0.96f, 1};
    line(title, -80, 44, {1, 0.9f, 0.38f, 1});
    float y = -150;
    if (rows.empty()) line("Nothing posted yet", y, 28, plain);
    for (const auto& [id, value] : rows) {
        line(id + "   " + std::to_string(value) + unit, y, 28, plain);
        y -= rowHeight;
    }
    line("Press anywhere to close", -680, 22, {0.75f, 0.78f, 0.85f, 1});
}

} // namespace platform
