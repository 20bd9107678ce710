#pragma once
// A panel of promotion icons: each time it is shown, one icon of each group
// is drawn at random and shown. The vote icon "voteMe" gives way to another
// icon of its group once the player has voted and played more than
// voteRunsPlayed runs. The other icons of a group are hidden first, so a
// panel shown again never shows two icons of a group over each other.
//
// Hooks:
//   onCreate  iconss = {icons, icons_reward}
//   onEnable  for each non-empty group of iconss: hide its icons, draw one (each equally
//             likely) into oo and show it; a drawn "voteMe" whose vote is spent
//             (isvote = 1 and more than voteRunsPlayed runs) is replaced by an
//             icon drawn among the group's others, or by none when it has none

#include "platform/Engine.hpp"

#include <vector>

class iconShuffle : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    using Group = std::vector<platform::Ref<platform::SceneObject>>;

    static constexpr int voteRunsPlayed = 20;

    VESKELIN_FIELDS(iconShuffle)
    VESKELIN_FIELD(Group, icons)
    VESKELIN_FIELD(Group, icons_reward)
    VESKELIN_FIELD(std::vector<Group>, iconss)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, oo)  // the icon drawn last

    void onCreate() override;
    void onEnable() override;

private:
    bool voteSpent() const;
    platform::SceneObject* draw(const Group& group);
};
