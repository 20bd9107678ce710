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

    platform::Ref<Score> points;
    platform::Ref<platform::SceneObject> scoreLabel;
    platform::Ref<platform::SceneObject> waveLabel;

    void update() override;
};
