// A run-like 2D world through the engine, against the same world built and
// stepped directly on Box2D: three chunks of 40 boxes moved by their
// transforms every frame, one dynamic player, ten dynamic enemies, 20 fixed
// steps per frame (time scale 20).

#include "platform/Engine.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Physics2D.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

using namespace platform;

namespace {

constexpr int chunkCount = 3;
constexpr int boxesPerChunk = 40;
constexpr float chunkLength = 40;
constexpr float runSpeed = 0.5f;  // world units per frame
constexpr int enemyCount = 10;
constexpr int warmUpFrames = 50;

// The local place of box i in a chunk: a ground strip with a few steps on it.
Vec2 boxPlace(int i)
{
    if (i < 30) return {static_cast<float>(i) + 0.5f, -2};
    return {static_cast<float>((i - 30) * 4) + 2, -1};
}

// Chunk x after `frame` frames, wrapped so the run never ends.
float chunkX(int chunk, long frame)
{
    const float span = chunkLength * chunkCount;
    float x = chunk * chunkLength - runSpeed * static_cast<float>(frame);
    x = std::fmod(x + chunkLength, span);
    if (x < 0) x += span;
    return x - chunkLength;
}

class ChunkMover : public Behaviour {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<ChunkMover>("ChunkMover").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }
    int chunk = 0;
    long frame = 0;
    void update() override { object().setPosition({chunkX(chunk, ++frame), 0, 0}); }
};

void BM_EngineFrame(benchmark::State& state)
{
    World world;
    world.makeCurrent();
    Physics2D physics(world);
    world.addSubsystem(physics);
    world.beginSceneBuild("bench");
    world.finishSceneBuild();
    world.time().setTimeScale(20);
    for (int c = 0; c < chunkCount; ++c) {
        SceneObject& chunk = world.createObject("chunk");
        chunk.setPosition({chunkX(c, 0), 0, 0});
        chunk.add<ChunkMover>().chunk = c;
        for (int i = 0; i < boxesPerChunk; ++i) {
            SceneObject& box = world.createObject("box", &chunk);
            Vec2 p = boxPlace(i);
            box.setLocalPosition({p.x, p.y, 0});
            box.add<BoxCollider2D>();
        }
    }
    auto addDynamic = [&](const char* name, float x) {
        SceneObject& o = world.createObject(name);
        o.setPosition({x, 0, 0});
        o.add<Body2D>().freezeRotation = true;
        o.add<BoxCollider2D>().size = {0.8f, 0.8f};
    };
    addDynamic("player", 2);
    for (int e = 0; e < enemyCount; ++e) addDynamic("enemy", 6.0f + 3.0f * e);
    for (int i = 0; i < warmUpFrames; ++i) world.frame(0.02);
    for (auto _ : state) world.frame(0.02);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_RawBox2DFrame(benchmark::State& state)
{
    b2World world(b2Vec2(0, -9.81f));
    world.SetAllowSleeping(false);
    std::vector<std::vector<b2Body*>> chunks(chunkCount);
    b2PolygonShape unit;
    unit.SetAsBox(0.5f, 0.5f);
    for (int c = 0; c < chunkCount; ++c) {
        for (int i = 0; i < boxesPerChunk; ++i) {
            b2BodyDef def;
            Vec2 p = boxPlace(i);
            def.position.Set(chunkX(c, 0) + p.x, p.y);
            b2Body* body = world.CreateBody(&def);
            body->CreateFixture(&unit, 1);
            chunks[c].push_back(body);
        }
    }
    b2PolygonShape small;
    small.SetAsBox(0.4f, 0.4f);
    auto addDynamic = [&](float x) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position.Set(x, 0);
        b2FixtureDef fixture;
        fixture.shape = &small;
        fixture.density = 1;
        fixture.friction = 0.4f;
        world.CreateBody(&def)->CreateFixture(&fixture);
    };
    addDynamic(2);
    for (int e = 0; e < enemyCount; ++e) addDynamic(6.0f + 3.0f * e);
    long frame = 0;
    auto runFrame = [&] {
        ++frame;
        for (int c = 0; c < chunkCount; ++c) {
            const float x = chunkX(c, frame);
            for (int i = 0; i < boxesPerChunk; ++i) {
                Vec2 p = boxPlace(i);
                chunks[c][i]->SetTransform(b2Vec2(x + p.x, p.y), 0);
            }
        }
        for (int s = 0; s < 20; ++s) world.Step(0.02f, 8, 3);
    };
    for (int i = 0; i < warmUpFrames; ++i) runFrame();
    for (auto _ : state) runFrame();
}
BENCHMARK(BM_RawBox2DFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
