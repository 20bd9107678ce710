/*
 * Moves pieces along the line to an end marker and checks where they get to. A copy made from a
 * template may take its speed from the shared state, depending on its tag. A negative speed drives
 * the piece away from the marker, and a large one must not carry it past.
 */
#include "world/CourseFixture.hpp"

namespace world_test {
namespace {

class transportTest : public CourseTest {
protected:
    platform::SceneObject& marker = endMarker({-3, 0, 0});
};

struct CreationCase {
    const char* what;
    float hdsSpd;
    const char* tag;
    float expected;
};

class transportCreation : public transportTest, public ::testing::WithParamInterface<CreationCase> {};

TEST_P(transportCreation, TakesTheSharedSpeedOnlyForChunks)
{
    const CreationCase& c = GetParam();
    // Set before the copy is made, because the copy picks its speed up on creation. Zero means
    // there is no shared speed, so the piece's own 0.3 stays.
    state->hdsSpd = c.hdsSpd;
    auto& t = world.createTemplate("piece");
    t.setTag(c.tag);
    t.add<transport>().maxSpeed = 0.3f;
    auto& copy = world.instantiate(t, {.position = platform::Vec3{5, 0, 0}});
    EXPECT_FLOAT_EQ(copy.get<transport>()->maxSpeed, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Creation, transportCreation,
                         ::testing::Values(CreationCase{"zeroKeepsOwn", 0, "hurdleSet", 0.3f},
                                           CreationCase{"duringSlowDown", 0.05f, "hurdleSet", 0.05f},
                                           CreationCase{"notAChunk", 0.05f, "Untagged", 0.3f}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(transportTest, NegativeSpeedDriftsAwayAlongTheLine)
{
    auto& mover = world.createObject("mover");
    mover.setPosition({1, 3, 0});  // 5 units from the marker at (-3, 0)
    mover.add<transport>().maxSpeed = -0.08f;
    world.time().setTimeScale(20);
    // The offset from the marker starts as (4, 3), length 5. 0.08 × 20 adds 1.6, giving 6.6, while
    // y / x stays 3 / 4 because the direction does not change.
    frames(50);  // 20 game seconds
    const platform::Vec3 at = mover.position();
    const platform::Vec3 away = at - marker.position();
    EXPECT_GT(at.x, 1);
    EXPECT_NEAR(away.length(), 5 + 0.08f * 20, 0.01f);
    EXPECT_NEAR(away.y / away.x, 3.0f / 4.0f, 1e-4f);
}

TEST_F(transportTest, StopsExactlyOnTheTarget)
{
    auto& mover = world.createObject("mover");
    mover.setPosition({-2.99f, 0, 0});
    // The gap is 0.01, but one 0.02 second frame at speed 10 covers 0.2 even at time scale 1. The
    // step has to be cut to the gap to land exactly on the marker.
    mover.add<transport>().maxSpeed = 10;
    frames(3);
    EXPECT_EQ(mover.position(), marker.position());
}

} // namespace
} // namespace world_test
