// The heart row and the heart pop-up.

#include "player/ContactFixture.hpp"
#include "player/heartAdd.hpp"

#include "platform/anim/Animator.hpp"

#include <limits>
#include "support/CaseNames.hpp"

using namespace platform;
using player_test::ContactTest;

namespace {

class HeartsTest : public ContactTest {
protected:
    hearts& heartRow() { return *row.get<hearts>(); }
    std::vector<float> offsets()
    {
        std::vector<float> out;
        // Measured from the row's own position, so the expected offsets hold wherever a test
        // places the row.
        for (UiImage* image : row.getAllInChildren<UiImage>()) out.push_back(image->object().position().x - row.position().x);
        return out;
    }
};

struct RowCase {
    int heartN;
    std::vector<float> offsets;
};
class HeartRowTest : public HeartsTest, public ::testing::WithParamInterface<RowCase> {};

} // namespace

TEST_P(HeartRowTest, ShowsHeartNPlusOneHeartsFiftyApart)
{
    row.setPosition({10, 20, 0});
    state().heartN = GetParam().heartN;
    heartRow().heartV();
    frames();
    EXPECT_EQ(offsets(), GetParam().offsets);
    // The expression gives -1 for each of the cases below; only a heartN under -1 would be
    // expected to stay as it is.
    EXPECT_EQ(heartRow().heartn, std::min(GetParam().heartN, -1));
}

// heartN 2 draws three hearts, the first 50 to the right of the row's origin, and -1 draws none.
INSTANTIATE_TEST_SUITE_P(Counts, HeartRowTest,
                         ::testing::Values(RowCase{0, {50}}, RowCase{2, {50, 100, 150}}, RowCase{-1, {}}), testing_support::caseName);

TEST_F(HeartsTest, ASecondRebuildInTheSameFrameLeavesOneRow)
{
    state().heartN = 2;
    heartRow().heartV();
    // No frame runs between the two calls, so the hearts of the first must not survive beside the
    // second's, which would show 6.
    heartRow().heartV();
    frames();
    EXPECT_EQ(shownHearts(), 3);
}

// A corrupt or edited save must not make millions of objects.
TEST_F(HeartsTest, AHugeHeartCountDrawsAFullRowAndKeepsTheCount)
{
    world.store().setInt("heartN", std::numeric_limits<int>::max());
    state().heartN = std::numeric_limits<int>::max();
    heartRow().heartV();
    frames();
    // Only the drawing is capped. One more than this heartN does not even fit an int, so the count
    // cannot be used as it stands.
    EXPECT_EQ(shownHearts(), hearts::maxShown);
    EXPECT_EQ(state().heartN, std::numeric_limits<int>::max());
    EXPECT_EQ(world.store().getInt("heartN"), std::numeric_limits<int>::max());
}

TEST_F(HeartsTest, ThePopUpShowsHalfARealSecondThenFadesOverFiftyFrames)
{
    auto& popup = world.createObject("heartAdd(Clone)", &canvas);
    // Kept inactive until the image and the animator are in place, so heartAdd starts with both
    // present.
    popup.setActive(false);
    auto& image = popup.add<UiImage>();
    auto& animator = popup.add<Animator>();
    popup.add<heartAdd>();
    popup.setActive(true);
    frames();
    EXPECT_EQ(popup.localPosition(), (Vec3{-269, -135.6f, 0}));
    int shownFrames = 0;
    // The limit of 100 makes a pop-up that never fades fail the checks below instead of looping
    // for ever.
    while (image.color.a == 1 && shownFrames < 100) {
        frames();
        ++shownFrames;
    }
    EXPECT_GE(shownFrames, 24);  // 10 game seconds at time scale 20
    EXPECT_LE(shownFrames, 27);
    EXPECT_FALSE(animator.enabled());
    int fadeFrames = 0;
    while (image.color.a > 0 && fadeFrames < 100) {
        frames();
        ++fadeFrames;
    }
    // The loop above ends on the first frame with a lowered alpha, so one of the fifty steps may
    // already be spent when this count begins.
    EXPECT_GE(fadeFrames, 48);
    EXPECT_LE(fadeFrames, 50);
    EXPECT_TRUE(popup.activeSelf());
}
