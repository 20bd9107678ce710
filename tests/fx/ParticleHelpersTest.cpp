/*
 * Tests four small components that sit beside a ParticleSystem: one plays a sound when the
 * particle count reaches a new high, two add real time to the simulation, and one sets a sorting
 * layer. For the timing tests a single particle rises at 1 unit per second, so its height tells
 * how many seconds were simulated. Frames last 0.02 real seconds, whatever the time scale.
 */
#include "fx/SetParticleSortingLayer.hpp"
#include "fx/UnscaledTimeParticle.hpp"
#include "fx/particleRunUnscaledTime.hpp"
#include "fx/particleSound.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "support/TestWorld.hpp"

namespace fx_test {
namespace {

using platform::ParticleSystem;

class ParticleHelpersTest : public testing_support::WorldTest {
protected:
    // An effect that emits only when told, particles moving up at 1 unit/s.
    ParticleSystem& effect(const std::string& name)
    {
        auto& ps = world.createObject(name).add<ParticleSystem>();
        ps.playOnAwake = false;
        ps.rateOverTime = 0;
        ps.startSpeed = 1;
        // Zero angle and radius make the path a straight line up from the origin, and the lifetime
        // of 100 outlasts each test, so height stays equal to simulated time.
        ps.angle = 0;
        ps.radius = 0;
        ps.startLifetime = 100;
        return ps;
    }
    // Gives the top edge of the bounds, which lies half a particle above its centre; callers
    // subtract startSize / 2 for that reason. Without bounds it gives 0.
    static float highestY(const ParticleSystem& ps)
    {
        platform::Vec2 min, max;
        return ps.worldBounds(min, max) ? max.y : 0;
    }
};

TEST_F(ParticleHelpersTest, particleSoundSoundsOnlyAtANewHighestCount)
{
    platform::AudioSystem audio{world, {.headless = true}};
    auto pop = std::make_shared<platform::SoundClip>();
    pop->name = "pop";
    pop->seconds = 30;  // long enough that no voice ends during the test
    pop->clip = audio.engine().addClipOfLength("pop", pop->seconds);
    // Must not start playing by itself, since the test counts every voice in the engine.
    world.createObject("Canvas").add<platform::AudioSource>().playOnAwake = false;
    ParticleSystem& ps = effect("sparks");
    ps.maxParticles = 100;
    auto& sound = ps.object().add<particleSound>();
    sound.ptcsound = {"pop", pop};
    // No clip ends during the test, so the number of voices is the number of sounds started so
    // far.
    auto sounds = [&] { return static_cast<int>(audio.engine().voiceCount()); };

    ps.emit(10);
    frames(1);
    EXPECT_EQ(sound._numberOfParticles, 10);
    EXPECT_EQ(sounds(), 1);
    // After the clear the count goes 3, then 8, both below the remembered 10, and stays silent.
    // The last 3 make it 11, which passes 10 and sounds again.
    ps.clear();
    ps.emit(3);
    frames(1);
    ps.emit(5);
    frames(1);
    EXPECT_EQ(sounds(), 1) << "rising to 8 stays below the highest";
    EXPECT_EQ(sound._numberOfParticles, 10);
    ps.emit(3);
    frames(1);
    EXPECT_EQ(sounds(), 2);
    EXPECT_EQ(sound._numberOfParticles, 11);
}

struct ScaleCase {
    const char* name;
    float timeScale;
    bool extraStep;  // advanced by real time on top of its own simulation
};

class UnscaledTimeParticleScales : public ParticleHelpersTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(UnscaledTimeParticleScales, AdvancesOnlyOutsideTheNormalScales)
{
    const ScaleCase& c = GetParam();
    ParticleSystem& ps = effect("smoke");
    ps.object().add<UnscaledTimeParticle>();
    world.time().setTimeScale(c.timeScale);
    // The new scale applies from the next frame, so one frame passes before the measured particle
    // exists.
    frames(1);
    ps.emit(1);
    frames(50);  // one real second
    const float own = c.timeScale;  // its own simulation, units per real second
    // Expected heights after one second are own simulation plus extra step: 0 + 1 when stopped, 1
    // + 0 at normal scale, 0.5 + 0 when slow and 2 + 1 when raised.
    EXPECT_NEAR(highestY(ps) - ps.startSize / 2, own + (c.extraStep ? 1.0f : 0.0f), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, UnscaledTimeParticleScales,
                         ::testing::Values(ScaleCase{"Stopped", 0, true}, ScaleCase{"Normal", 1, false},
                                           ScaleCase{"Slow", 0.5f, false}, ScaleCase{"Raised", 2, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ParticleHelpersTest, particleRunUnscaledTimeAddsRealTimeAlsoWhilePaused)
{
    ParticleSystem& ps = effect("glitter");
    auto& runner = ps.object().add<particleRunUnscaledTime>();
    EXPECT_EQ(runner.particle.get(), &ps);
    world.time().setTimeScale(0);
    frames(1);
    // The component notes the real time on every frame, paused or not; its next step is measured
    // from there.
    EXPECT_DOUBLE_EQ(runner.lastTime, world.time().realTime());
    ps.emit(1);
    frames(50);
    // At scale 0 the effect does not simulate itself, so the whole unit of height comes from the
    // component.
    EXPECT_NEAR(highestY(ps) - ps.startSize / 2, 1.0f, 0.05f);
}

// Hidden for two seconds, the effect comes back: its first step catches up
// no more than one capped frame, not the whole absence at once.
TEST_F(ParticleHelpersTest, particleRunUnscaledTimeCatchesUpAtMostTheRealDeltaCap)
{
    ParticleSystem& ps = effect("glitter");
    ps.object().add<particleRunUnscaledTime>();
    frames(1);
    ps.emit(1);
    frames(1);
    const float before = highestY(ps);
    ps.object().setActive(false);
    // These are 2 real seconds; without the cap the particle would jump about 2 units in the first
    // frame back.
    frames(100);
    ps.object().setActive(true);
    frames(1);
    // The factor of 2 leaves room for the effect's own simulation at scale 1, which runs beside
    // the step added by the component.
    EXPECT_LE(highestY(ps) - before, 2 * (platform::Time::maxRealDelta + 0.02) + 1e-3);
}

struct SortCase {
    const char* name;
    bool skinned, trail;
    const char* meshLayer;
    const char* trailLayer;
    const char* particleLayer;
};

class SetParticleSortingLayerFlags : public ParticleHelpersTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SetParticleSortingLayerFlags, OneRendererGetsTheLayer)
{
    const SortCase& c = GetParam();
    auto& o = world.createObject("effect");
    auto& mesh = o.add<platform::MeshRenderer>();
    auto& trail = o.add<platform::TrailRenderer>();
    auto& ps = o.add<ParticleSystem>();
    // Differs from orderNo, so an order written to the particles by mistake would be noticed.
    ps.orderInLayer = 7;
    auto& sorter = o.add<SetParticleSortingLayer>();
    sorter.sortName = "Foreground";
    sorter.orderNo = 3;
    sorter.SkinnedMeshRenderer = c.skinned;
    sorter.TrailRenderer00 = c.trail;
    frames(1);
    EXPECT_EQ(mesh.sortingLayer, c.meshLayer);
    EXPECT_EQ(trail.sortingLayer, c.trailLayer);
    EXPECT_EQ(ps.sortingLayer, c.particleLayer);
    // The flags are tried in order: skinned first, then trail, and the particles when neither is
    // set. With both flags on, only the mesh changes. An order number reaches the mesh or the
    // trail, while the particles receive just the layer.
    EXPECT_EQ(mesh.orderInLayer, c.skinned ? 3 : 0);
    EXPECT_EQ(trail.orderInLayer, !c.skinned && c.trail ? 3 : 0);
    EXPECT_EQ(ps.orderInLayer, 7) << "the particles keep their order";
}

INSTANTIATE_TEST_SUITE_P(Flags, SetParticleSortingLayerFlags,
                         ::testing::Values(SortCase{"BothFlagsSkinnedOnly", true, true, "Foreground", "Default", "Default"},
                                           SortCase{"Skinned", true, false, "Foreground", "Default", "Default"},
                                           SortCase{"Trail", false, true, "Default", "Foreground", "Default"},
                                           SortCase{"Particles", false, false, "Default", "Default", "Foreground"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace fx_test
