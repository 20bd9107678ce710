/*
 * Checks how the music component picks a track from its raised flags and moves the audio source on
 * to it. The method ply switches at once, lowers the flags and restores full volume, while play
 * first fades the current track out over several frames and then switches. Tests raise flags, call
 * one of the two, and read the clip and volume from the source on the same object. Run tracks are
 * drawn at random, so those checks compare the shared "run" prefix or gather many draws.
 */
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "support/TestWorld.hpp"
#include "ui/bgm.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

class MusicTest : public testing_support::WorldTest {
protected:
    platform::AudioSystem audio{world, {.headless = true}};
    platform::SceneObject& holder = world.createObject("bgm");
    platform::AudioSource& source = holder.add<platform::AudioSource>();
    bgm& music = holder.add<bgm>();

    MusicTest()
    {
        source.outputGroup = platform::MixerGroup::Music;
        music.chasel = track("chasel");
        music.title = track("title");
        music.menu = track("menu");
        music.ending = track("ending");
        music.ingame = {track("run1"), track("run2"), track("run3")};
        music.boss = {track("boss")};
    }

    platform::Asset<platform::SoundClip> track(const std::string& name)
    {
        platform::Pcm pcm;
        // Thirty seconds, so a track is still playing at the end of the longest wait here, 200
        // frames or about 4 seconds.
        pcm.samples.assign(platform::Pcm::framesFor(30), 0.1f);
        auto clip = std::make_shared<platform::SoundClip>();
        clip->name = name;
        clip->seconds = pcm.seconds();
        clip->clip = audio.engine().addClip(name, std::move(pcm));
        return {name, clip};
    }
};

TEST_F(MusicTest, TheLastRaisedFlagChoosesTheTrack)
{
    struct Case {
        std::vector<bool bgm::*> flags;
        std::string track;
    };
    // The flags are plain bools, so ply sees which are up but not the order in which they were
    // raised. The rows with two flags therefore test which one outranks the other.
    const std::vector<Case> cases{
        {{&bgm::chasell}, "chasel"},
        {{&bgm::titlee}, "title"},
        {{&bgm::menuu}, "menu"},
        {{&bgm::endingg}, "ending"},
        {{&bgm::bosss}, "boss"},
        {{&bgm::titlee, &bgm::ingamee}, "run"},  // a run track wins over the title
        {{&bgm::ingamee, &bgm::endingg}, "ending"},
        {{&bgm::chasell, &bgm::bosss}, "boss"},
    };
    for (const Case& c : cases) {
        for (bool bgm::*flag : c.flags) music.*flag = true;
        // A volume left low by a fade must not carry over to the new track.
        source.volume = 0.3f;
        music.ply();
        EXPECT_EQ(source.clip.name.substr(0, c.track.size()), c.track);
        EXPECT_EQ(source.volume, 1);
        EXPECT_TRUE(source.isPlaying());
        // Each row also relies on this, since a flag still raised would compete with those of the
        // next row.
        EXPECT_FALSE(music.chasell || music.titlee || music.menuu || music.endingg || music.bosss || music.ingamee);
    }
}

TEST_F(MusicTest, WithNoFlagTheCurrentTrackStartsAgain)
{
    source.clip = music.menu;
    music.ply();
    EXPECT_EQ(source.clip.name, "menu");
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(MusicTest, EveryRunTrackCanBeDrawn)
{
    std::set<std::string> drawn;
    // With three equally likely tracks, 60 draws make missing one of them practically impossible.
    for (int i = 0; i < 60; ++i) {
        music.ingamee = true;
        music.ply();
        drawn.insert(source.clip.name);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"run1", "run2", "run3"}));
}

TEST_F(MusicTest, AnEmptyTrackListKeepsTheCurrentTrack)
{
    music.boss.clear();
    source.clip = music.title;
    // The flag is raised but its list is empty, so there is nothing to draw from and the title has
    // to stay.
    music.bosss = true;
    music.ply();
    EXPECT_EQ(source.clip.name, "title");
}

// At time scale s each step waits 0.1 s x s of game time, so ten steps from
// volume 1 take about one real second (50 frames) at any scale.
TEST_F(MusicTest, TheChangeFadesOutInTenStepsThenPlaysTheNewTrack)
{
    for (float scale : {1.0f, 20.0f}) {
        world.time().setTimeScale(scale);
        frames();
        source.clip = music.title;
        source.volume = 1;
        source.play();
        music.ingamee = true;
        music.play();
        EXPECT_NEAR(source.volume, 0.9f, 1e-5);
        // The first step is taken inside play itself, before a frame passes, so the count starts
        // at 1 and the loop sees the other nine.
        int steps = 1;
        int frameCount = 0;
        float last = source.volume;
        // The frame limit ends the loop if the track never changes, and the checks below then fail
        // instead of the test hanging.
        while (source.clip.name == "title" && frameCount < 200) {
            frames();
            ++frameCount;
            // Only drops count as steps; the jump back to 1 when the new track starts does not.
            if (source.volume < last) ++steps;
            last = source.volume;
        }
        EXPECT_EQ(steps, 10) << scale;
        // Ten waits of 0.1 s at 50 frames a second make 50 frames. Nine would make 45, so the
        // lower bound also shows that the last step is waited out before the switch.
        EXPECT_GE(frameCount, 46) << scale;
        EXPECT_LE(frameCount, 60) << scale;
        EXPECT_EQ(source.clip.name.substr(0, 3), "run") << scale;
        EXPECT_EQ(source.volume, 1) << scale;
    }
}

TEST_F(MusicTest, ASilentOrMissingTrackChangesAtOnce)
{
    source.clip = music.title;
    source.volume = 0;
    music.endingg = true;
    music.play();
    EXPECT_EQ(source.clip.name, "ending");
    EXPECT_EQ(source.volume, 1);

    // The volume is back at 1 here, so it is the missing clip alone that makes the change
    // immediate.
    source.clip = {};
    music.menuu = true;
    music.startSequence("playAu");
    EXPECT_EQ(source.clip.name, "menu");
}

} // namespace
