/*
 * Checks that the show, hide and toggle operations of an ActiveSwitch set its target's active
 * state, and that hiding without a target does nothing.
 */
#include "platform/ui/ActiveSwitch.hpp"
#include "support/TestWorld.hpp"

using namespace platform;
namespace {
class ActiveSwitchTest : public testing_support::WorldTest {};
} // namespace

TEST_F(ActiveSwitchTest, AnActiveSwitchOpensAndClosesItsTarget)
{
    auto& opener = world.createObject("opener").add<ActiveSwitch>();
    opener.hide();  // no target yet: nothing
    auto& panel = world.createObject("panel");
    opener.target = panel.ref();
    struct Step {
        const char* operation;
        bool active;
    };
    // Hiding twice shows that hide sets the state, while toggle flips it.
    const Step steps[] = {{"hide", false}, {"hide", false}, {"show", true}, {"toggle", false}, {"toggle", true}};
    for (const Step& s : steps) {
        ASSERT_TRUE(opener.callOperation(s.operation));
        EXPECT_EQ(panel.activeSelf(), s.active) << s.operation;
    }
}
