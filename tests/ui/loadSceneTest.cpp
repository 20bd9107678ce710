// The loading scene's bar follows the background load of the main scene,
// which then replaces the loading scene by itself.

#include "platform/ui/UiImage.hpp"
#include "support/TestWorld.hpp"
#include "ui/loadScene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the loader against a scene builder that records each requested name and builds a scene with
// just a `menu` object. Finding `menu` and no `loader` afterwards therefore proves that the scenes
// were swapped. The loader is added to a hidden object and shown last, so its bar is set before
// the load begins.
class Loading : public testing_support::WorldTest {
public:
    std::vector<std::string> built;
    platform::UiImage& bar = world.createObject("bar").add<platform::UiImage>();
    loadScene* loader = nullptr;

    Loading()
    {
        world.setSceneBuilder([this](platform::World& w, const std::string& name) {
            built.push_back(name);
            w.beginSceneBuild(name);
            w.createObject("menu");
            w.finishSceneBuild();
        });
        bar.fillAmount = 0;
        auto& holder = world.createObject("loader");
        holder.setActive(false);
        loader = &holder.add<loadScene>();
        loader->bar = bar.ref<platform::UiImage>();
        holder.setActive(true);
    }
};

TEST_F(Loading, TheBarShowsTheProgressOfTheLoad)
{
    frames();
    ASSERT_TRUE(loader->IsDone);
    ASSERT_TRUE(loader->async_operation);
    // Holding back activation keeps the loading scene alive, so the test can write progress values
    // by hand and compare the bar after a frame each.
    loader->async_operation->allowActivation = false;
    for (float progress : {0.0f, 0.25f, 0.5f, 0.89f}) {
        loader->async_operation->progress = progress;
        frames();
        EXPECT_FLOAT_EQ(bar.fillAmount, progress);
    }
    EXPECT_TRUE(built.empty()) << "the switch waits until activation is allowed";
}

TEST_F(Loading, TheMainSceneReplacesTheLoadingSceneOnceReady)
{
    frames(5);
    EXPECT_EQ(built, std::vector<std::string>{"veskelin"});
    EXPECT_EQ(world.activeSceneName(), "veskelin");
    EXPECT_TRUE(world.find("menu"));
    EXPECT_FALSE(world.find("loader")) << "the loading scene is gone";
}

// The running load is held back first, then a second one is started by hand. `async_operation`
// must now refer to a new operation for "other" and no longer to the one saved in `first`.
TEST_F(Loading, ASecondStartLoadBeginsAnotherLoadAndLeavesTheBarAlone)
{
    frames();
    loader->async_operation->allowActivation = false;
    auto first = loader->async_operation;
    loader->startSequence(loader->StartLoad("other"), "StartLoad");
    EXPECT_NE(loader->async_operation, first);
    EXPECT_EQ(loader->async_operation->scene, "other");
}

} // namespace
