#include "bugmode/bugWaveSpawner.hpp"

#include "core/eventCon.hpp"

#include <algorithm>
#include <utility>

using namespace platform;

namespace {
int currentWave()
{
    const eventCon* state = eventCon::instance();
    return state ? state->wavei : 0;
}
} // namespace

const ClassInfo& bugWaveSpawner::info()
{
    static const ClassInfo info = ClassBuilder<bugWaveSpawner>("bugWaveSpawner")
                                      .fields()
                                      .sequence("waves", &bugWaveSpawner::waves)
                                      .build();
    return info;
}

void bugWaveSpawner::onStart()
{
    startSequence(waves(), "waves");
}

bool bugWaveSpawner::cleared() const
{
    return !placing_ && std::none_of(placed_.begin(), placed_.end(), [](const Ref<SceneObject>& one) {
        const SceneObject* object = one.get();
        return object && !object->destroying();
    });
}

Sequence bugWaveSpawner::waves()
{
    // Without the game state there is no wave to count: one round only.
    for (;;) {
        const int wave = currentWave();
        co_await startSequence(placeRound());
        while (!cleared()) co_await nextFrame();
        eventCon* state = eventCon::instance();
        if (!state) co_return;
        const auto spawners = world().findAll<bugWaveSpawner>();
        // The last spawner to clear ends the wave for all of them.
        if (state->wavei == wave && std::all_of(spawners.begin(), spawners.end(), [](const bugWaveSpawner* s) { return s->cleared(); })) {
            ++state->wavei;
        }
        while (currentWave() == wave) co_await nextFrame();
    }
}

Sequence bugWaveSpawner::placeRound()
{
    placing_ = true;
    placed_.clear();
    // The bugs and the boss on one timeline, each at its own time from the round's start.
    std::vector<std::pair<float, int>> schedule;  // (time, bug index or -1 for the boss)
    if (!bugs.empty()) {
        for (int n = 0; n < count; ++n) schedule.emplace_back(interval * static_cast<float>(n + 1), n);
    }
    if (boss) schedule.emplace_back(bossDelay, -1);
    std::stable_sort(schedule.begin(), schedule.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    float now = 0;
    for (const auto& [at, which] : schedule) {
        if (at > now) co_await waitGame(at - now);
        now = std::max(now, at);
        if (which < 0) {
            if (const SceneObject* original = boss.get()) place(*original, bossAt);
        } else if (const SceneObject* bug = bugs[static_cast<std::size_t>(which) % bugs.size()].get()) {
            place(*bug, object().position());
        }
    }
    placing_ = false;
}

void bugWaveSpawner::place(const SceneObject& original, Vec3 at)
{
    placed_.push_back(world().instantiate(original, {at, original.rotation()}).ref());
}
