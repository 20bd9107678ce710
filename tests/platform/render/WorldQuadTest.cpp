/*
 * Checks the world-space bounds of sprites and meshes, and the cosine and sine held by Turn, bit
 * for bit against a plain recomputation. Each case places a sprite under a parent and then adds a
 * mesh renderer to the same object, so both drawables go through one transform. expectPlainBounds
 * asks the drawable for its bounds, works them out again with plainBounds and compares the bit
 * patterns.
 */
#include "RenderWorld.hpp"

#include "platform/render/MeshRenderer.hpp"
#include "platform/render/WorldQuad.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

using namespace platform;

namespace {

// A picture's bounds worked out the plain way, each step from the object's
// own transform: leave-view reports depend on these to the bit.
struct Picture {
    Vec2 size, pivot{0.5f, 0.5f};
    bool flipX = false, flipY = false;
    std::optional<Vec2> offset;  // a sprite's, in the object's space before its scale
};

// The order of the float operations is part of the expectation: regrouping terms into an
// algebraically equal form can change the last bit and fail the comparison. Only the z angle turns
// the picture; a tilt about x or y adds no foreshortening of its own.
void plainBounds(const SceneObject& o, const Picture& p, Vec2& min, Vec2& max)
{
    const Vec3 scale = o.lossyScale();
    const float deg = o.eulerAngles().z;
    const float rad = deg * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    auto turn = [&](Vec2 v) { return Vec2{v.x * c - v.y * s, v.x * s + v.y * c}; };

    const Vec2 scaled{p.size.x * scale.x, p.size.y * scale.y};
    // The pivot is a fraction of the picture, so the centre lies (0.5 - pivot) sizes from the
    // object. With pivot 0.2 and width 1 it is 0.3 to the right, and flipX puts it 0.3 to the
    // left.
    Vec2 offset{(0.5f - p.pivot.x) * scaled.x, (0.5f - p.pivot.y) * scaled.y};
    if (p.flipX) offset.x = -offset.x;
    if (p.flipY) offset.y = -offset.y;
    Vec2 center = o.position().xy() + turn(offset);
    // The sprite's own offset is scaled and turned, but unlike the pivot offset it is not mirrored
    // by the flips.
    if (p.offset) center += turn({p.offset->x * scale.x, p.offset->y * scale.y});

    const float ac = std::fabs(c), as = std::fabs(s);
    // A mirroring scale makes the size negative; the absolute values keep min below max.
    const float hw = std::fabs(scaled.x) / 2, hh = std::fabs(scaled.y) / 2;
    // Half the upright box around a turned rectangle: a 2 by 1 picture has halves 1 and 0.5, and
    // after a quarter turn they are about 0.5 and 1.
    const Vec2 extent{ac * hw + as * hh, as * hw + ac * hh};
    min = center - extent;
    max = center + extent;
}

// Comparing patterns tells 0.0 from -0.0, which float equality would not.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

void expectPlainBounds(const Drawable& d, const SceneObject& o, const Picture& p)
{
    Vec2 min, max, plainMin, plainMax;
    ASSERT_TRUE(d.worldBounds(min, max));
    plainBounds(o, p, plainMin, plainMax);
    EXPECT_EQ(bits(min.x), bits(plainMin.x));
    EXPECT_EQ(bits(min.y), bits(plainMin.y));
    EXPECT_EQ(bits(max.x), bits(plainMax.x));
    EXPECT_EQ(bits(max.y), bits(plainMax.y));
}

class WorldQuadTest : public RenderWorld {};

TEST_F(WorldQuadTest, BoundsOfSpritesAndMeshesAreThePlainFormulaToTheBit)
{
    struct Case {
        const char* name;
        Vec3 parentAt, parentTurn, parentScale;
        Vec3 at, turn, scale;
        Vec2 pivot, offset;
        bool flipX, flipY;
    };
    const Case cases[] = {
        {"unturned", {}, {}, {1, 1, 1}, {3.1f, -2.7f, 0}, {}, {1, 1, 1}, {0.5f, 0.5f}, {}, false, false},
        {"on a moving chunk", {10.37f, 0.1f, 0}, {}, {1, 1, 1}, {0.3f, 1.7f, 0}, {}, {1, 1, 1}, {0.5f, 0}, {}, false, false},
        {"turned", {}, {}, {1, 1, 1}, {1, 2, 0}, {0, 0, 33.3f}, {1, 1, 1}, {0.2f, 0.9f}, {0.4f, -0.1f}, false, false},
        {"turned backwards", {}, {}, {1, 1, 1}, {1, 2, 0}, {0, 0, -120}, {1, 1, 1}, {0.5f, 0.5f}, {}, true, false},
        {"on a turned, scaled parent", {-4, 3, 0}, {0, 0, 77}, {1.5f, 0.7f, 1}, {0.25f, 0.5f, 0}, {0, 0, 12}, {2, 2, 1},
         {0, 0}, {0.3f, 0.3f}, false, true},
        {"mirrored by scale", {2, 0, 0}, {}, {-1, 1, 1}, {0.6f, 0, 0}, {}, {1, -2, 1}, {1, 0.5f}, {0.2f, 0}, true, true},
        {"tilted out of the plane", {}, {20, 40, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 200}, {1, 1, 1}, {0.5f, 0.5f}, {}, false, false},
        {"a quarter turn about x", {}, {90, 0, 0}, {1, 1, 1}, {0, 1, 0}, {0, 0, 30}, {1, 1, 1}, {0.5f, 0.5f}, {}, false, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "case" + std::to_string(index++);
        SceneObject& parent = world.createObject(name);
        parent.setPosition(c.parentAt);
        parent.setEulerAngles(c.parentTurn);
        parent.setLocalScale(c.parentScale);
        auto asset = solid(name, {0, 255, 0, 255}, 24);
        asset.value->sprite.pivot = c.pivot;
        SpriteRenderer& r = sprite(name + "-sprite", asset, {});
        // The local values are set after the parent, so each case's numbers are read in the
        // parent's space, whatever parenting did to the earlier placement.
        r.object().setParent(&parent);
        r.object().setLocalPosition(c.at);
        r.object().setLocalRotation(Quat::euler(c.turn));
        r.object().setLocalScale(c.scale);
        r.offset = c.offset;
        r.flipX = c.flipX;
        r.flipY = c.flipY;

        expectPlainBounds(r, r.object(), {r.sprite()->sprite.worldSize(), c.pivot, c.flipX, c.flipY, c.offset});
        auto& mesh = r.object().add<MeshRenderer>();
        mesh.size = {0.7f, 1.9f};
        expectPlainBounds(mesh, r.object(), Picture{mesh.size});
    }
}

// A turn skips the trigonometry where it knows the answer; it must still be
// exactly what std::cos and std::sin give.
TEST(Turn, IsTheCosineAndSineToTheBit)
{
    // 0.0 and -0.0 give sines that differ only in sign, and 1000 goes beyond a full turn.
    for (float deg : {0.0f, -0.0f, 1e-30f, 1e-6f, 30.0f, 90.0f, 180.0f, -45.0f, 359.0f, 1000.0f}) {
        const float rad = deg * std::numbers::pi_v<float> / 180.0f;
        const Turn turn = Turn::degrees(deg);
        EXPECT_EQ(bits(turn.cos), bits(std::cos(rad))) << deg;
        EXPECT_EQ(bits(turn.sin), bits(std::sin(rad))) << deg;
    }
}

} // namespace
