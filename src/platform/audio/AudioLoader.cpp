/*
 * Turns the JSON files under the assets folder into playable clips. loadAudio goes through the
 * effect files first and the tune files second, parses each one at once, and hands every name to
 * addClip, which registers it with the engine and then publishes it as a world resource. Sample
 * rendering is left to closures given to the engine, and these share ownership of the parsed data.
 */
#include "platform/audio/AudioLoader.hpp"

#include "platform/audio/AudioDataError.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/MusicSequencer.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundSynth.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>
#include <cassert>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

namespace {

std::vector<std::filesystem::path> jsonFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no specified order, so sorting keeps the load order, and which of
    // two clashing files is reported, the same on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

void addClip(World& world, const std::string& name, SoundKind kind, bool loops, const std::filesystem::path& file,
             const std::function<ClipId(const std::string&)>& add)
{
    // Checked before add() runs, so a rejected name leaves no clip behind in the engine.
    if (world.resources().find<SoundClip>(name)) {
        throw AudioDataError(file.string() + ": a sound named \"" + name + "\" was already loaded from another file");
    }
    auto clip = std::make_shared<SoundClip>();
    clip->name = name;
    clip->kind = kind;
    clip->loops = loops;
    clip->clip = add(name);
    clip->seconds = AudioSystem::of(world)->engine().clipSeconds(clip->clip);
    world.resources().add<SoundClip>(name, std::move(clip));
}

} // namespace

void loadAudio(World& world, const std::filesystem::path& assetsFolder)
{
    AudioSystem* audio = AudioSystem::of(world);
    assert(audio && "loadAudio needs the world's AudioSystem");
    AudioEngine& engine = audio->engine();
    // Only lengths are needed now; the samples are made on the engine's worker: the effects
    // soon (they are short and wanted at the first tap), a tune when it is first played.
    for (const auto& file : jsonFiles(assetsFolder / "sounds")) {
        auto synth = std::make_shared<const SoundSynth>(SoundSynth::load(file.string()));
        for (const std::string& name : synth->names()) {
            addClip(world, name, SoundKind::Effect, false, file, [&](const std::string& n) {
                // The render closure holds its own copies of synth and n because it may run after
                // this loop has moved on; the outer lambda may capture by reference since addClip
                // calls it before returning.
                return engine.addClip(n, synth->frames(n), 1, [synth, n] { return synth->render(n); });
            });
        }
    }
    for (const auto& file : jsonFiles(assetsFolder / "music")) {
        auto song = std::make_shared<const MusicSequencer>(MusicSequencer::load(file.string()));
        addClip(world, file.stem().string(), SoundKind::Music, song->loops(), file, [&](const std::string& n) {
            return engine.addStreamedClip(n, song->frames(), 2, [song] { return song->prepare(); });
        });
    }
}

} // namespace platform
