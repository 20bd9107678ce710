/*
 * Starts a background load of the main scene and copies its progress into the bar once a frame
 * until the load is ready to switch.
 */
#include "ui/loadScene.hpp"

#include "platform/ui/UiImage.hpp"

using namespace platform;

const ClassInfo& loadScene::info()
{
    static const ClassInfo info = ClassBuilder<loadScene>("loadScene")
                                      .fields()
                                      .sequence("StartLoad", &loadScene::StartLoad)
                                      .build();
    return info;
}

void loadScene::onStart() { startSequence(StartLoad(mainScene), "StartLoad"); }

Sequence loadScene::StartLoad(std::string name)
{
    async_operation = world().loadSceneAsync(std::move(name));
    if (IsDone) co_return;
    IsDone = true;
    while (async_operation->progress < readyProgress) {
        // The bar is looked up on each pass, so without an image the wait goes on and merely shows
        // nothing.
        if (UiImage* fill = bar.get()) fill->fillAmount = async_operation->progress;
        co_await nextFrame();
    }
}
