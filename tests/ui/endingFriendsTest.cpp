// The ending's row of friends: the ones won so far, centred.

#include "core/eventCon.hpp"
#include "platform/ui/RectTransform.hpp"
#include "support/TestWorld.hpp"
#include "ui/endingFriends.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Activating the row lays out its twelve icons from `minilang`, and `shownAt` reads back the x
// positions of those left visible. The component must therefore be configured while the row is
// hidden, and the row hidden again between cases, or the next activation would change nothing.
class EndingFriends : public testing_support::WorldTest {
protected:
    eventCon& state = world.createObject("eventCon").add<eventCon>();
    SceneObject& row = world.createObject("friends");

    EndingFriends()
    {
        row.setActive(false);
        for (int i = 0; i < 12; ++i) world.createObject(std::to_string(i), &row).add<RectTransform>();
        row.add<endingFriends>().spacing = 100;
    }

    std::vector<float> shownAt()
    {
        row.setActive(true);
        std::vector<float> out;
        for (const auto& icon : row.children()) {
            if (icon->activeSelf()) out.push_back(icon->get<RectTransform>()->anchoredPosition.x);
        }
        return out;
    }
};

TEST_F(EndingFriends, ShowTheFriendsWonCentred)
{
    struct Case {
        int minilang;
        std::vector<float> xs;
    };
    // With n icons shown, the first stands at -(n - 1) / 2 * 100. `minilang` 2 shows icons 0 to 2
    // from -100, and 99 is cut to twelve icons from -550.
    const Case cases[] = {
        {0, {0}},
        {2, {-100, 0, 100}},
        {-3, {0}},                                                            // a bad saved value shows the first friend
        {99, {-550, -450, -350, -250, -150, -50, 50, 150, 250, 350, 450, 550}}, // never more than there are
    };
    for (const Case& c : cases) {
        state.minilang = c.minilang;
        EXPECT_EQ(shownAt(), c.xs) << c.minilang;
        row.setActive(false);
    }
}

} // namespace
