// The plain spring: the direction table, the bounce and its looks, who is
// thrown and who hears it, and the random appearance.

#include "world/SpringFixture.hpp"
#include "world/SpringUnit.hpp"

#include <algorithm>
#include <cmath>

using namespace platform;
using world_test::SpringTest;

namespace {

// One turn of the spring's root about z. Positive degrees turn counterclockwise, so up turned by
// 90 points left.
struct Turn {
    const char* name;
    float degrees;
    Vec2 direction;  // of the impulse; zero for none
};

class SpringDirectionTest : public SpringTest, public ::testing::WithParamInterface<Turn> {};

} // namespace

TEST_P(SpringDirectionTest, TheRootsTurnChoosesTheImpulse)
{
    auto unit = springUnit<spring>({0, 0, 0}, GetParam().degrees);
    unit.behaviour.jumpforce = 2;
    unit.behaviour.jn = 1.5f;
    SceneObject& b = ball();
    // For the slanted and almostUp turns the expected velocity is zero, so these rows also show
    // that the body is stopped even when no impulse follows.
    b.get<Body2D>()->velocity = {0.7f, -0.4f};  // stopped before the throw

    unit.behaviour.onTriggerBegin(touchBy(b));
    waitOutBounce();

    const Vec2 v = b.get<Body2D>()->velocity;
    // The impulse is jumpforce x jn = 2 x 1.5 = 3 along the direction.
    EXPECT_NEAR(v.x, GetParam().direction.x * 3, 1e-5) << GetParam().name;
    EXPECT_NEAR(v.y, GetParam().direction.y * 3, 1e-5) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Turns, SpringDirectionTest,
                         ::testing::Values(Turn{"up", 0, {0, 1}}, Turn{"left", 90, {-1, 0}}, Turn{"right", -90, {1, 0}},
                                           Turn{"down", 180, {0, -1}}, Turn{"slanted", 45, {0, 0}},
                                           Turn{"almostUp", 0.01f, {0, 0}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SpringUnitTable, LettersFollowTheDirections)
{
    EXPECT_EQ(SpringUnit::flightLetter(SpringDirection::Up), "u");
    EXPECT_EQ(SpringUnit::flightLetter(SpringDirection::Left), "l");
    EXPECT_EQ(SpringUnit::flightLetter(SpringDirection::Right), "r");
    EXPECT_EQ(SpringUnit::flightLetter(SpringDirection::Down), "d");
    EXPECT_EQ(SpringUnit::flightLetter(SpringDirection::None), "");
    // The argument is the z component of a quaternion, not an angle: a turn by a about z has z =
    // sin(a / 2). For 90 degrees that is 0.7071. The 0.01 degrees of almostUp give about 0.00009,
    // which already counts as no direction.
    EXPECT_EQ(SpringUnit::directionOfZ(Quat::euler(0, 0, 90).normalized().z), SpringDirection::Left);
}

TEST_F(SpringTest, TheParentsTurnCountsForTheDirection)
{
    auto& turned = world.createObject("turnedChunk");
    turned.setLocalEulerAngles({0, 0, 180});
    auto unit = springUnit<spring>({0, 0, 0}, 0, false);
    // The unit is created inactive and hung below the parent first, then activated. Passing false
    // keeps its local turn of 0, so the world turn becomes the parent's 180, and that is what
    // direction has to read.
    unit.root.setParent(&turned, false);
    unit.root.setActive(true);
    EXPECT_EQ(SpringUnit(unit.behaviour).direction(), SpringDirection::Down);
}

TEST_F(SpringTest, TheBounceShowsThePressedLookForAFifthOfAGameSecond)
{
    auto unit = springUnit<spring>({0, 0, 0}, 0);
    unit.behaviour.onTriggerBegin(touchBy(ball()));
    // The two looks are switched by different means: the pressed one by enabling a component, the
    // released one by activating an object. A touch has to change both, and the end of the wait
    // has to change both back.
    EXPECT_TRUE(unit.pressed.enabled());
    EXPECT_FALSE(unit.released.activeSelf());

    frames(1);  // 0.4 game seconds: the wait yielded in the touch frame is tested now
    EXPECT_FALSE(unit.pressed.enabled());
    EXPECT_TRUE(unit.released.activeSelf());
}

TEST_F(SpringTest, ARenamedReleasedLookIsLoggedOnceAndThePressedLookStillShows)
{
    auto unit = springUnit<spring>({0, 0, 0}, 0);
    // The released look is found by its name below the root, so a new name makes the lookup fail
    // while the object itself still exists.
    unit.released.setName("coil");
    // Drops messages from the setup, so that the count below covers just the two bounces.
    log().clear();
    for (int bounce = 0; bounce < 2; ++bounce) {
        unit.behaviour.onTriggerBegin(touchBy(ball()));
        EXPECT_TRUE(unit.pressed.enabled());
        frames(1);
        EXPECT_FALSE(unit.pressed.enabled());
    }
    // An object that wasn't found can't be hidden, so it stays visible through both bounces.
    EXPECT_TRUE(unit.released.activeSelf());
    const std::string miss = "spring: expected object \"" + unit.root.path() + "/spring2\" is missing";
    const auto& lines = log().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(miss) != std::string::npos; }), 1);
}

TEST_F(SpringTest, OnlyThePlayerHearsTheSpringButEveryBodyIsThrown)
{
    struct Case {
        const char* tag;
        int voices;
    };
    for (const Case& c : {Case{"Player", 1}, Case{"enemy", 0}, Case{"Untagged", 0}}) {
        auto unit = springUnit<spring>({0, 0, 0}, 0);
        unit.behaviour.jumpforce = 1;
        SceneObject& thrown = ball(c.tag);
        // Voices are compared as a difference, because sounds from earlier cases may still be
        // counted.
        const int before = voices();
        // The touch is handed to the behaviour directly, so the result doesn't depend on where the
        // ball is or on the physics finding an overlap.
        unit.behaviour.onTriggerBegin(touchBy(thrown));
        EXPECT_EQ(voices() - before, c.voices) << c.tag;
        waitOutBounce();
        EXPECT_NEAR(thrown.get<Body2D>()->velocity.y, 1, 1e-5) << c.tag;
    }
}

TEST_F(SpringTest, BouncesCloseTogetherThrowTheLatestComer)
{
    auto unit = springUnit<spring>({0, 0, 0}, 0);
    unit.behaviour.jumpforce = 1;
    SceneObject& first = ball("Untagged", {5, 0, 0});
    SceneObject& second = ball("Untagged", {7, 0, 0});
    unit.behaviour.onTriggerBegin(touchBy(first));
    unit.behaviour.onTriggerBegin(touchBy(second));
    // There is one slot for the touched collider, and the second touch overwrites it while the
    // first bounce is still waiting. Both bounces read it when their wait ends, so the first ball
    // is never thrown.
    EXPECT_EQ(unit.behaviour.kk.get(), second.get<Collider2D>());
    waitOutBounce();
    EXPECT_EQ(first.get<Body2D>()->velocity.y, 0);
    // Each bounce stops the body before its impulse, so two give one throw.
    EXPECT_NEAR(second.get<Body2D>()->velocity.y, 1, 1e-5);
}

TEST_F(SpringTest, AColliderWithoutABodyIsOnlyAnimated)
{
    auto unit = springUnit<spring>({0, 0, 0}, 0);
    auto& post = world.createObject("post");
    // Placed away from the origin, so that the position check at the end would notice a post that
    // had been moved.
    post.setPosition({5, 0, 0});
    post.add<BoxCollider2D>();
    unit.behaviour.onTriggerBegin(touchBy(post));
    EXPECT_TRUE(unit.pressed.enabled());
    waitOutBounce();
    EXPECT_FALSE(unit.pressed.enabled());
    EXPECT_EQ(post.position().x, 5);
}

TEST_F(SpringTest, AFloorSpringThrowsTheStandingPlayerUpAndItComesBackDown)
{
    MoveByPad& player = flyingPlayer();
    const float standY = player.object().position().y;
    // The spring lies 0.05 above the floor, where the standing player overlaps it. Here the
    // physics itself reports the touch, unlike in the tests that call onTriggerBegin.
    auto unit = springUnit<spring>({player_test::kStandX, player_test::kFloorTop + 0.05f, 0}, 0);
    unit.behaviour.jumpforce = 0.5f;
    unit.behaviour.jn = 1;

    frames(3);
    // The throw starts at 0.5 x 1 = 0.5; the lower limit leaves room for what gravity takes off
    // within the three frames.
    EXPECT_GT(bodyOf(player).velocity.y, 0.3f);
    EXPECT_TRUE(player.push);  // a throw is not a flip: a tap may still reverse gravity
    // Switched off, or the returning player would land on it and be thrown again instead of coming
    // to rest.
    unit.root.setActive(false);
    float top = standY;
    for (int i = 0; i < 40; ++i) {
        frames();
        // The highest point has to be collected along the way, since the player is back on the
        // floor when the loop ends.
        top = std::max(top, player.object().position().y);
    }
    EXPECT_GT(top, standY + 0.5f);
    EXPECT_LT(top, player_test::kCeilingBottom);
    EXPECT_NEAR(player.object().position().y, standY, 0.02f);
    EXPECT_GT(player.chaScale.y, 0);
}

namespace {

// A pair of odds: one spring in n stays, and one in n2 of those that stay is big.
struct Appearance {
    const char* name;
    int n;
    int n2;
};

// Runs the same checks on both spring kinds, so their random appearance can't drift apart
// unnoticed.
template <class Spring>
class RandomAppearanceTest : public SpringTest {};

using SpringKinds = ::testing::Types<spring, spring_vesk>;
TYPED_TEST_SUITE(RandomAppearanceTest, SpringKinds);

} // namespace

TYPED_TEST(RandomAppearanceTest, OneInNStaysAndOneKeptInN2IsBig)
{
    // Counts of 0 give no range to draw from: those draws are skipped.
    const std::vector<Appearance> cases{
        {"allKeptAllBig", 1, 1}, {"allKept", 1, 7}, {"mostGone", 10, 7}, {"zeroRangesKeepAllNormal", 0, 0}};
    for (const Appearance& c : cases) {
        constexpr int count = 70;
        std::vector<world_test::SpringUnitParts<TypeParam>> springs;
        std::vector<platform::Ref<platform::SceneObject>> roots;  // a removed spring is gone after the frame
        for (int i = 0; i < count; ++i) {
            // Created inactive, because the odds must be in place before activation starts the
            // behaviour and its draws.
            auto unit = this->template springUnit<TypeParam>({0, 0, 0}, 0, false);
            unit.behaviour.randomAppear = true;
            unit.behaviour.n = c.n;
            unit.behaviour.n2 = c.n2;
            unit.root.setActive(true);
            springs.push_back(unit);
            roots.push_back(unit.root.ref());
        }
        this->frames(1);
        int kept = 0, big = 0;
        for (std::size_t i = 0; i < springs.size(); ++i) {
            // The parts of a removed spring refer to objects that are gone, so the reference has
            // to be tested before any of them is touched.
            if (!roots[i].get()) continue;
            auto& unit = springs[i];
            ++kept;
            const bool isBig = unit.behaviour.wang == 1;
            big += isBig ? 1 : 0;
            // A big spring differs in more than size: it also throws harder, 1.5 against 1.2, and
            // its sensor is on layer 0 instead of 8.
            EXPECT_FLOAT_EQ(unit.behaviour.jn, isBig ? 1.5f : 1.2f) << c.name;
            const Vec3 scale = isBig ? Vec3{1.5f, 1.5f, 1} : Vec3{1, 1, 1};
            EXPECT_EQ(unit.sensor.localScale(), scale) << c.name;
            EXPECT_EQ(unit.tile.localScale(), scale) << c.name;
            EXPECT_EQ(unit.sensor.layer(), isBig ? 0 : 8) << c.name;
        }
        if (c.n <= 1) {
            EXPECT_EQ(kept, count) << c.name;
        } else {
            EXPECT_GT(kept, 0) << c.name;
            // With n = 10 about 7 of 70 stay; the limit of 70 / 3 = 23 leaves wide room for
            // chance.
            EXPECT_LT(kept, count / 3) << c.name;
        }
        if (c.n2 == 1) {
            EXPECT_EQ(big, kept) << c.name;
        } else if (c.n2 == 0) {
            EXPECT_EQ(big, 0) << c.name;
        } else if (c.n == 1) {
            EXPECT_GT(big, 0) << c.name;
            EXPECT_LT(big, kept / 2) << c.name;
        }
        for (const auto& root : roots) {
            if (platform::SceneObject* alive = root.get()) this->world.destroy(*alive);
        }
        this->frames(1);
    }
}

TEST_F(SpringTest, WithoutRandomAppearanceNothingIsDrawn)
{
    world.random().setSeed(3);
    // The first number a fresh generator with the same seed gives. The world must still have it to
    // give after the spring has started; one draw in between would shift the sequence.
    const int expected = Random(3).range(0, 1000);
    auto unit = springUnit<spring>({0, 0, 0}, 0);
    // Odds of one in 1000 mean that a spring which did draw would almost surely be removed, and
    // the destroying check would show it.
    unit.behaviour.n = 1000;
    frames(1);
    EXPECT_FALSE(unit.root.destroying());
    EXPECT_EQ(world.random().range(0, 1000), expected);
}
