/*
 * Plays short tones through sources in a test world and checks what each source reports and how
 * many voices the engine holds. The fixture puts a headless audio system in the world, registers a
 * 0.1 s tone both as an engine clip and as a resource, and gives one object a source that uses it.
 * A frame lasts 0.02 s, so five frames play the tone once. Changes to a source's fields are
 * followed by a frame before the gain is read.
 */
#include "platform/audio/AudioSource.hpp"

#include "platform/audio/AudioLoader.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace {

using platform::AudioSource;
using platform::MixerGroup;

class AudioSourceTest : public testing_support::WorldTest {
protected:
    // Declaration order matters: the tone needs the engine, and the source needs both the tone and
    // its object.
    platform::AudioSystem audio{world, {.headless = true}};
    platform::Asset<platform::SoundClip> tone = addTone("tone", 0.1);
    platform::SceneObject& speaker = world.createObject("speaker");
    AudioSource& source = makeSource(speaker);

    platform::Asset<platform::SoundClip> addTone(const std::string& name, double seconds)
    {
        platform::Pcm pcm;
        pcm.samples.assign(platform::Pcm::framesFor(seconds), 0.25f);
        auto clip = std::make_shared<platform::SoundClip>();
        clip->name = name;
        // The length has to be read here, because the next line moves the samples away into the
        // engine.
        clip->seconds = pcm.seconds();
        clip->clip = audio.engine().addClip(name, std::move(pcm));
        world.resources().add<platform::SoundClip>(name, clip);
        return {name, clip};
    }

    AudioSource& makeSource(platform::SceneObject& object)
    {
        auto& made = object.add<AudioSource>();
        made.clip = tone;
        return made;
    }

    float gain() { return audio.engine().outputGain(source.voice()); }
};

TEST_F(AudioSourceTest, PlaysUntilTheClipEndsOrItIsStopped)
{
    EXPECT_FALSE(source.isPlaying()); // enabled before it had a clip
    source.play();
    EXPECT_TRUE(source.isPlaying());
    frames(3);
    // Three frames of 0.02 s; the two that follow bring the total to 0.1 s, the whole clip.
    EXPECT_NEAR(source.time(), 0.06, 1e-4);
    frames(2);
    EXPECT_FALSE(source.isPlaying()); // 0.1 s clip over

    source.play();
    frames(1);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, LoopingPlaysOnAndWraps)
{
    source.loop = true;
    source.play();
    frames(7); // 0.14 s
    EXPECT_TRUE(source.isPlaying());
    // 0.14 s is one pass of 0.1 s and 0.04 s of the next.
    EXPECT_NEAR(source.time(), 0.04, 1e-4);
}

TEST_F(AudioSourceTest, PauseHoldsThePosition)
{
    source.play();
    frames(2);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    // Ten frames are twice the length of the clip, so a source that kept counting would have ended
    // by now.
    frames(10);
    EXPECT_NEAR(source.time(), 0.04, 1e-4);
    source.unPause();
    frames(1);
    EXPECT_NEAR(source.time(), 0.06, 1e-4);
}

TEST_F(AudioSourceTest, TheApplicationsPauseSuspendsPlayingSourcesOnly)
{
    source.loop = true;
    source.play();
    auto& other = world.createObject("other");
    auto& paused = makeSource(other);
    // One source is playing and one was paused by hand, so resuming the application must tell the
    // two apart.
    paused.play();
    paused.pause();

    world.applicationPause(true);
    EXPECT_FALSE(source.isPlaying());
    world.applicationPause(false);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(paused.isPlaying()); // paused by the game, it stays paused
}

TEST_F(AudioSourceTest, SoundsPlayOnAwakeAndStopWithTheirObject)
{
    auto& jukebox = world.createObject("jukebox");
    // The object is inactive while the source gets its clip. On an active object the source would
    // be enabled before the clip is set and would find nothing to play.
    jukebox.setActive(false);
    auto& music = makeSource(jukebox);
    music.loop = true;
    jukebox.setActive(true);
    EXPECT_TRUE(music.isPlaying());
    music.playOneShot(tone);
    // One voice is the looping music, the other the one-shot on top of it.
    ASSERT_EQ(audio.engine().voiceCount(), 2u);

    jukebox.setActive(false);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(audio.engine().voiceCount(), 0u); // the one-shot too

    jukebox.setActive(true);
    EXPECT_TRUE(music.isPlaying());
    world.destroy(jukebox);
    // The destroyed object is given a frame to go before its voices are counted.
    frames(1);
    EXPECT_EQ(audio.engine().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheOwnVoice)
{
    source.volume = 0.8f;
    source.playOneShot(tone, 0.5f);
    source.playOneShot(tone, 0.5f);
    // One-shots are not the source's own voice, so it does not report itself as playing although
    // the engine holds two voices.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.engine().voiceCount(), 2u);
    frames(5);
    EXPECT_EQ(audio.engine().voiceCount(), 0u);

    AudioSource::playClipAtPoint(tone, {0.5f, 0, 0}, 0.5f);
    ASSERT_EQ(audio.engine().voiceCount(), 1u);
    // However far away, a sound still takes up a voice; the first one has played only one of its
    // five frames by the count below.
    AudioSource::playClipAtPoint(tone, {500, 0, 0});
    frames(1);
    EXPECT_EQ(audio.engine().voiceCount(), 2u);
}

TEST_F(AudioSourceTest, MixerParametersSetTheOutputGain)
{
    struct Case {
        const char* parameter;
        float decibels;
        MixerGroup group;
        float expected;
    };
    // -24 dB is 10^(-24/20), about 0.0631. A parameter of one group must leave the other at 1,
    // while masterVol reaches both.
    const Case cases[] = {
        {"soundVol", 0, MixerGroup::Effects, 1.0f},
        {"soundVol", -80, MixerGroup::Effects, 0.0f},
        {"soundVol", -24, MixerGroup::Effects, 0.0631f},
        {"soundVol", -24, MixerGroup::Music, 1.0f},
        {"musicVol", -24, MixerGroup::Music, 0.0631f},
        {"music", -80, MixerGroup::Music, 0.0f},
        {"masterVol", -80, MixerGroup::Effects, 0.0f},
        {"masterVol", -24, MixerGroup::Music, 0.0631f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.decibels));
        // The mixer is shared by all the cases, so a level of -80 left by one would silence the
        // next.
        for (const char* name : {"masterVol", "soundVol", "musicVol", "music"}) audio.mixer().setFloat(name, 0);
        ASSERT_TRUE(audio.mixer().setFloat(c.parameter, c.decibels));
        source.outputGroup = c.group;
        source.loop = true;
        source.play();
        frames(1);
        EXPECT_NEAR(gain(), c.expected, 1e-3);
    }
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyWhilePlaying)
{
    source.loop = true;
    source.play();
    source.volume = 0.5f;
    // The source's fields are plain values; a frame has to pass before the playing voice takes
    // them on.
    frames(1);
    EXPECT_FLOAT_EQ(gain(), 0.5f);
    source.mute = true;
    frames(1);
    EXPECT_FLOAT_EQ(gain(), 0.0f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, RunsSilentlyInAWorldWithoutAudio)
{
    // This world has no audio system, so playing must do nothing and must not fail.
    platform::World bare;
    bare.makeCurrent();
    bare.beginSceneBuild("bare");
    bare.finishSceneBuild();
    auto& object = bare.createObject("quiet");
    auto& quiet = object.add<AudioSource>();
    quiet.clip = tone;
    quiet.play();
    quiet.playOneShot(tone);
    EXPECT_FALSE(quiet.isPlaying());
    // The bare world dies at the end of this scope, so the fixture's world has to be the current
    // one again before that.
    world.makeCurrent();
}

TEST(AudioLoaderTest, LoadsEffectsAndMusicFromTheAssetsFolder)
{
    platform::World world;
    platform::AudioSystem audio{world, {.headless = true}};
    // The audio system is created first, since the loaded clips are registered with its engine.
    platform::loadAudio(world, VESKELIN_SOURCE_ASSETS);
    auto blip = world.resources().find<platform::SoundClip>("blip");
    ASSERT_TRUE(blip);
    EXPECT_EQ(blip->kind, platform::SoundKind::Effect);
    EXPECT_GT(blip->seconds, 0);
    auto title = world.resources().find<platform::SoundClip>("title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->kind, platform::SoundKind::Music);
    EXPECT_TRUE(title->loops);
    // The resource and the engine must agree on the clip: looking it up by name gives the same
    // index as the one stored in the resource.
    EXPECT_EQ(audio.engine().clip("title")->index, title->clip.index);
}

} // namespace
