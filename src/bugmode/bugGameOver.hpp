#pragma once
// The bug battle's game-over panel (the template bugPlayerHealth places): the
// battle's points and the best of all battles, kept in the store as "bugBest"
// and raised when beaten. Its buttons try again or go back to the title.
//
// Hooks:
//   onStart  reads the points of the scene's "Score", keeps the best, fills the labels

#include "platform/Engine.hpp"

class bugGameOver : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr const char* bestKey = "bugBest";

    VESKELIN_FIELDS(bugGameOver)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, scoreLabel)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, bestLabel)
    VESKELIN_FIELD(int, points, 0)
    VESKELIN_FIELD(int, best, 0)

    void onStart() override;
};
