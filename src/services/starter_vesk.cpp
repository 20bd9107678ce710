/*
 * Prepares the main scene in two steps. Creation looks up the canvas, keeps the screen awake,
 * matches the fog to the ambient colour and starts the title music; the start hook then sets the
 * time scale and chooses between the opening story and the title panel. That choice shows its
 * panel through cvs, so creation has to run first. Quit and pause give the screen and frame-rate
 * settings back, and a focus change takes them again.
 */
#include "services/starter_vesk.hpp"

#include "core/TitleScreen.hpp"
#include "core/eventCon.hpp"
#include "platform/render/SceneLook.hpp"
#include "ui/bgm.hpp"

#include <chrono>
#include <cstdio>

using namespace platform;

namespace {

std::string today()
{
    // system_clock counts in UTC, so near midnight this day can differ from the player's local
    // date.
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

} // namespace

const ClassInfo& starter_vesk::info()
{
    static const ClassInfo info = ClassBuilder<starter_vesk>("starter_vesk")
                                      .field("ts", &starter_vesk::ts)
                                      .field("time", &starter_vesk::time)
                                      .field("cvs", &starter_vesk::cvs)
                                      .build();
    return info;
}

starter_vesk::starter_vesk() : time(today()) {}

void starter_vesk::onCreate()
{
    if (auto canvas = world().find<SceneObject>("Canvas", expect(*this))) cvs = canvas;
    keepAwake();
    // Without an ambient colour the fog is left as it is.
    if (const auto ambient = scene_look::ambientColor(world())) scene_look::tintFog(world(), *ambient);
    startTitleMusic();
}

void starter_vesk::onStart()
{
    world().time().setTimeScale(ts);
    if (eventCon* state = eventCon::instance()) state->currentT = ts;
    showOpening();
}

void starter_vesk::keepAwake()
{
    world().time().setScreenMayDim(false);
    world().time().setTargetFrameRate(frameRate);
}

void starter_vesk::handBack()
{
    world().time().setScreenMayDim(true);
    world().time().setTargetFrameRate(platformFrameRate);
}

void starter_vesk::startTitleMusic()
{
    const auto player = world().find<bgm>("bgm", expect(*this));
    if (!player) return;
    player->titlee = true;
    player->startSequence(player->playAu(), "playAu");
}

void starter_vesk::showOpening()
{
    const eventCon* state = eventCon::instance();
    // With no eventCon this is false, and the stored flag alone decides.
    const bool neverPlayed = state && state->playTotalCount == 0;
    Store& store = world().store();
    // The run count outweighs the flag: with playTotalCount 0 and "stry" already 1 the story is
    // shown again, so it returns at each start until a run has been counted.
    if (neverPlayed || store.getInt(storySeenKey) == 0) {
        // The title panel may be hidden already; then there is nothing to hide.
        if (auto title = world().find<SceneObject>("title")) title->setActive(false);
        showOnCanvas("story_full");
        store.setInt(storySeenKey, 1);
    } else if (!title_screen::shown(world())) {
        showOnCanvas("title");
    }
}

void starter_vesk::showOnCanvas(std::string_view child) const
{
    const SceneObject* canvas = cvs.get();
    if (!canvas) return;
    if (auto shown = canvas->find<SceneObject>(child, expect(*this))) shown->setActive(true);
}
