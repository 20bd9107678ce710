/*
 * Carries two volume levels between sliders, mixer and game state. Both slider operations go
 * through setLevel, which is told the mixer parameter, the first-call flag and the state member to
 * use, so sound and music follow the same steps. Enabling the panel goes the other way, from the
 * kept levels to the sliders.
 */
#include "ui/audioSlider.hpp"

#include "core/eventCon.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/ui/Slider.hpp"

using namespace platform;

const ClassInfo& audioSlider::info()
{
    static const ClassInfo info = ClassBuilder<audioSlider>("audioSlider")
                                      .field("starts", &audioSlider::starts)
                                      .field("startm", &audioSlider::startm)
                                      .operation("soundVol", &audioSlider::soundVol)
                                      .operation("musicVol", &audioSlider::musicVol)
                                      .operation("Star", &audioSlider::Star)
                                      .build();
    return info;
}

Mixer* audioSlider::masterMixer() const
{
    AudioSystem* audio = AudioSystem::of(world());
    return audio ? &audio->mixer() : nullptr;
}

void audioSlider::soundVol(float soundlevel) { setLevel("soundVol", soundlevel, starts, &eventCon::soundvol); }

void audioSlider::musicVol(float soundlevel) { setLevel("musicVol", soundlevel, startm, &eventCon::musicvol); }

void audioSlider::Star()
{
    starts = true;
    startm = true;
    // With the flags just raised, the zeros are ignored in favour of the kept levels; only without
    // a game state is 0 dB applied.
    soundVol(0);
    musicVol(0);
}

float audioSlider::mixerLevel(float level) { return level < lowestLevel ? Mixer::kSilentDecibels : level; }

void audioSlider::onEnable()
{
    const eventCon* state = eventCon::instance();
    if (!state) return;
    auto box = object().find("box", expect(*this));
    if (!box) return;
    const std::pair<const char*, float> sliders[] = {{"soundSlider", state->soundvol}, {"musicSlider", state->musicvol}};
    for (const auto& [name, level] : sliders) {
        if (auto slider = box->find<Slider>(name, expect(*this))) slider->setValue(level);
    }
}

void audioSlider::setLevel(const char* parameter, float soundlevel, bool& first, float eventCon::*kept)
{
    eventCon* state = eventCon::instance();
    // The kept level is mapped as well, so one below the limit also ends up silent.
    float level = mixerLevel(first && state ? state->*kept : soundlevel);
    if (Mixer* mixer = masterMixer()) mixer->setFloat(parameter, level);
    // Keeps the mapped level, not the slider's: a slider at -30 leaves -80 here.
    if (state) state->*kept = level;
    // Cleared even without a game state, so the next call takes its argument.
    first = false;
}
