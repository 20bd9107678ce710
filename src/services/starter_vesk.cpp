#include "services/starter_vesk.hpp"

#include "core/eventCon.hpp"
#include "platform/render/RenderSystem.hpp"
#include "ui/bgm.hpp"

#include <chrono>
#include <cstdio>

using namespace platform;

namespace {

std::string today()
{
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

void setActive(SceneObject* object, bool active)
{
    if (object) object->setActive(active);
}

} // namespace

const ClassInfo& starter_vesk::info()
{
    static const ClassInfo info = ClassBuilder<starter_vesk>("starter_vesk")
                                      .fields()
                                      .build();
    return info;
}

starter_vesk::starter_vesk() : time(today()) {}

void starter_vesk::onCreate()
{
    if (SceneObject* canvas = world().find("Canvas")) cvs = canvas->ref();
    keepAwake();
    if (auto* render = world().subsystem<RenderSystem>()) {
        RenderSettings& settings = render->settings();
        settings.fogColor = {settings.ambientColor.r, settings.ambientColor.g, settings.ambientColor.b, settings.fogColor.a};
    }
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
    SceneObject* music = world().find("bgm");
    auto* player = music ? music->get<bgm>() : nullptr;
    if (!player) return;
    player->titlee = true;
    player->startSequence(player->playAu(), "playAu");
}

void starter_vesk::showOpening()
{
    SceneObject* canvas = cvs.get();
    const eventCon* state = eventCon::instance();
    const bool neverPlayed = state && state->playTotalCount == 0;
    Store& store = world().store();
    if (neverPlayed || store.getInt(storySeenKey) == 0) {
        setActive(world().find("title"), false);
        setActive(canvas ? canvas->findChild("story_full") : nullptr, true);
        store.setInt(storySeenKey, 1);
    } else if (!world().find("title")) {
        setActive(canvas ? canvas->findChild("title") : nullptr, true);
    }
}
