#pragma once
// A world with a headless audio system, the game state, and sound clips made
// of a few quiet samples: what the music and sound settings act on.

#include "core/eventCon.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/Pcm.hpp"
#include "platform/audio/SoundClip.hpp"
#include "support/TestWorld.hpp"

#include <memory>
#include <string>

namespace ui_test {

class SoundTest : public testing_support::WorldTest {
protected:
    platform::AudioSystem audio{world, {.headless = true}};
    eventCon& state = world.createObject("gameState").add<eventCon>();

    // A clip of `seconds` of quiet samples, known to the audio engine.
    platform::Asset<platform::SoundClip> clip(const std::string& name, float seconds = 0.2f)
    {
        platform::Pcm pcm;
        pcm.samples.assign(platform::Pcm::framesFor(seconds), 0.1f);
        auto made = std::make_shared<platform::SoundClip>();
        made->name = name;
        made->seconds = pcm.seconds();
        made->clip = audio.engine().addClip(name, std::move(pcm));
        return {name, made};
    }

    // A mixer parameter in decibels.
    float level(const char* parameter)
    {
        float decibels = 1;
        EXPECT_TRUE(audio.mixer().getFloat(parameter, decibels)) << parameter;
        return decibels;
    }
};

} // namespace ui_test
