// The shipped sound and music files: every one loads, the game's names are all there, and each
// renders to a sensible length without clipping.

#include "platform/audio/AudioTestSignals.hpp"
#include "platform/audio/MusicSequencer.hpp"
#include "platform/audio/SoundSynth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using platform::MusicSequencer;
using platform::Pcm;
using platform::SoundSynth;

namespace {

namespace fs = std::filesystem;

// The effect names the game plays by.
const std::vector<std::string> kEffects = {
    "step", "owo", "end", "pangs", "pangmus", "getItem", "getItem2", "heart", "boing", "druk", "aeft", "bt1",
    "bt2", "bt3", "bt4", "bt5", "bts", "pop", "bing", "flip", "act", "pistalTang", "star", "explode", "bugHit", "slash", "fall"};

// The songs, named after their files.
const std::vector<std::string> kSongs = {"title", "run1", "run2", "run3", "ending", "menu", "select", "boss"};

std::vector<fs::path> jsonFiles(const std::string& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(std::string(VESKELIN_SOURCE_ASSETS) + "/" + folder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct Rendered {
    std::string file;
    Pcm pcm;
};

// Every effect in every sound file, by name; a name in two files is a failure.
std::map<std::string, Rendered> renderAllEffects()
{
    std::map<std::string, Rendered> effects;
    for (const fs::path& file : jsonFiles("sounds")) {
        SoundSynth synth = SoundSynth::load(file.string());
        for (const std::string& name : synth.names()) {
            auto [it, added] = effects.try_emplace(name, Rendered{file.string(), synth.render(name)});
            EXPECT_TRUE(added) << name << " is in both " << it->second.file << " and " << file;
        }
    }
    return effects;
}

std::map<std::string, MusicSequencer> loadAllSongs()
{
    std::map<std::string, MusicSequencer> songs;
    for (const fs::path& file : jsonFiles("music")) songs.emplace(file.stem().string(), MusicSequencer::load(file.string()));
    return songs;
}

float peakOf(const Pcm& pcm)
{
    return audiotest::peak(pcm.samples, 0, pcm.samples.size());
}

} // namespace

TEST(AudioAssets, EveryEffectTheGameNamesIsShipped)
{
    const std::map<std::string, Rendered> effects = renderAllEffects();
    for (const std::string& name : kEffects) EXPECT_TRUE(effects.contains(name)) << "missing effect " << name;
}

TEST(AudioAssets, EffectsAreShortAudibleAndUnclipped)
{
    for (const auto& [name, effect] : renderAllEffects()) {
        SCOPED_TRACE(name + " in " + effect.file);
        EXPECT_GE(effect.pcm.seconds(), 0.03);
        EXPECT_LE(effect.pcm.seconds(), 3.0) << "an effect, not a tune";
        EXPECT_GT(peakOf(effect.pcm), 0.05f) << "too quiet to hear";
        // Band-limited edges overshoot full scale a little; the mix's headroom takes that, no more.
        EXPECT_LT(peakOf(effect.pcm), 1.1f) << "too loud for the mix's headroom";
    }
}

TEST(AudioAssets, EverySongTheGameNamesIsShipped)
{
    const std::map<std::string, MusicSequencer> songs = loadAllSongs();
    for (const std::string& name : kSongs) EXPECT_TRUE(songs.contains(name)) << "missing song " << name;
}

TEST(AudioAssets, SongsLoopAtASensibleLengthWithoutClipping)
{
    for (const auto& [name, song] : loadAllSongs()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(song.loops()) << "game music plays on until it is changed";
        const Pcm pcm = song.render();
        EXPECT_GE(pcm.seconds(), 5.0);
        EXPECT_LE(pcm.seconds(), 90.0);
        EXPECT_GT(peakOf(pcm), 0.1f) << "too quiet to hear";
        EXPECT_LT(peakOf(pcm), 1.0f) << "clips";
    }
}

TEST(AudioAssets, ClipsCarryNoDC)
{
    // Pulse waves used to carry their own DC (2 x duty - 1): -0.18 in an effect, -0.066 in the
    // title. What little is left (noise drawn the same for every drum hit) the mix's DC blocker takes.
    const auto meanOf = [](const Pcm& pcm) {
        double sum = 0;
        for (float s : pcm.samples) sum += s;
        return sum / static_cast<double>(pcm.samples.size());
    };
    for (const auto& [name, effect] : renderAllEffects()) EXPECT_NEAR(meanOf(effect.pcm), 0.0, 0.01) << name;
    for (const auto& [name, song] : loadAllSongs()) EXPECT_NEAR(meanOf(song.render()), 0.0, 0.003) << name;
}

TEST(AudioAssets, EffectsAndSongsShareNoName)
{
    // The loader puts both in one name space, so a clash would stop the game loading its sounds.
    const std::map<std::string, Rendered> effects = renderAllEffects();
    for (const auto& [name, song] : loadAllSongs()) EXPECT_FALSE(effects.contains(name)) << name;
}
