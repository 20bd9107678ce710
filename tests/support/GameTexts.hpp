#pragma once
// The game's text tables (assets/texts) as the world's language service, in
// English unless a test picks another language.

#include "platform/scene/World.hpp"
#include "platform/ui/Localization.hpp"

namespace testing_support {

class GameTexts {
    platform::World& world_;

public:
    explicit GameTexts(platform::World& world) : world_(world), localization(world)
    {
        world_.addSubsystem(localization);
        localization.load(VESKELIN_SOURCE_ASSETS "/texts");
    }
    ~GameTexts() { world_.removeSubsystem(localization); }
    GameTexts(const GameTexts&) = delete;
    GameTexts& operator=(const GameTexts&) = delete;

    platform::Localization localization;
};

} // namespace testing_support
