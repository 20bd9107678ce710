// A run-like 2D world through the engine, against the same world built and
// stepped directly on Box2D: three chunks of 40 boxes moved by their
// transforms every frame, one dynamic player, ten dynamic enemies, 20 fixed
// steps per frame (time scale 20).
//
// The "game-like" pair adds what a frame of the game carries besides bodies:
// a sprite on every box, scenery sprites, trigger hazards in each chunk, a
// trigger on the player, a kinematic end marker whose trigger meets the
// chunks' static boxes, a camera (leave-view checks), and a canvas of UI
// elements laid out twice a frame. Its anchor steps the same bodies and
// sensors on Box2D with a contact listener that only counts.

#include "platform/Engine.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Physics2D.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/SpriteAsset.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiSystem.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

using namespace platform;

namespace {

// Runs two pairs of benchmarks, each an engine version beside a bare Box2D version of the same
// layout. Both sides take their places from boxPlace, hazardPlace and chunkX; addChunk turns these
// into parented scene objects, while the Box2D side keeps lists of bodies and sets their world
// positions itself. Every benchmark builds its world, runs the warm-up frames untimed, then times
// one frame per iteration, going on from the state already reached. The comparison holds only
// while sizes, places and step counts agree, so a change on one side needs its match on the other.
constexpr int chunkCount = 3;
constexpr int boxesPerChunk = 40;
constexpr float chunkLength = 40;
// Three chunks of 40 units make a loop of 120, so the layout repeats every 240 frames.
constexpr float runSpeed = 0.5f;  // world units per frame
constexpr int enemyCount = 10;
constexpr int warmUpFrames = 50;
constexpr int hazardsPerChunk = 4;
constexpr int sceneryPerChunk = 60;
constexpr int uiElements = 40;

// Hazard h of a chunk: triggers on the ground strip.
Vec2 hazardPlace(int h) { return {static_cast<float>(h * 9) + 5, -1.2f}; }

// The local place of box i in a chunk: a ground strip with a few steps on it.
Vec2 boxPlace(int i)
{
    // Boxes 0 to 29 have their centres at x 0.5 to 29.5, leaving the last ten units of the 40-unit
    // chunk without ground strip. Boxes 30 to 39 stand one unit higher at x 2, 6, up to 38.
    if (i < 30) return {static_cast<float>(i) + 0.5f, -2};
    return {static_cast<float>((i - 30) * 4) + 2, -1};
}

// Chunk x after `frame` frames, wrapped so the run never ends.
float chunkX(int chunk, long frame)
{
    const float span = chunkLength * chunkCount;
    float x = chunk * chunkLength - runSpeed * static_cast<float>(frame);
    // The shift by chunkLength makes the result run from -40 up to, but not including, 80, so a
    // chunk wraps only after moving a full length left of the origin. fmod keeps the sign of its
    // first argument, hence the correction below. Chunk 0 at frame 100: -50 + 40 = -10, corrected
    // to 110, less 40 gives 70.
    x = std::fmod(x + chunkLength, span);
    if (x < 0) x += span;
    return x - chunkLength;
}

// Moves a whole chunk by setting the position of its parent object; the boxes follow as children.
// The position is worked out from the frame count instead of being added up, so rounding errors do
// not gather and the Box2D side gets the same x for the same frame. The count rises before use:
// the first update places the chunk for frame 1, as addChunk has already placed it for frame 0.
class ChunkMover : public Behaviour {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<ChunkMover>("ChunkMover").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }
    // Has to be set before the first update, as addChunk does; chunks left at 0 would all move to
    // the same place.
    int chunk = 0;
    long frame = 0;
    void update() override { object().setPosition({chunkX(chunk, ++frame), 0, 0}); }
};

// Chunk c and its boxes, each box dressed further by `dress`.
template <class Dress>
SceneObject& addChunk(World& world, int c, Dress dress)
{
    SceneObject& chunk = world.createObject("chunk");
    chunk.setPosition({chunkX(c, 0), 0, 0});
    chunk.add<ChunkMover>().chunk = c;
    for (int i = 0; i < boxesPerChunk; ++i) {
        SceneObject& box = world.createObject("box", &chunk);
        Vec2 p = boxPlace(i);
        box.setLocalPosition({p.x, p.y, 0});
        // The box gets a collider but no Body2D, the counterpart of the static bodies on the Box2D
        // side.
        box.add<BoxCollider2D>();
        dress(box);
    }
    return chunk;
}

// The plain engine side: physics is the only subsystem added, and the boxes get no further
// dressing.
void BM_EngineFrame(benchmark::State& state)
{
    World world;
    world.makeCurrent();
    Physics2D physics(world);
    world.addSubsystem(physics);
    world.beginSceneBuild("bench");
    world.finishSceneBuild();
    // At scale 20 a frame of 0.02 s covers 0.4 game seconds, which is 20 steps of 0.02, the number
    // the Box2D side makes in its own loop.
    world.time().setTimeScale(20);
    for (int c = 0; c < chunkCount; ++c) addChunk(world, c, [](SceneObject&) {});
    auto addDynamic = [&](const char* name, float x) {
        SceneObject& o = world.createObject(name);
        o.setPosition({x, 0, 0});
        o.add<Body2D>().freezeRotation = true;
        o.add<BoxCollider2D>().size = {0.8f, 0.8f};
    };
    addDynamic("player", 2);
    // Enemies start at x 6, 9, up to 33, level with the player at x 2.
    for (int e = 0; e < enemyCount; ++e) addDynamic("enemy", 6.0f + 3.0f * e);
    for (int i = 0; i < warmUpFrames; ++i) world.frame(0.02);
    for (auto _ : state) world.frame(0.02);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The anchor for BM_EngineFrame: the same boxes and dynamic bodies without scene objects. Its
// runFrame does by hand what ChunkMover and the engine's fixed steps do for the other side.
void BM_RawBox2DFrame(benchmark::State& state)
{
    b2World world(b2Vec2(0, -9.81f));
    // Without this, bodies that come to rest would drop out of the simulation and the frames would
    // get cheaper as the run goes on.
    world.SetAllowSleeping(false);
    std::vector<std::vector<b2Body*>> chunks(chunkCount);
    b2PolygonShape unit;
    // SetAsBox takes half extents, so this is a 1 by 1 box; the 0.4 further down matches the
    // engine side's collider size of 0.8.
    unit.SetAsBox(0.5f, 0.5f);
    for (int c = 0; c < chunkCount; ++c) {
        for (int i = 0; i < boxesPerChunk; ++i) {
            // A b2BodyDef is static unless its type is set, so these boxes move only through
            // SetTransform.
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
                // Box2D has no parent transforms, so the chunk's x is added to each local place.
                // SetTransform puts the body there without giving it any velocity.
                chunks[c][i]->SetTransform(b2Vec2(x + p.x, p.y), 0);
            }
        }
        // Transforms are set once, then all 20 steps run against boxes standing still, each with 8
        // velocity and 3 position iterations.
        for (int s = 0; s < 20; ++s) world.Step(0.02f, 8, 3);
    };
    for (int i = 0; i < warmUpFrames; ++i) runFrame();
    for (auto _ : state) runFrame();
}
BENCHMARK(BM_RawBox2DFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// Uses the same chunks and dynamic bodies as BM_EngineFrame, with input, UI and rendering added as
// subsystems, so the difference between the two shows what the extra parts of a frame cost.
void BM_EngineGameLikeFrame(benchmark::State& state)
{
    World world;
    world.makeCurrent();
    InputSystem input(world);
    UiSystem ui(world, input);
    Physics2D physics(world);
    RenderSystem render(world);
    world.addSubsystem(input);
    world.addSubsystem(ui);
    world.addSubsystem(physics);
    world.addSubsystem(render);
    // One blank 16 by 16 image made in memory serves every sprite, so no asset files are needed.
    auto tile = std::make_shared<SpriteAsset>();
    tile->name = "tile";
    tile->sprite.image = Image(16, 16);
    world.resources().add<SpriteAsset>("tile", tile);
    const Asset<SpriteAsset> tileAsset{"tile", tile};
    world.beginSceneBuild("bench");
    world.finishSceneBuild();
    world.time().setTimeScale(20);

    world.createObject("camera").add<Camera>().orthographicSize = 12;
    // Passed to addChunk as its dress step and reused for the other objects. Each chunk ends up
    // with 40 + 4 + 60 = 104 sprites; with the player and ten enemies that makes 323.
    auto sprite = [&](SceneObject& o) { o.add<SpriteRenderer>().spriteAsset = tileAsset; };
    for (int c = 0; c < chunkCount; ++c) {
        SceneObject& chunk = addChunk(world, c, sprite);
        for (int h = 0; h < hazardsPerChunk; ++h) {
            SceneObject& hazard = world.createObject("hazard", &chunk);
            Vec2 p = hazardPlace(h);
            hazard.setLocalPosition({p.x, p.y, 0});
            hazard.add<BoxCollider2D>().isTrigger = true;
            sprite(hazard);
        }
        for (int d = 0; d < sceneryPerChunk; ++d) {
            SceneObject& scenery = world.createObject("scenery", &chunk);
            scenery.setLocalPosition({static_cast<float>(d) * 0.6f, 2.5f, 0});
            sprite(scenery);
        }
        // Only the first chunk carries the marker. At (20, -2) it lies across the ground boxes
        // centred at 19.5 and 20.5, and as a child it travels with them.
        if (c == 0) {
            SceneObject& marker = world.createObject("end", &chunk);
            marker.setLocalPosition({20, -2, 0});
            marker.add<Body2D>().bodyType = BodyType2D::Kinematic;
            marker.add<BoxCollider2D>().isTrigger = true;
        }
    }
    auto addDynamic = [&](const char* name, float x) -> SceneObject& {
        SceneObject& o = world.createObject(name);
        o.setPosition({x, 0, 0});
        o.add<Body2D>().freezeRotation = true;
        o.add<BoxCollider2D>().size = {0.8f, 0.8f};
        sprite(o);
        return o;
    };
    SceneObject& player = addDynamic("player", 2);
    // The front trigger is a child without a Body2D of its own. It spans x 0.4 to 0.5 from the
    // player's centre, starting exactly at the edge of the 0.8-wide body; the Box2D side makes it
    // a second fixture on the player's body.
    SceneObject& front = world.createObject("front", &player);
    front.setLocalPosition({0.45f, 0, 0});
    auto& frontTrigger = front.add<BoxCollider2D>();
    frontTrigger.isTrigger = true;
    frontTrigger.size = {0.1f, 0.6f};
    for (int e = 0; e < enemyCount; ++e) addDynamic("enemy", 6.0f + 3.0f * e);

    SceneObject& canvas = world.createObject("Canvas");
    canvas.add<Canvas>();
    for (int u = 0; u < uiElements; ++u) {
        SceneObject& element = world.createObject("element", &canvas);
        element.add<RectTransform>().anchoredPosition = {static_cast<float>(u * 20), 0};
        element.add<UiImage>();
    }
    for (int i = 0; i < warmUpFrames; ++i) world.frame(0.02);
    for (auto _ : state) world.frame(0.02);
    // The world is declared first and so outlives both systems; they are taken out before they are
    // destroyed.
    world.removeSubsystem(input);
    world.removeSubsystem(ui);
}
BENCHMARK(BM_EngineGameLikeFrame)->Unit(benchmark::kMicrosecond);

// Box2D calls these as contacts start and stop, and reports sensor overlaps through the same
// calls. Counting is kept minimal so that the listener adds little to the step time.
class CountingListener : public b2ContactListener {
public:
    void BeginContact(b2Contact*) override { ++begun; }
    void EndContact(b2Contact*) override { ++ended; }
    long begun = 0;
    long ended = 0;
};

// The anchor for BM_EngineGameLikeFrame. It covers only bodies and sensors; sprites, camera and
// canvas have no counterpart here, so their cost shows up as part of the gap between the two.
void BM_RawBox2DGameLikeFrame(benchmark::State& state)
{
    b2World world(b2Vec2(0, -9.81f));
    world.SetAllowSleeping(false);
    CountingListener listener;
    // The world stores just the pointer, so the listener has to stay alive as long as the world is
    // stepped.
    world.SetContactListener(&listener);
    // Keeps the chunk-local place beside the body because it is needed again each frame to work
    // out the world position. Boxes and hazards share one list, so a single loop moves both.
    struct Placed {
        b2Body* body;
        Vec2 local;
    };
    std::vector<std::vector<Placed>> chunks(chunkCount);
    b2PolygonShape unit;
    unit.SetAsBox(0.5f, 0.5f);
    auto addStatic = [&](int c, Vec2 local, bool sensor) {
        b2BodyDef def;
        def.position.Set(chunkX(c, 0) + local.x, local.y);
        b2Body* body = world.CreateBody(&def);
        b2FixtureDef fixture;
        fixture.shape = &unit;
        fixture.density = 1;
        fixture.isSensor = sensor;
        body->CreateFixture(&fixture);
        chunks[c].push_back({body, local});
    };
    for (int c = 0; c < chunkCount; ++c) {
        for (int i = 0; i < boxesPerChunk; ++i) addStatic(c, boxPlace(i), false);
        for (int h = 0; h < hazardsPerChunk; ++h) addStatic(c, hazardPlace(h), true);
    }
    // The marker is created at the origin and gets its place from runFrame, which sets it before
    // the first step is taken.
    b2BodyDef markerDef;
    markerDef.type = b2_kinematicBody;
    b2Body* marker = world.CreateBody(&markerDef);
    b2FixtureDef markerFixture;
    markerFixture.shape = &unit;
    markerFixture.isSensor = true;
    marker->CreateFixture(&markerFixture);
    b2PolygonShape small;
    small.SetAsBox(0.4f, 0.4f);
    b2PolygonShape front;
    // Half extents and an offset centre: 0.1 by 0.6 at x 0.45, as the front object has on the
    // engine side.
    front.SetAsBox(0.05f, 0.3f, b2Vec2(0.45f, 0), 0);
    auto addDynamic = [&](float x, bool withFront) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position.Set(x, 0);
        b2Body* body = world.CreateBody(&def);
        b2FixtureDef fixture;
        fixture.shape = &small;
        fixture.density = 1;
        fixture.friction = 0.4f;
        body->CreateFixture(&fixture);
        // Only the player gets the sensor. Its density stays at the default of 0, so it adds no
        // mass to the body.
        if (withFront) {
            b2FixtureDef sensor;
            sensor.shape = &front;
            sensor.isSensor = true;
            body->CreateFixture(&sensor);
        }
    };
    addDynamic(2, true);
    for (int e = 0; e < enemyCount; ++e) addDynamic(6.0f + 3.0f * e, false);
    long frame = 0;
    auto runFrame = [&] {
        ++frame;
        for (int c = 0; c < chunkCount; ++c) {
            const float x = chunkX(c, frame);
            for (const Placed& p : chunks[c]) p.body->SetTransform(b2Vec2(x + p.local.x, p.local.y), 0);
            // Follows chunk 0 with the same local place, (20, -2), that the engine side gives its
            // marker.
            if (c == 0) marker->SetTransform(b2Vec2(x + 20, -2), 0);
        }
        for (int s = 0; s < 20; ++s) world.Step(0.02f, 8, 3);
    };
    for (int i = 0; i < warmUpFrames; ++i) runFrame();
    for (auto _ : state) runFrame();
    // Using the counts after the loop keeps the compiler from treating the counting as dead work.
    benchmark::DoNotOptimize(listener.begun + listener.ended);
}
BENCHMARK(BM_RawBox2DGameLikeFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
