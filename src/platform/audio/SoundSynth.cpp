/*
 * Reads named sounds from JSON into parameter sets and renders them to mono samples on request.
 * load and parse both lead to fromDocument, which reads each sound and then its parts, passing
 * down a location text that grows at each level so that errors name the exact spot. Rendering
 * looks the sound up, sizes a silent buffer with frames and lets each part's Tone add itself into
 * it.
 */
#include "platform/audio/SoundSynth.hpp"

#include "platform/audio/AudioDataError.hpp"
#include "platform/audio/JsonFields.hpp"

#include <algorithm>

namespace platform {

SoundSynth SoundSynth::load(const std::string& path)
{
    return fromDocument(JsonFields::load(path), path);
}

SoundSynth SoundSynth::parse(std::string_view jsonText, const std::string& fileName)
{
    return fromDocument(JsonFields::parse(jsonText, fileName), fileName);
}

SoundSynth SoundSynth::fromDocument(const nlohmann::json& document, const std::string& fileName)
{
    JsonFields top(document, fileName, {"sounds"});
    const nlohmann::json& sounds = top.at("sounds");
    if (!sounds.is_object()) top.fail("\"sounds\" must be an object of named sounds, got " + JsonFields::typeName(sounds));

    SoundSynth synth;
    synth.file_ = fileName;
    for (const auto& [name, value] : sounds.items()) {
        synth.sounds_.emplace(name, readSound(value, fileName + ": sound \"" + name + "\""));
    }
    return synth;
}

SoundSynth::Sound SoundSynth::readSound(const nlohmann::json& value, const std::string& where)
{
    JsonFields fields(value, where, {"volume", "parts"});
    Sound sound;
    sound.volume = fields.number("volume", {.min = 0, .max = 1}, 1);
    const nlohmann::json& parts = fields.at("parts");
    if (!parts.is_array() || parts.empty()) {
        fields.fail("\"parts\" must be a non-empty array of parts, got " + JsonFields::typeName(parts));
    }
    for (std::uint32_t i = 0; i < parts.size(); ++i) {
        sound.parts.push_back(readPart(parts[i], where + ", parts[" + std::to_string(i) + "]", i));
    }
    return sound;
}

// Part 0 keeps the tone's default noise seed and later parts shift it by their index, so
// reordering noise parts in a file changes how they sound.
SoundSynth::Part SoundSynth::readPart(const nlohmann::json& value, const std::string& where, std::uint32_t index)
{
    std::vector<std::string_view> allowed = Tone::timbreFields();
    allowed.insert(allowed.end(), {"freq", "freqEnd", "duration", "delay"});
    JsonFields fields(value, where, allowed);

    Part part;
    part.tone = Tone::readTimbre(fields);
    const NumberRange positive{.min = 0, .minOpen = true};
    part.tone.frequency = fields.number("freq", positive);
    // A missing freqEnd takes the value of freq, and with equal ends Tone skips the slide.
    part.tone.frequencyEnd = fields.number("freqEnd", positive, part.tone.frequency);
    part.tone.gate = fields.number("duration", positive);
    // Layered noise parts draw different noise, or they would only add up to a louder copy.
    part.tone.noiseSeed += index * 0x9E3779B9u;
    part.delay = fields.number("delay", {.min = 0}, 0);
    return part;
}

std::vector<std::string> SoundSynth::names() const
{
    std::vector<std::string> out;
    for (const auto& [name, sound] : sounds_) out.push_back(name);
    return out;
}

bool SoundSynth::contains(std::string_view name) const
{
    return sounds_.find(name) != sounds_.end();
}

const SoundSynth::Sound& SoundSynth::find(std::string_view name) const
{
    auto it = sounds_.find(name);
    if (it == sounds_.end()) throw AudioDataError(file_ + ": no sound named \"" + std::string(name) + "\"");
    return it->second;
}

std::size_t SoundSynth::frames(std::string_view name) const
{
    std::size_t frames = 0;
    for (const Part& part : find(name).parts) {
        // Delay and length are rounded separately because render and Tone::addTo round them that
        // way. Rounding the sum could leave the buffer short: 0.6 + 0.6 of a frame needs 1 + 1 = 2
        // frames, but 1.2 rounds to 1.
        frames = std::max(frames, Pcm::framesFor(part.delay) + Pcm::framesFor(part.tone.length()));
    }
    return frames;
}

Pcm SoundSynth::render(std::string_view name) const
{
    const Sound& sound = find(name);
    Pcm pcm;
    pcm.samples.assign(frames(name), 0.0f);
    for (const Part& part : sound.parts) {
        // Works on a copy, so the stored part keeps its own volume for the next render.
        Tone tone = part.tone;
        tone.volume *= sound.volume;
        tone.addTo(pcm.samples, Pcm::framesFor(part.delay));
    }
    return pcm;
}

} // namespace platform
