#pragma once
// The run's scene of RunTest plus what the menus reach: a title panel and the
// are-you-sure panel "aySure" under "Canvas" (which carries the click source),
// the pause button and its overlay with pauseBt, a heart row of two images,
// the Score on "score", the music player "bgm", and the back key on "esc".
// Accessors are public so that tables of cases can arrange and check a scene.

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/UiButton.hpp"
#include "run/RunFixture.hpp"
#include "ui/bgm.hpp"
#include "ui/buttonX.hpp"
#include "ui/esc_vesk.hpp"
#include "ui/pauseBt.hpp"

#include <string>

namespace menu_test {

class MenuTest : public run_test::RunTest {
public:
    platform::AudioSystem audio{world, {.headless = true}};
    platform::SceneObject& title = world.createObject("title", &canvas);
    platform::SceneObject& sure = world.createObject("aySure", &canvas);
    platform::SceneObject& overlay = world.createObject("pusBt", world.findPath("pauseBts"));
    platform::SceneObject& music = world.createObject("bgm");
    esc_vesk* back = nullptr;

    MenuTest()
    {
        canvas.add<platform::AudioSource>().playOnAwake = false;
        sure.setActive(false);
        overlay.setActive(false);
        pauseButton().add<pauseBt>();
        overlay.add<pauseBt>();
        auto& points = world.findPath("score")->add<::Score>();
        points.score = 120;
        world.findPath("score")->add<platform::Outline>();
        for (int i = 0; i < 2; ++i) world.createObject("heart", world.findPath("hearts")).add<platform::UiImage>();
        music.add<platform::AudioSource>().playOnAwake = false;
        music.add<bgm>();
        back = &world.createObject("esc").add<esc_vesk>();
        state->Bscore = 345;
        frames();
    }

    platform::World& scene() { return world; }
    platform::SceneObject& ui() { return canvas; }
    eventCon& game() { return *state; }
    platform::SceneObject& at(const std::string& path)
    {
        platform::SceneObject* found = world.findPath(path);
        if (!found) throw std::runtime_error("no object at " + path);
        return *found;
    }
    platform::SceneObject& pauseButton() { return at("pauseBts/pause"); }
    platform::SceneObject& make(const std::string& name, platform::SceneObject* parent = nullptr)
    {
        return world.createObject(name, parent);
    }

    // The back key goes down and up, as the script's `key back` does.
    void pressBack()
    {
        inputSystem.input().scriptKey("back");
        frames(2);
    }
    bool quitting() const { return inputSystem.input().quitRequested(); }
    float musicDecibels()
    {
        float db = 1;
        audio.mixer().getFloat("music", db);
        return db;
    }
    // A run in play: the title hidden, the pause button shown, the course streaming.
    void inRun()
    {
        title.setActive(false);
        pauseButton().setActive(true);
        at("Canvas/stage").setActive(true);
        spawner->stt = 1;
    }
    void runFrames(int count) { frames(count); }
};

} // namespace menu_test
