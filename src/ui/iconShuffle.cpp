#include "ui/iconShuffle.hpp"

#include "core/eventCon.hpp"
#include "ui/Lifetime.hpp"
#include "ui/RateMe.hpp"
#include "ui/buttonUrl.hpp"

using namespace platform;

const ClassInfo& iconShuffle::info()
{
    static const ClassInfo info = ClassBuilder<iconShuffle>("iconShuffle")
                                      .fields()
                                      .build();
    return info;
}

void iconShuffle::onCreate() { iconss = {icons, icons_reward}; }

void iconShuffle::onEnable()
{
    for (const Group& group : iconss) {
        if (group.empty()) continue;
        // One icon of a group at a time: the one drawn when last opened goes.
        for (const auto& icon : group) {
            if (SceneObject* shown = icon.get()) shown->setActive(false);
        }
        lifetime::show(draw(group));
    }
}

bool iconShuffle::voteSpent() const
{
    const eventCon* state = eventCon::instance();
    return state && state->playTotalCount > voteRunsPlayed && world().store().getInt(rate_me::votedKey) == 1;
}

// One icon of the group, each equally likely; a spent vote icon is drawn again
// among the others. A group of nothing but the vote icon then shows nothing.
SceneObject* iconShuffle::draw(const Group& group)
{
    const auto pick = [this](const Group& from) {
        return from[static_cast<std::size_t>(world().random().range(0, static_cast<int>(from.size())))];
    };
    oo = pick(group);
    if (oo && oo->name() == buttonUrl::voteName && voteSpent()) {
        Group others;
        for (const auto& icon : group) {
            if (icon && icon->name() != buttonUrl::voteName) others.push_back(icon);
        }
        oo = others.empty() ? Ref<SceneObject>{} : pick(others);
    }
    return oo.get();
}
