#pragma once
// The bug battle's score and wave counter on its menu canvas: every frame the
// points of the battle's Score and the wave (eventCon.wavei + 1), each after
// its word in the current language ("^bug_score", "^bug_wave").
//
// Hooks:
//   update  writes both labels

#include "platform/Engine.hpp"

class Score;

class bugBattleHud : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(bugBattleHud)
    VESKELIN_FIELD(platform::Ref<Score>, points)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, scoreLabel)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, waveLabel)

    void update() override;
};
