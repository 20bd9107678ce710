#pragma once
// The title and its story panel, built in code: "Canvas" holds "title" (with
// "titleVesk" carrying the idle timer) and the hidden "story_full", whose
// close button "stfBg" shows the title again and whose text "storyTxt2"
// drifts. Input comes through an InputSystem; frames are 0.02 s of real time.

#include "core/eventCon.hpp"
#include "platform/input/InputSystem.hpp"
#include "support/TestWorld.hpp"
#include "ui/buttonX.hpp"
#include "ui/loadStoryFull.hpp"
#include "ui/moveUi.hpp"

namespace story_test {

class StoryTest : public testing_support::WorldTest {
public:
    static constexpr int framesPerSecond = 50;

    platform::InputSystem inputSystem{world};
    eventCon& state = world.createObject("gameState").add<eventCon>();
    platform::SceneObject& canvas = world.createObject("Canvas");
    platform::SceneObject& title = world.createObject("title", &canvas);
    platform::SceneObject& titleVesk = world.createObject("titleVesk", &title);
    platform::SceneObject& story = world.createObject("story_full", &canvas);
    platform::SceneObject& closeButton = world.createObject("stfBg", &story);
    platform::SceneObject& text = world.createObject("storyTxt2", &story);

    StoryTest()
    {
        world.addSubsystem(inputSystem);
        story.setActive(false);
        auto& close = closeButton.add<buttonX>();
        close.parent = true;
        close.tgCanvObj = true;
        close.tgCanvOb = title.ref();
        text.setLocalPosition(moveUi::startPosition);
        text.add<moveUi>();
    }
    ~StoryTest() override { world.removeSubsystem(inputSystem); }

    void seconds(double s) { frames(static_cast<int>(s * framesPerSecond + 0.5)); }
    bool storyShown() const { return story.activeSelf(); }
    // A tap off the UI, down and up over two frames, as the script's `tap`.
    void tap()
    {
        inputSystem.input().scriptTap({640, 420});
        frames(2);
    }
};

} // namespace story_test
