/*
 * Checks which trigger overlaps are reported, to whom and when. Objects built by boxAt() carry a
 * ContactRecorder, so each side of a pair writes its own journal line and the tests compare those
 * lines exactly. Several tests clear the journal between phases, so that a begin from setting up
 * does not mix with what follows. Creation, destruction and composite changes around a report are
 * followed over the next frames, since their effect on the pairs can come later than the call.
 */
#include "PhysicsTestWorld.hpp"

using namespace platform;
using testing_support::ContactRecorder;
using testing_support::journal;
using TriggerReportTest = testing_support::PhysicsWorldTest;

namespace {
// std::nullopt stands for an object with no Body2D at all, which is a different case from a static
// body.
struct PairCase {
    const char* name;
    std::optional<BodyType2D> trigger;
    std::optional<BodyType2D> other;
    bool reported;
};

// A body on either side is enough, even a static one, so two static bodies report while two bare
// colliders do not. Box2D itself makes no contacts between static bodies.
const PairCase pairCases[] = {
    {"KinematicTriggerStaticBody", BodyType2D::Kinematic, BodyType2D::Static, true},
    {"StaticTriggerKinematicBody", BodyType2D::Static, BodyType2D::Kinematic, true},
    {"KinematicTriggerKinematicBody", BodyType2D::Kinematic, BodyType2D::Kinematic, true},
    {"StaticTriggerStaticBody", BodyType2D::Static, BodyType2D::Static, true},
    {"KinematicTriggerNoBody", BodyType2D::Kinematic, std::nullopt, true},
    {"NoBodyTriggerKinematicBody", std::nullopt, BodyType2D::Kinematic, true},
    {"NoBodyTriggerStaticBody", std::nullopt, BodyType2D::Static, true},
    {"DynamicTriggerNoBody", BodyType2D::Dynamic, std::nullopt, true},
    {"NoBodyTriggerDynamicBody", std::nullopt, BodyType2D::Dynamic, true},
    {"NoBodyOnEitherSide", std::nullopt, std::nullopt, false},
};
} // namespace

TEST_F(TriggerReportTest, NonDynamicTriggerPairsReportWhenEitherSideHasABody)
{
    for (const PairCase& c : pairCases) {
        SCOPED_TRACE(c.name);
        journal().clear();
        SceneObject& trigger = boxAt(std::string("trigger") + c.name, 0, 0, c.trigger, true);
        SceneObject& other = boxAt(std::string("other") + c.name, 0.5f, 0, c.other);
        for (SceneObject* o : {&trigger, &other}) {
            // A dynamic body would otherwise start to fall; with gravity off the half-unit overlap
            // stays put.
            if (auto* body = o->get<Body2D>()) body->gravityScale = 0;
        }
        // Two frames, yet one begin per side is expected: an overlap that lasts must not begin
        // again.
        frames(2);
        std::vector<std::string> expected;
        if (c.reported) {
            expected = {trigger.name() + ":triggerBegin:" + other.name(), other.name() + ":triggerBegin:" + trigger.name()};
        }
        // Which side hears first is left open here, so both lists are sorted before they are
        // compared.
        std::sort(journal().begin(), journal().end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(journal(), expected);
        // Far apart from the next case's pair.
        trigger.setPosition({0, 100, 0});
        other.setPosition({0, -100, 0});
        world.destroy(trigger);
        world.destroy(other);
        frames();
    }
}

TEST_F(TriggerReportTest, TwoTriggersReportTheirOverlapAndItsEnd)
{
    SceneObject& a = boxAt("a", 0, 0, BodyType2D::Kinematic, true);
    SceneObject& b = boxAt("b", 0.5f, 0, BodyType2D::Kinematic, true);
    frames();
    EXPECT_EQ(linesOf("a:"), (std::vector<std::string>{"a:triggerBegin:b"}));
    journal().clear();
    b.setPosition({5, 0, 0});
    frames();
    EXPECT_EQ(linesOf("a:"), (std::vector<std::string>{"a:triggerEnd:b"}));
    // Both sides hear of the end, each naming the other.
    EXPECT_EQ(linesOf("b:"), (std::vector<std::string>{"b:triggerEnd:a"}));
    (void)a;
}

TEST_F(TriggerReportTest, ChildSensorReportsToItselfAndNotToItsBodysObject)
{
    SceneObject& player = boxAt("player", 0, 0, BodyType2D::Dynamic);
    player.get<Body2D>()->gravityScale = 0;
    // Spans x from 0.75 to 1.25, inside the wall's 0.7 to 1.7. The player's own box ends at 0.5
    // and touches neither, so a line under its name could come only from the child's sensor.
    SceneObject& front = boxAt("front", 1, 0, std::nullopt, true, {0.5f, 0.5f}, &player);
    SceneObject& wall = boxAt("wall", 1.2f, 0, std::nullopt);
    frames();
    // A collider without a body of its own attaches to the one on its parent.
    EXPECT_EQ(front.get<BoxCollider2D>()->attachedBody(), player.get<Body2D>());
    EXPECT_EQ(linesOf("front:"), (std::vector<std::string>{"front:triggerBegin:wall"}));
    EXPECT_EQ(linesOf("player:"), std::vector<std::string>{});
    EXPECT_EQ(linesOf("wall:"), (std::vector<std::string>{"wall:triggerBegin:front"}));
    (void)wall;
}

TEST_F(TriggerReportTest, ReEnabledSensorReportsANewBeginAndNoEnd)
{
    SceneObject& sensor = boxAt("sensor", 0, 0, BodyType2D::Kinematic, true);
    boxAt("coin", 0.3f, 0, std::nullopt);
    frames();
    ASSERT_EQ(linesOf("sensor:"), (std::vector<std::string>{"sensor:triggerBegin:coin"}));
    journal().clear();
    sensor.get<BoxCollider2D>()->setEnabled(false);
    frames(2);
    EXPECT_TRUE(journal().empty()) << "disabling forgets without an end";
    sensor.get<BoxCollider2D>()->setEnabled(true);
    frames(2);
    // Nothing has moved, yet the pair counts as new, since it was forgotten while the sensor was
    // disabled.
    EXPECT_EQ(linesOf("sensor:"), (std::vector<std::string>{"sensor:triggerBegin:coin"}));
}

TEST_F(TriggerReportTest, PickUpDestroyedInItsFirstReportGetsNoSecondReport)
{
    // The pick-up's collider joins first, so it hears of the first pair first.
    SceneObject& pickup = boxAt("pickup", 0, 0, std::nullopt, true);
    pickup.get<ContactRecorder>()->destroySelfOnBegin = true;
    // Outlives its object, to read its count afterwards.
    auto pickupRecorder = std::static_pointer_cast<ContactRecorder>(pickup.get<ContactRecorder>()->shared_from_this());
    SceneObject& player = boxAt("player", 0.2f, 0, BodyType2D::Dynamic);
    player.get<Body2D>()->gravityScale = 0;
    // With its box the player now has two colliders over the pick-up, so one step finds two pairs.
    // The first report marks the pick-up for destruction, and the second pair must then stay
    // silent.
    auto& feet = player.add<CircleCollider2D>();
    feet.radius = 0.4f;
    feet.isTrigger = true;

    struct Watcher : Behaviour {
        static const ClassInfo& info()
        {
            static const ClassInfo info = ClassBuilder<Watcher>("Watcher").build();
            return info;
        }
        const ClassInfo& classInfo() const override { return info(); }
        bool sawPickup = false;
        // Looks for the pick-up during the frame, as the test body regains control after the
        // object is gone.
        void update() override { sawPickup = world().find("pickup") != nullptr; }
    };
    auto& watcher = world.createObject("watcher").add<Watcher>();

    world.time().setTimeScale(20);  // 20 steps in the frame that takes it
    frames();
    EXPECT_EQ(linesOf("pickup:"), (std::vector<std::string>{"pickup:triggerBegin:player"}));
    EXPECT_EQ(linesOf("player:"), std::vector<std::string>{}) << "no report about an object marked for destruction";
    // 19 more steps follow in the same frame, so a count above zero would show that the marked
    // object still took part in stays.
    EXPECT_EQ(player.get<ContactRecorder>()->stays + pickupRecorder->stays, 0);
    EXPECT_TRUE(watcher.sawPickup) << "destruction waits for the end of the frame";
    EXPECT_EQ(world.find("pickup"), nullptr);
}

TEST_F(TriggerReportTest, TwoOverlapsBeginningInOneStepAreTwoReports)
{
    boxAt("sensor", 0, 0, BodyType2D::Kinematic, true, {3, 1});
    boxAt("coinA", -1, 0, std::nullopt);
    boxAt("coinB", 1, 0, std::nullopt);
    frames();
    auto lines = linesOf("sensor:");
    // The sensor spans -1.5 to 1.5 and covers both coins. Sorting leaves the order within the step
    // open.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"sensor:triggerBegin:coinA", "sensor:triggerBegin:coinB"}));
}

TEST_F(TriggerReportTest, ReportsReachDisabledBehaviours)
{
    SceneObject& sensor = boxAt("sensor", 0, 0, BodyType2D::Kinematic, true);
    // The collider stays enabled; it is the listening behaviour that is switched off.
    sensor.get<ContactRecorder>()->setEnabled(false);
    boxAt("coin", 0.3f, 0, std::nullopt);
    frames();
    EXPECT_EQ(linesOf("sensor:"), (std::vector<std::string>{"sensor:triggerBegin:coin"}));
}

TEST_F(TriggerReportTest, MergedBoxesReportAsTheirCompositeWithItsTag)
{
    SceneObject& chunk = world.createObject("chunkEnd");
    chunk.setTag("end");
    chunk.add<Body2D>().bodyType = BodyType2D::Kinematic;
    auto& composite = chunk.add<CompositeCollider2D>();
    // The boxes themselves are not triggers, so the triggerBegin lines below show that the
    // composite's flag decides.
    composite.isTrigger = true;
    chunk.add<ContactRecorder>();
    for (float x : {0.0f, 1.0f}) {
        SceneObject& part = boxAt("part", x, 0, std::nullopt, false, {1, 1}, &chunk);
        part.get<BoxCollider2D>()->usedByComposite = true;
    }
    // Spans 0.25 to 0.75 and so straddles the seam at 0.5, touching both boxes.
    SceneObject& player = boxAt("player", 0.5f, 0, BodyType2D::Dynamic, false, {0.5f, 0.5f});
    player.get<Body2D>()->gravityScale = 0;
    frames();
    EXPECT_EQ(linesOf("player:"), (std::vector<std::string>{"player:triggerBegin:chunkEnd"})) << "one pair for both boxes";
    EXPECT_EQ(player.get<ContactRecorder>()->lastOtherTag, "end");
    EXPECT_EQ(player.get<ContactRecorder>()->lastContact.collider, &composite);
    EXPECT_EQ(linesOf("chunkEnd:"), (std::vector<std::string>{"chunkEnd:triggerBegin:player"}));
    // The parts have recorders too, and their silence shows that merged boxes no longer report for
    // themselves.
    EXPECT_EQ(linesOf("part:"), std::vector<std::string>{});
}

TEST_F(TriggerReportTest, CopyMadeInsideAReportExistsAtOnceAndJoinsWhenTheStepEnds)
{
    struct Spawner : Behaviour {
        static const ClassInfo& info()
        {
            static const ClassInfo info = ClassBuilder<Spawner>("Spawner").build();
            return info;
        }
        const ClassInfo& classInfo() const override { return info(); }
        SceneObject* made = nullptr;
        bool foundAtOnce = false;
        void onTriggerBegin(const Contact2D&) override
        {
            // The copy overlaps the sensor as well, so without this check its own begin would lead
            // to a further copy.
            if (made) return;
            made = &world().instantiate(*world().findTemplate("coin"), {Vec3{0, 0, 0}});
            foundAtOnce = world().find("coin(Clone)") == made;
            // Gives the copy's journal lines a prefix of their own.
            made->setName("spawned");
        }
    };
    SceneObject& coin = world.createTemplate("coin");
    coin.add<BoxCollider2D>();
    // The recorder is copied along with the template, which is how the copy comes to journal its
    // own report below.
    coin.add<testing_support::ContactRecorder>();
    SceneObject& sensor = boxAt("sensor", 0, 0, BodyType2D::Kinematic, true);
    auto& spawner = sensor.add<Spawner>();
    boxAt("first", 0.2f, 0, std::nullopt);
    frames();
    ASSERT_NE(spawner.made, nullptr);
    EXPECT_TRUE(spawner.foundAtOnce);
    EXPECT_EQ(world.find("spawned"), spawner.made);
    EXPECT_EQ(linesOf("sensor:"), (std::vector<std::string>{"sensor:triggerBegin:first"})) << "joins after the step";
    frames();
    // The copy also overlaps the first box, but neither has a body, so that pair is not reported
    // and the sensor's line stands alone.
    EXPECT_EQ(linesOf("spawned:"), (std::vector<std::string>{"spawned:triggerBegin:sensor"}));
}

TEST_F(TriggerReportTest, BoxesJoinACompositeAddedLaterAndLeaveItWhenItIsDisabled)
{
    SceneObject& chunk = world.createObject("chunk");
    chunk.add<ContactRecorder>();
    SceneObject& part = boxAt("part", 0, 0, std::nullopt, true, {1, 1}, &chunk);
    // The flag has no effect until there is a composite above the box; up to then the box reports
    // for itself.
    part.get<BoxCollider2D>()->usedByComposite = true;
    SceneObject& player = boxAt("player", 0.2f, 0, BodyType2D::Dynamic, false, {0.5f, 0.5f});
    player.get<Body2D>()->gravityScale = 0;
    frames();
    EXPECT_EQ(linesOf("player:"), (std::vector<std::string>{"player:triggerBegin:part"})) << "no composite yet";

    journal().clear();
    auto& composite = chunk.add<CompositeCollider2D>();
    composite.isTrigger = true;
    frames();
    EXPECT_EQ(linesOf("player:"), (std::vector<std::string>{"player:triggerBegin:chunk"})) << "the merged box ends silently";

    journal().clear();
    composite.setEnabled(false);
    frames();
    // Going back is silent too: the box begins anew and no end arrives for the composite.
    EXPECT_EQ(linesOf("player:"), (std::vector<std::string>{"player:triggerBegin:part"}));
}
