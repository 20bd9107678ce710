/*
 * Changes the music with a fade. play starts the sequence playAu, which lowers the source's volume
 * step by step and then calls ply to choose, start and clear the flags. The flags are read only in
 * ply, so one raised during the fade still counts.
 */
#include "ui/bgm.hpp"

#include "platform/audio/AudioSource.hpp"

#include <string>

using namespace platform;

const ClassInfo& bgm::info()
{
    static const ClassInfo info = ClassBuilder<bgm>("bgm")
                                      .fields()
                                      .operation("play", &bgm::play)
                                      .operation("ply", &bgm::ply)
                                      .sequence("playAu", &bgm::playAu)
                                      .build();
    return info;
}

AudioSource* bgm::source() const { return object().get<AudioSource>(); }

void bgm::play() { startSequence(playAu(), "playAu"); }

Sequence bgm::playAu()
{
    if (!source() || !source()->clip) {
        ply();
        co_return;
    }
    // The source is fetched again after each wait; if it has gone, the loop ends and ply returns
    // at once.
    while (AudioSource* music = source()) {
        // From volume 1 the fade takes about ten steps.
        if (music->volume <= 0) break;
        music->volume -= fadeStep;
        co_await waitGame(fadeStep * world().time().timeScale());
    }
    ply();
}

bgm::Clip bgm::drawFrom(const std::vector<Clip>& tracks, const char* list)
{
    if (tracks.empty()) {
        log().line(std::string("bgm: the track list \"") + list + "\" is empty; the current track stays");
        return {};
    }
    return tracks[static_cast<std::size_t>(world().random().range(0, static_cast<int>(tracks.size())))];
}

void bgm::ply()
{
    AudioSource* music = source();
    if (!music) return;
    // Undoes the fade, which leaves the volume at 0 or just below.
    music->volume = 1;
    Clip chosen = music->clip;
    // Separate ifs, not a chain: with titlee and endingg both raised, ending replaces title.
    if (chasell) chosen = chasel;
    if (titlee) chosen = title;
    if (menuu) chosen = menu;
    if (ingamee) {
        // An empty list or an empty entry leaves the choice made so far.
        if (Clip drawn = drawFrom(ingame, "ingame")) chosen = drawn;
    }
    if (endingg) chosen = ending;
    if (bosss) {
        if (Clip drawn = drawFrom(boss, "boss")) chosen = drawn;
    }
    music->clip = chosen;
    music->play();
    chasell = titlee = menuu = endingg = bosss = ingamee = false;
}
