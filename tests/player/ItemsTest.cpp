// Pick-ups in the course and the items a character wears.

#include "player/ContactFixture.hpp"
#include "player/fieldItem.hpp"
#include "player/miniItems.hpp"

#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/WorldText.hpp"
#include "platform/ui/Text.hpp"

#include <limits>
#include <string>
#include <vector>

using namespace platform;
using player_test::ContactTest;

namespace {

// Adds the course chunk, the flower counter and the templates that pick-ups and worn items copy
// from. Its helpers hand contacts straight to a behaviour, so no test here has to bring two
// colliders together; the outcome is then read from the score, the run state, the stored item
// string and the chunk's children.
class ItemsTest : public ContactTest {
protected:
    SceneObject& chunk = world.createObject("chunk");
    // The inner call runs first, so the counter ends up at flower/coinN below the canvas.
    SceneObject& flowerCounter = world.createObject("coinN", &world.createObject("flower", &canvas));
    SceneObject& popUp = world.createTemplate("scoreTxt");

    ItemsTest()
    {
        chunk.setTag("hurdleSet");
        flowerCounter.add<Text>();
        popUp.add<WorldText>();
        for (const char* piece : {"ihatPiece", "ifeather"}) world.createTemplate(piece).add<Body2D>();
        world.createTemplate("ibubblepop");
    }

    // A pick-up in the chunk, its first frame run.
    fieldItem& pickUp(int points, const char* tag = fieldItem::pointTag)
    {
        SceneObject& item = world.createObject("item", &chunk);
        // Kept inactive until the tag, the points and the pop-up are set: an item acts as soon as
        // it is activated, and would otherwise start with its defaults.
        item.setActive(false);
        item.setTag(tag);
        item.add<SpriteRenderer>();
        fieldItem& behaviour = item.add<fieldItem>();
        behaviour.scrPoint = points;
        behaviour.scrtxt = popUp.ref();
        item.setActive(true);
        frames();
        return behaviour;
    }

    // The receiver is the item and other is what touched it. This is the trigger route; touch() of
    // the base fixture goes through the player's own onContactBegin instead.
    void meet(Behaviour& receiver, SceneObject& other)
    {
        Contact2D contact;
        contact.object = &other;
        receiver.onTriggerBegin(contact);
    }

    // A character wearing the items of its item string "cha0", with the
    // game's set-up of the hat (a trigger and a look), the bubble (a trigger
    // and the child "bubbleimg") and the wing (a look, no trigger).
    MoveByPad& wearing(const std::string& owned)
    {
        // Stored before the player is made, because the set-up reads it. The character at index i
        // stands for the child itms/i, so "110" wears items 0 and 1 and leaves 2 off.
        world.store().setString("cha0", owned);
        MoveByPad& player = makePlayer();
        for (const char* name : {"0", "1", "2"}) {
            SceneObject* item = player.object().findChild(std::string("itms/") + name);
            item->add<miniItems>();
            if (std::string(name) != "1") item->add<SpriteRenderer>();
            if (std::string(name) != "2") item->add<BoxCollider2D>().isTrigger = true;
        }
        world.createObject("bubbleimg", player.object().findChild("itms/1"));
        frames(2);
        return player;
    }

    // The name must be that of an existing child of itms, since the result is dereferenced
    // unchecked. An item that is switched off is still found, which lets tests look at it after
    // its use-up.
    SceneObject& item(MoveByPad& player, const char* name) { return *player.object().findChild(std::string("itms/") + name); }
    miniItems& behaviourOf(MoveByPad& player, const char* name) { return *item(player, name).get<miniItems>(); }
    // Counts copies by the suffix that instantiating adds to the template's name. Copies already
    // marked for destruction stay in the child list until the frame ends, so they are left out.
    std::vector<SceneObject*> piecesOnTheCourse(const char* piece)
    {
        std::vector<SceneObject*> out;
        for (const auto& child : chunk.children()) {
            if (child->name() == std::string(piece) + "(Clone)" && !child->destroying()) out.push_back(child.get());
        }
        return out;
    }
};

// One row of the table below: an item worth points must give this many flowers and name this
// sound.
struct Worth {
    int points;
    int flowers;
    const char* sound;
};

TEST_F(ItemsTest, PointItemsGivePointsFlowersAndTheirSoundByWorth)
{
    for (const Worth& worth : {Worth{10, 5, "getItem2"}, Worth{5, 3, "getItem2"}, Worth{2, 1, "getItem"}}) {
        MoveByPad& player = playerWithHearts(0);
        // The two sounds get different names so that the one pickUpSound chooses can be told
        // apart.
        player.getItem.name = "getItem";
        player.getItem2.name = "getItem2";
        // World, score and state are shared by the rounds, so each starts again from known values.
        // Starting at 7 flowers shows that the item adds to the count: 7 + 5 = 12 in the first
        // round.
        score->score = 0;
        state().flowerN = 7;
        fieldItem& item = pickUp(worth.points);

        meet(item, player.object());
        EXPECT_EQ(item.pickUpSound(player).name, worth.sound) << worth.points;
        EXPECT_EQ(score->score, worth.points);
        EXPECT_EQ(item.flwn, worth.flowers);
        EXPECT_EQ(state().flowerN, 7 + worth.flowers);
        EXPECT_EQ(flowerCounter.get<Text>()->text(), std::to_string(7 + worth.flowers));
        EXPECT_TRUE(item.object().destroying());
        SceneObject* shown = chunk.findChild("scoreTxt(Clone)");
        ASSERT_NE(shown, nullptr) << "the pop-up rides with the course";
        EXPECT_EQ(shown->get<WorldText>()->text(), std::to_string(worth.points));
        // The next round searches the chunk for a pop-up by name and must not find this one; the
        // frame completes the removal.
        world.destroy(player.object());
        world.destroy(*shown);
        frames();
    }
}

TEST_F(ItemsTest, FlowersAndPointsStopAtTheirLimitInsteadOfWrapping)
{
    MoveByPad& player = playerWithHearts(0);
    // One below the limit, so both sums would pass it: 10 points lead to max + 9 and the 5 flowers
    // that go with them to max + 4.
    score->score = std::numeric_limits<int>::max() - 1;
    state().flowerN = std::numeric_limits<int>::max() - 1;
    meet(pickUp(10), player.object());
    EXPECT_EQ(state().flowerN, std::numeric_limits<int>::max());
    EXPECT_EQ(score->score, std::numeric_limits<int>::max());
    EXPECT_EQ(flowerCounter.get<Text>()->text(), std::to_string(std::numeric_limits<int>::max()));
}

TEST_F(ItemsTest, OnlyThePlayerPicksUpAndAnItemWithoutThePointTagStays)
{
    MoveByPad& player = playerWithHearts(0);
    // Same worth and same player as a valid pick-up; just the tag differs, so the tag alone must
    // decide.
    fieldItem& plain = pickUp(10, "Untagged");
    meet(plain, player.object());
    EXPECT_FALSE(plain.object().destroying());
    EXPECT_EQ(score->score, 0);
    EXPECT_EQ(state().flowerN, 0);

    fieldItem& coin = pickUp(10);
    meet(coin, *player.object().findChild("itms"));  // the character's own items do not pick up
    EXPECT_FALSE(coin.object().destroying());
    EXPECT_EQ(state().flowerN, 0);
}

TEST_F(ItemsTest, ChanceItemsAndTheFlowerLookComeInAboutHalfTheCopies)
{
    SpriteAsset flowerLook;
    int removed = 0, flowers = 0;
    // With an even chance about 100 of 200 copies go, with a spread of about 7. The limits of 60
    // and 140 are thus wide enough that chance hardly ever fails the test.
    constexpr int copies = 200;
    for (int i = 0; i < copies; ++i) {
        SceneObject& item = world.createObject("item", &chunk);
        item.setActive(false);
        item.add<SpriteRenderer>();
        fieldItem& behaviour = item.add<fieldItem>();
        behaviour.ranAppear = true;
        // The deleter does nothing because flowerLook is a local variable that the shared pointer
        // must not free. The flower look is recognised later by its name, not by its content.
        behaviour.flw = {"flower", std::shared_ptr<SpriteAsset>(&flowerLook, [](SpriteAsset*) {})};
        item.setActive(true);
        // Read directly after activation, with no frame between: the draw has been made by then.
        removed += item.destroying() ? 1 : 0;
    }
    // Lets the removed copies go, so that the looks counted next belong to the copies that stayed.
    // The flower limits are therefore taken from copies - removed.
    frames();
    for (SpriteRenderer* look : chunk.getAllInChildren<SpriteRenderer>()) flowers += look->sprite().name == "flower" ? 1 : 0;
    EXPECT_GT(removed, copies * 3 / 10);
    EXPECT_LT(removed, copies * 7 / 10);
    EXPECT_GT(flowers, (copies - removed) * 3 / 10);
    EXPECT_LT(flowers, (copies - removed) * 7 / 10);

    SceneObject& always = world.createObject("item", &chunk);
    always.add<fieldItem>();
    EXPECT_FALSE(always.destroying()) << "without ranAppear an item always stays";

    // Repeated because a single item that stays could be luck.
    for (int i = 0; i < 20; ++i) {
        SceneObject& item = world.createObject("item", &chunk);
        item.setActive(false);
        fieldItem& behaviour = item.add<fieldItem>();
        behaviour.ranAppear = true;
        behaviour.ranRate = 0;
        item.setActive(true);
        EXPECT_FALSE(item.destroying()) << "a rate of 0 has no range to draw from: the item stays";
    }
}

TEST_F(ItemsTest, TheBubbleBurstsAndSparesTheHatUntilTheBlinkEnds)
{
    MoveByPad& player = wearing("110");
    SceneObject& hat = item(player, "0");
    SceneObject& bubble = item(player, "1");
    ASSERT_TRUE(hat.activeSelf());
    ASSERT_TRUE(bubble.activeSelf());

    SceneObject& slime = enemy();
    // Both reports arrive before a frame runs. The hat is hit first and must still be spared, so
    // its break cannot be final until the bubble has had its say.
    meet(behaviourOf(player, "0"), slime);  // the hat's report may come first
    meet(behaviourOf(player, "1"), slime);
    frames(3);
    EXPECT_FALSE(bubble.activeSelf());
    EXPECT_EQ(world.store().getString("cha0"), "100");
    EXPECT_EQ(piecesOnTheCourse("ibubblepop").size(), 1u);
    EXPECT_TRUE(hat.activeSelf());
    EXPECT_FALSE(hat.get<BoxCollider2D>()->enabled());
    // The blink hides sprites for part of its time, so a hidden hat is accepted while that
    // sequence runs.
    EXPECT_TRUE(hat.get<SpriteRenderer>()->enabled() || player.isSequenceRunning("hited")) << "the hat still shows";
    EXPECT_EQ(piecesOnTheCourse("ihatPiece").size(), 0u);
    EXPECT_TRUE(state().bub);
    EXPECT_FALSE(player.hitok);
    EXPECT_EQ(shownHearts(), 1);

    waitOutBlink();
    EXPECT_TRUE(player.hitok);
    EXPECT_FALSE(state().bub);
    EXPECT_TRUE(hat.get<BoxCollider2D>()->enabled()) << "after the blink the hat takes hits again";

    // The same hat and enemy as before, now without a bubble: this time the hat breaks and its
    // character in the string goes from "100" to "000".
    meet(behaviourOf(player, "0"), slime);
    frames(3);
    EXPECT_FALSE(hat.activeSelf());
    EXPECT_EQ(piecesOnTheCourse("ihatPiece").size(), std::size_t{miniItems::hatPieces});
    EXPECT_EQ(world.store().getString("cha0"), "000");
}

TEST_F(ItemsTest, AHatThatMeetsTheEnemyFirstBreaksAndTheHeartIsKept)
{
    MoveByPad& player = wearing("100");
    SceneObject& slime = enemy();
    meet(behaviourOf(player, "0"), slime);
    frames();
    touch(player, slime);  // the body reaches the same enemy a little later
    frames(2);
    // The shown row is the telling check: heartN stays at 0 even when the last heart is lost.
    EXPECT_EQ(shownHearts(), 1);
    EXPECT_EQ(state().heartN, 0);
    EXPECT_FALSE(item(player, "0").activeSelf());
    EXPECT_EQ(world.store().getString("cha0"), "000");
    EXPECT_EQ(piecesOnTheCourse("ihatPiece").size(), std::size_t{miniItems::hatPieces});
    for (SceneObject* piece : piecesOnTheCourse("ihatPiece")) {
        const Vec3 at = piece->position();
        EXPECT_NEAR(at.x, item(player, "0").position().x, 0.01) << "pieces start where the hat was and fly apart";
    }
}

struct UseUp {
    const char* item;
    const char* before;
    const char* after;
    int feathers;
};

// Calls ItmWing directly, without an enemy, to check the use-up by itself: the item is switched
// off, its character becomes 0 and only item 2 sheds feathers.
TEST_F(ItemsTest, ItmWingUsesUpTheItemItIsCalledOn)
{
    // The short string must stay the last case, because the check after the loop looks at the last
    // log line only. "1" has no index 2, so there is no character to clear.
    const UseUp cases[] = {
        {"2", "111", "110", miniItems::feathers},
        {"0", "111", "011", 0},  // any other item is only used up
        {"2", "1", "1", miniItems::feathers},  // a string too short for the item is left as it is
    };
    for (const UseUp& c : cases) {
        MoveByPad& player = wearing(c.before);
        SceneObject& used = item(player, c.item);
        // Switched on by hand, as the string "1" does not list the wing; otherwise the check that
        // it ends up off would prove nothing.
        used.setActive(true);
        behaviourOf(player, c.item).ItmWing();
        EXPECT_FALSE(used.activeSelf()) << c.item << " " << c.before;
        EXPECT_EQ(world.store().getString("cha0"), c.after) << c.item << " " << c.before;
        EXPECT_EQ(static_cast<int>(piecesOnTheCourse("ifeather").size()), c.feathers) << c.item << " " << c.before;
        // Leftover feathers would be added to the next case's count, and the old player would
        // still stand in the world.
        world.destroy(player.object());
        for (SceneObject* feather : piecesOnTheCourse("ifeather")) world.destroy(*feather);
        frames();
    }
    EXPECT_NE(log().lines().back().find("cha0"), std::string::npos) << "the short string is logged";
}

// The stage end's bonus moves miniN on to the next character while the wing
// is still worn; its use-up edits the string the run started with.
TEST_F(ItemsTest, AUseUpEditsTheItemStringTheSetUpReadAfterMiniNMovedOn)
{
    world.store().setString("cha1", "111");
    MoveByPad& player = wearing("111");
    state().miniN = 1;
    behaviourOf(player, "2").ItmWing();
    EXPECT_EQ(world.store().getString("cha0"), "110");
    EXPECT_EQ(world.store().getString("cha1"), "111") << "the next character keeps its wing";
}

} // namespace
