// The controller's set-up (character choice, worn items, saved-value checks)
// and the gravity sign rules of flipp and regrav.

#include "player/PlayerFixture.hpp"

#include "platform/anim/Animator.hpp"

#include <algorithm>

using namespace platform;
using player_test::PlayerTest;

namespace {

// Searches each line the log still holds, so a test that runs several cases has to clear the log
// between them or an earlier case's message would count.
bool logHas(const std::string& part)
{
    const auto& lines = log().lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

} // namespace

TEST_F(PlayerTest, ReCreationMovesToTheNextCharacterWonOrWraps)
{
    struct Case {
        int miniN, minilang, characters, expected;
    };
    // The next index is taken as long as it does not pass minilang: from 2 with minilang 5 the
    // choice goes to 3, from 2 with minilang 2 it goes back to 0. In the last row minilang is
    // larger than the three sets allow, yet the step from 1 to 2 still lands on an existing set.
    const Case cases[] = {{2, 2, 12, 0}, {2, 5, 12, 3}, {0, 0, 12, 0}, {0, 1, 12, 1}, {1, 5, 3, 2}};
    for (const Case& c : cases) {
        eventCon::instance()->miniN = c.miniN;
        eventCon::instance()->minilang = c.minilang;
        MoveByPad& player = makePlayer(false, c.characters);
        EXPECT_EQ(eventCon::instance()->miniN, c.expected) << "miniN " << c.miniN << ", minilang " << c.minilang;
        EXPECT_EQ(player.object().get<Animator>()->animationSet.name, "c" + std::to_string(c.expected));
        // The old player must be gone before the next case creates another playerCube, and the
        // frame lets the destroy finish.
        world.destroy(player.object());
        frames();
    }
}

TEST_F(PlayerTest, OnTheTitleTheSavedCharacterStaysAndTheControllerWaits)
{
    // Has to exist before makePlayer(), because the character is chosen while that call switches
    // the player on.
    world.createObject("title");
    eventCon::instance()->miniN = 1;
    MoveByPad& player = makePlayer();
    EXPECT_EQ(eventCon::instance()->miniN, 1);
    EXPECT_FALSE(player.enabled());
    EXPECT_EQ(player.object().get<Animator>()->animationSet.name, "c1");
}

TEST_F(PlayerTest, ASavedCharacterBeyondTheAnimationSetsShowsTheLastCharacterAndStaysSaved)
{
    world.createObject("title");
    // The saved and the running value both start at 40, so the checks below notice if either is
    // corrected. Only the picture falls back, to c2, the last of the three sets.
    world.store().setInt("miniN", 40);
    eventCon::instance()->miniN = 40;
    MoveByPad& player = makePlayer(false, 3);
    EXPECT_EQ(player.object().get<Animator>()->animationSet.name, "c2");
    EXPECT_EQ(eventCon::instance()->miniN, 40);
    EXPECT_EQ(world.store().getInt("miniN"), 40);
    EXPECT_TRUE(logHas("eventCon.miniN 40 is beyond \"minis\""));
}

TEST_F(PlayerTest, TheItemStringShowsTheOwnedItems)
{
    struct Case {
        const char* owned;
        bool hat, bubble, wing;
    };
    // Position i of the string belongs to the child named i under "itms", and 1 shows it: "101"
    // shows items 0 and 2. A string shorter than the row leaves the remaining items hidden.
    const Case cases[] = {{"101", true, false, true}, {"010", false, true, false}, {"1", true, false, false},
                          // more positions than items: the extra ones are skipped
                          {"11011", true, true, false}};
    for (const Case& c : cases) {
        world.store().setString("cha0", c.owned);
        // Without this, the message of one case could satisfy the check of the next.
        log().clear();
        MoveByPad& player = makePlayer();
        frames();
        SceneObject* items = player.object().findChild("itms");
        EXPECT_EQ(items->findChild("0")->activeSelf(), c.hat) << c.owned;
        EXPECT_EQ(items->findChild("1")->activeSelf(), c.bubble) << c.owned;
        EXPECT_EQ(items->findChild("2")->activeSelf(), c.wing) << c.owned;
        EXPECT_EQ(logHas("positions without an item are skipped"), std::string(c.owned).size() > 3) << c.owned;
        // The saved string keeps its full length even when some of its positions have no item.
        EXPECT_EQ(world.store().getString("cha0"), c.owned);
        world.destroy(player.object());
        frames();
    }
}

TEST_F(PlayerTest, AnEmptyItemStringLeavesTheItemsAsTheSceneHasThem)
{
    MoveByPad& player = makePlayer();
    // makePlayer() builds the items hidden, so item 1 is switched on by hand. Reading the missing
    // string as "owns nothing" would hide it again in the next frame.
    player.object().findChild("itms/1")->setActive(true);
    frames();
    EXPECT_TRUE(player.object().findChild("itms/1")->activeSelf());
    EXPECT_FALSE(player.object().findChild("itms/0")->activeSelf());
}

TEST_F(PlayerTest, FlippAndRegravSetTheGravitySignFromTheScale)
{
    struct Case {
        float scaleY, orGravity, afterFlipp, afterRegrav;
    };
    // Neither call simply negates the value. The size of orGravity is kept and the sign comes from
    // the scale: flipp gives the sign opposite to scale y, regrav the same sign. With scale -1 and
    // 0.25, flipp leaves 0.25 and regrav gives -0.25.
    const Case cases[] = {
        {1, 0.25f, -0.25f, 0.25f},  {1, -0.25f, -0.25f, 0.25f}, {-1, 0.25f, 0.25f, -0.25f},
        {-1, -0.25f, 0.25f, -0.25f}, {0, 0.25f, -0.25f, 0.25f}, // 0 counts as upright
    };
    MoveByPad& player = makePlayer();
    Body2D* body = player.object().get<Body2D>();
    for (const Case& c : cases) {
        for (bool useFlipp : {true, false}) {
            // Both inputs are set again on each pass, since the call before has rewritten
            // orGravity.
            player.chaScale = {1, c.scaleY, 1};
            player.orGravity = c.orGravity;
            useFlipp ? player.flipp() : player.regrav();
            const float expected = useFlipp ? c.afterFlipp : c.afterRegrav;
            EXPECT_EQ(player.orGravity, expected) << (useFlipp ? "flipp" : "regrav") << " scale y " << c.scaleY;
            EXPECT_EQ(body->gravityScale, expected);
            EXPECT_EQ(player.object().localScale().y, c.scaleY);
        }
    }
}

TEST_F(PlayerTest, HeadTrgSwitchesOnlyTheTriggerBoxes)
{
    MoveByPad& player = makePlayer();
    player.headTrg(1);
    // The fixture adds the two triggers disabled, so finding all the boxes enabled shows that
    // headTrg(1) switched them on.
    for (auto* box : player.object().getAll<BoxCollider2D>()) EXPECT_TRUE(box->enabled());
    player.headTrg(0);
    // The solid box must stay on, or the player would have nothing left to stand with.
    for (auto* box : player.object().getAll<BoxCollider2D>()) EXPECT_EQ(box->enabled(), !box->isTrigger);
}
