#include "UiFixture.hpp"

#include "platform/ui/ComponentOf.hpp"
#include "platform/ui/UiImage.hpp"

using namespace platform;

namespace {

// A class of the game's own that derives from an engine one still counts as it.
class WideCanvas : public Canvas {};

using ComponentOfTest = UiTest;

} // namespace

TEST_F(ComponentOfTest, AnswersAsGetDoesForDerivedDestroyedAndMissingComponents)
{
    SceneObject& derived = world.createObject("derived", &canvasObject);
    derived.add<UiImage>();
    auto& wide = derived.add<WideCanvas>();
    SceneObject& replaced = world.createObject("replaced", &canvasObject);
    auto& old = replaced.add<RectTransform>();
    auto& kept = replaced.add<RectTransform>();
    world.destroy(old);
    SceneObject& plain = world.createObject("plain", &canvasObject);
    plain.add<UiImage>();

    // Twice, so the second round answers from what the first remembered.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(componentOf<Canvas>(derived), &wide);
        EXPECT_EQ(componentOf<RectTransform>(derived), nullptr);
        EXPECT_EQ(componentOf<RectTransform>(replaced), &kept) << "a component being destroyed is skipped";
        EXPECT_EQ(componentOf<Canvas>(plain), nullptr);
        EXPECT_EQ(componentOf<Canvas>(canvasObject), &canvas);
        for (SceneObject* o : {&derived, &replaced, &plain, &canvasObject}) {
            EXPECT_EQ(componentOf<Canvas>(*o), o->get<Canvas>()) << o->name();
            EXPECT_EQ(componentOf<RectTransform>(*o), o->get<RectTransform>()) << o->name();
        }
    }
}
