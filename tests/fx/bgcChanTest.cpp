/*
 * Follows bgcChan through its three uses: a trigger the player enters, a button that ends the
 * clouds, and an object that acts when it is created. An entry resets t, applies the stage given
 * by hdframeChanN and may start the sequence "chc", which moves a camera's colour towards chanc
 * frame by frame. Creation is where the cloud layer and the heart offer are decided, so those
 * tests set altitude, counters and children beforehand.
 */
#include "fx/BackgroundFixture.hpp"

#include "world/ranScaleNgo.hpp"
#include "support/CaseNames.hpp"

namespace fx_test {
namespace {

using bgcChanTest = BackgroundTest;

const Color red{1, 0, 0, 1};

TEST_F(bgcChanTest, OnlyThePlayerEnteringDuringARunActs)
{
    platform::Camera& sky = backgroundCamera();
    bgcChan& trigger = fadeTrigger(red);
    // Stage index 0 and a t of 0.5 are chosen to leave traces: an entry that acted would show the
    // balloon and set t back to 0.
    chunks.hdframeChanN = 0;
    trigger.t = 0.5f;
    chunks.stt = 0;
    enter(trigger);
    trigger.onTriggerBegin(world_test::reportOf(world.createObject("cloud")));
    chunks.stt = 1;
    // A run is on now, so only the check for the player can turn this entry away; the two before
    // it came with stt at 0.
    trigger.onTriggerBegin(world_test::reportOf(world.createObject("cloud")));
    frames(1);
    EXPECT_FLOAT_EQ(trigger.t, 0.5f);
    EXPECT_FALSE(trigger.isSequenceRunning("chc"));
    EXPECT_FALSE(balloon.activeSelf());
    expectColor(sky.backgroundColor, {0, 0, 1, 1});
}

TEST_F(bgcChanTest, TheBackgroundCameraReachesTheColourAfterFiveThousandFrames)
{
    platform::Camera& sky = backgroundCamera();
    bgcChan& trigger = fadeTrigger(red);
    expectColor(trigger.orCol, {0, 0, 1, 1});
    enter(trigger);
    frames(100);
    // A straight blend would be at about 100 / 5000 = 0.02 red by now, so a value above 0.5 shows
    // that the early frames move the colour much faster.
    EXPECT_GT(sky.backgroundColor.r, 0.5f) << "quick at first";
    EXPECT_LT(sky.backgroundColor.r, 1.0f);
    // Brings the total to 4950 frames, just short of the end; the next 100 pass it.
    frames(4850);
    EXPECT_TRUE(trigger.isSequenceRunning("chc"));
    frames(100);
    EXPECT_FALSE(trigger.isSequenceRunning("chc"));
    expectColor(sky.backgroundColor, red);
    expectColor(trigger.nowc, red);
    expectColor(mainCamera.backgroundColor, {0.5f, 0.5f, 0.5f, 1});
}

TEST_F(bgcChanTest, WithoutABackgroundCameraTheMainCameraFadesInAThousandFrames)
{
    bgcChan& trigger = fadeTrigger(red);
    // With no "Camera_bg" in the scene, the starting colour is taken from the main camera.
    expectColor(trigger.nowc, {0.5f, 0.5f, 0.5f, 1});
    enter(trigger);
    frames(990);
    EXPECT_TRUE(trigger.isSequenceRunning("chc"));
    frames(20);
    EXPECT_FALSE(trigger.isSequenceRunning("chc"));
    expectColor(mainCamera.backgroundColor, red);
}

TEST_F(bgcChanTest, ASecondEntryRestartsFromTheColourReachedWithASecondFadeBeside)
{
    platform::Camera& sky = backgroundCamera();
    bgcChan& trigger = fadeTrigger(red);
    enter(trigger);
    frames(50);
    const Color reached = sky.backgroundColor;
    enter(trigger);
    EXPECT_FLOAT_EQ(trigger.t, bgcChan::backgroundStep) << "reset, and the new fade made its first step";
    frames(1);
    // The entry left t at one step, and in this frame both running fades add one each: 1 + 2 = 3.
    EXPECT_NEAR(trigger.t, 3 * bgcChan::backgroundStep, 1e-6f) << "two fades share t";
    EXPECT_GT(sky.backgroundColor.r, reached.r);
    // Two steps per frame cover the 5000 steps in 2500 frames. An entry does not stop the earlier
    // fade, it only resets the shared t.
    frames(2500);
    EXPECT_FALSE(trigger.isSequenceRunning("chc")) << "together they finish in half the frames";
    expectColor(sky.backgroundColor, red);
}

TEST_F(bgcChanTest, ANightSkyDimsTheSunAwayADaySkyKeepsIt)
{
    struct Case {
        const char* name;
        Color sky;
        bool dims;
    };
    const Case cases[] = {{"night", {0.41f, 0.47f, 0.66f, 1}, true}, {"dusk", {0.63f, 0.66f, 0.78f, 1}, false}};
    for (const Case& c : cases) {
        backgroundCamera();
        frames(1);
        auto* flare = world.find("Camera_bg")->get<lensFlareCon>();
        enter(fadeTrigger(c.sky));
        EXPECT_EQ(flare->isSequenceRunning("dim"), c.dims) << c.name;
        // The next case looks the camera up by name, so this one must be gone first; the frame
        // after it carries out the destruction.
        world.destroy(flare->object());
        frames(1);
    }
}

struct StageCase {
    const char* name;
    int stage;
    bool balloon, crane;
};

class bgcChanStage : public BackgroundTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(bgcChanStage, TheStageShowsItsFlyer)
{
    const StageCase& c = GetParam();
    chunks.hdframeChanN = c.stage;
    bgcChan& trigger = background("flyerTrigger", [](bgcChan&) {});
    // A value other than 0, so that the reset by the entry can be seen even where the stage shows
    // no flyer.
    trigger.t = 0.7f;
    enter(trigger);
    EXPECT_FLOAT_EQ(trigger.t, 0) << "progress restarts on every entry";
    EXPECT_EQ(balloon.activeSelf(), c.balloon);
    EXPECT_EQ(crane.activeSelf(), c.crane);
    EXPECT_FALSE(trigger.isSequenceRunning("chc")) << "no fade without chanCol";
}

// The stage index counts from 0: index 0 shows the balloon, index 2 the crane, and 1 and 11
// neither.
INSTANTIATE_TEST_SUITE_P(Stages, bgcChanStage,
                         ::testing::Values(StageCase{"One", 0, true, false}, StageCase{"Two", 1, false, false},
                                           StageCase{"Three", 2, false, true}, StageCase{"Twelve", 11, false, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(bgcChanTest, StageSixPlacesTheCloudBackdropOnceAndBringsTheFlareBack)
{
    backgroundCamera();
    auto& flare = *world.find("Camera_bg")->get<platform::LensFlare>();
    auto& backdrop = world.createTemplate("cloudBack");
    chunks.hdframeChanN = 5;
    bgcChan& trigger = background("stage6", [&](bgcChan& b) { b.cloudBack = backdrop.ref(); });
    // Starts the dimming that the stage has to undo; ten frames are enough to bring the brightness
    // below 1.
    world.find("Camera_bg")->get<lensFlareCon>()->smdoff();
    frames(10);
    ASSERT_LT(flare.brightness, 1);
    enter(trigger);
    EXPECT_FLOAT_EQ(flare.brightness, 1);
    EXPECT_TRUE(flare.enabled());
    // The set-up never turned chanCol on, so here the stage itself starts the fade.
    EXPECT_TRUE(trigger.isSequenceRunning("chc"));
    SceneObject* placed = world.find("cloudBack(Clone)");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->position(), bgcChan::cloudBackAt);
    EXPECT_EQ(placed->parent(), nullptr);
    enter(trigger);  // a restart reaches stage 6 again
    frames(1);
    int copies = 0;
    // The comparison adds 1 for each match, so two entries that placed two backdrops would give 2.
    for (SceneObject* o : world.allObjects()) copies += o->name() == "cloudBack(Clone)";
    EXPECT_EQ(copies, 1);
    // Gives the dimming started by smdoff time to go on; if it were still running, the brightness
    // would fall below 1 again.
    frames(600);
    EXPECT_FLOAT_EQ(flare.brightness, 1) << "the run's dimming does not take it away again";
}

TEST_F(bgcChanTest, CloudBackStopEndsTheCloudsAndFadesBgcBack)
{
    platform::Camera& sky = backgroundCamera();
    // Carries the name a placed copy of the template gets, which is how cloudBackStop can find it.
    auto& backdrop = world.createObject("cloudBack(Clone)");
    auto& cloud = world.createObject("cloud", &backdrop).add<ranScaleNgo>();
    auto& resting = world.createObject("cloud", &backdrop);
    // An inactive cloud has to be told to end as well, so the search must include inactive
    // children.
    resting.setActive(false);
    auto& restingCloud = resting.add<ranScaleNgo>();
    bgcChan& home = background("bgc", [](bgcChan& b) { b.chanc = red; });
    bgcChan& button = background("stopButton", [](bgcChan&) {});
    ASSERT_EQ(button.bgcChann.get(), &home);
    // Red with t at 0.5 stands for a fade caught halfway.
    sky.backgroundColor = red;
    home.t = 0.5f;
    button.cloudBackStop();
    EXPECT_TRUE(cloud.endCre);
    EXPECT_TRUE(restingCloud.endCre);
    EXPECT_TRUE(home.resetCol);
    // From 0.5 the remaining half takes 2500 frames at one step each, so 2600 are enough to get
    // back to blue.
    frames(2600);
    expectColor(sky.backgroundColor, {0, 0, 1, 1});
    expectColor(home.nowc, {0, 0, 1, 1});
}

TEST_F(bgcChanTest, CloudBackStopAfterAFinishedFadeOnlyResetsNowc)
{
    platform::Camera& sky = backgroundCamera();
    bgcChan& home = background("bgc", [](bgcChan& b) { b.chanc = red; });
    sky.backgroundColor = red;
    // A t beyond 1 marks the fade as finished: nowc still goes back to the starting blue, but no
    // fade runs and the camera stays red.
    home.t = 1.5f;
    home.cloudBackStop();
    frames(1);
    expectColor(home.nowc, {0, 0, 1, 1});
    expectColor(sky.backgroundColor, red);
}

struct CloudsCase {
    float alti;
    bool shown;
};

class bgcChanClouds : public BackgroundTest, public ::testing::WithParamInterface<CloudsCase> {};

TEST_P(bgcChanClouds, TheCloudLayerShowsWithinItsAltitudeBand)
{
    // Set before the object is created, because the altitude is looked at then. Both limits are
    // exclusive: 2000 and 7500 hide the layer, 2001 and 7499 show it.
    altitude.alti = GetParam().alti;
    SceneObject* clouds = nullptr;
    background("cloudss", [&](bgcChan& b) {
        clouds = &world.createObject("clouds", &b.object());
        clouds->setActive(false);
    });
    EXPECT_EQ(clouds->activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Altitudes, bgcChanClouds,
                         ::testing::Values(CloudsCase{2000, false}, CloudsCase{2001, true}, CloudsCase{7499, true},
                                           CloudsCase{7500, false}), testing_support::caseName);

// The defaults describe a moment at which an offer is allowed, so a row needs to spell out just
// the value that rules it out.
struct OfferCase {
    const char* name;
    int minilang, playTotalCount;
    int stt = 1, clrCount = 3, heartn = -1;
    bool due = true;  // then made when the first draw is 0
};

class bgcChanHeartOffer : public BackgroundTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(bgcChanHeartOffer, TheOfferFollowsRunsLostAndThenTheDraw)
{
    const OfferCase& c = GetParam();
    state->minilang = c.minilang;
    state->playTotalCount = c.playTotalCount;
    chunks.stt = c.stt;
    chunks.clrCount = c.clrCount;
    heartRow.heartn = c.heartn;
    for (int attempt = 0; attempt < 12; ++attempt) {
        // Predicts the draws from a copy of the generator: the first decides whether there is an
        // offer, the second which heart. The copy must be taken before background() runs, as
        // creation uses up the real draws.
        platform::Random next = world_test::ahead(world);
        const bool made = c.due && next.range(0, 2) == 0;
        // Drawn from the copy even when no offer is made, which changes nothing in the world's
        // generator.
        const char* chosen = next.range(0, 2) == 0 ? "itemHeart1" : "itemHeart";
        SceneObject* offered[2] = {};
        background("setNorm(Clone)", [&](bgcChan& b) {
            int i = 0;
            for (const char* name : {"itemHeart1", "itemHeart"}) {
                offered[i] = &world.createObject(name, &b.object());
                offered[i]->setTag("hp");
                offered[i++]->setActive(false);
            }
        });
        for (SceneObject* heart : offered) {
            const bool shown = made && heart->name() == chosen;
            EXPECT_EQ(heart->activeSelf(), shown) << heart->name() << " attempt " << attempt;
            // The heart on offer is moved from the chunk to "basic"; the other one stays an
            // inactive child of the chunk.
            EXPECT_EQ(heart->parent() == &basic, shown) << heart->name() << " attempt " << attempt;
        }
    }
}

// With minilang at 3, 16 runs are not enough and 17 are, which fixes the limit as more than 16.
INSTANTIATE_TEST_SUITE_P(Players, bgcChanHeartOffer,
                         ::testing::Values(OfferCase{"NotMoreRunsLostThanAsked", 3, 16, 1, 3, -1, false},
                                           OfferCase{"OneRunMore", 3, 17},
                                           OfferCase{"NoOfferBeyondTheLastCharacter", 12, 500, 1, 3, -1, false},
                                           OfferCase{"NotOnTheTitle", 0, 100, 0, 3, -1, false},
                                           OfferCase{"NotInTheFirstChunks", 0, 100, 1, 2, -1, false},
                                           OfferCase{"NotWhileTheHeartCounterIsHigh", 0, 100, 1, 3, 2, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(bgcChanTest, OtherChunksMakeNoOffer)
{
    state->playTotalCount = 100;
    // Counters that would allow an offer, so only the object's name can prevent it.
    chunks.clrCount = 3;
    // A copy taken before creation: if both generators then give the same number from a wide
    // range, creation took nothing from the shared sequence.
    const platform::Random before = world.random();
    background("stage1_2(Clone)", [](bgcChan&) {});
    platform::Random copy = before;
    platform::Random now = world.random();
    EXPECT_EQ(copy.range(0, 1000000), now.range(0, 1000000)) << "no draw was made";
}

} // namespace
} // namespace fx_test
