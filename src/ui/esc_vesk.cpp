/*
 * Turns a press of the back key into one step back: quit() plays the click, asks backState() what
 * is open and acts on that alone. The state is read from what the scene shows at that moment, so
 * other code can open or close panels without telling this class. Leaving takes two steps: one
 * press shows "aySure", and a later press that finds it on top quits or goes to the title.
 * returnToTitle then clears what the run left behind and restarts the title's music and idle
 * count.
 */
#include "ui/esc_vesk.hpp"

#include "core/TitleScreen.hpp"
#include "core/eventCon.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "platform/ui/UiImage.hpp"
#include "run/restart.hpp"
#include "ui/Lifetime.hpp"
#include "ui/bgm.hpp"
#include "ui/buttonX.hpp"
#include "ui/loadStoryFull.hpp"
#include "ui/miniWho.hpp"
#include "ui/pauseBt.hpp"
#include "world/Score.hpp"
#include "world/CountedText.hpp"
#include "world/SceneText.hpp"
#include "world/delNcre.hpp"

using namespace platform;
using lifetime::hide;

namespace {

constexpr const char* panelTag = "UIs";

} // namespace

const ClassInfo& esc_vesk::info()
{
    static const ClassInfo info = ClassBuilder<esc_vesk>("esc_vesk")
                                      .field("escPop", &esc_vesk::escPop)
                                      .field("escPosition", &esc_vesk::escPosition)
                                      .field("Check", &esc_vesk::Check)
                                      .field("click4", &esc_vesk::click4)
                                      .field("click3", &esc_vesk::click3)
                                      .field("click2", &esc_vesk::click2)
                                      .field("GCount", &esc_vesk::GCount)
                                      .field("anim", &esc_vesk::anim)
                                      .field("levelTarget", &esc_vesk::levelTarget)
                                      .field("oo", &esc_vesk::oo)
                                      .field("masterMixer", &esc_vesk::masterMixer)
                                      .field("ending", &esc_vesk::ending)
                                      .operation("quit", &esc_vesk::quit)
                                      .build();
    return info;
}

void esc_vesk::onStart()
{
    if (auto canvas = world().find<SceneObject>("Canvas", expect(*this))) oo = canvas;
}

void esc_vesk::update()
{
    auto* input = world().subsystem<InputSystem>();
    // On the desktop the menu button (P, Start) pauses instead (pauseBt).
    if (input && input->getButtonDown("back")) quit();
}

esc_vesk::BackState esc_vesk::backState() const
{
    // The order of the tests is the priority. With a "UIs" panel open over a paused game, the
    // first press closes the panel and the next one resumes the game.
    if (world().findWithTag(panelTag)) return BackState::Panel;
    if (world().find("story_full")) return BackState::Story;
    if (world().find(pauseBt::overlayName)) return BackState::Paused;
    // While the title is shown an open list does not count, and the key falls through to the
    // "aySure" tests.
    if (!title_screen::shown(world()) && world().find("miniminiScroll View")) return BackState::CharacterList;
    if (!world().find("aySure")) return BackState::Nothing;
    if (title_screen::shown(world()) || ending) return BackState::SureToQuit;
    return BackState::SureToTitle;
}

void esc_vesk::quit()
{
    playClick();
    switch (backState()) {
    case BackState::Panel: hide(world().findWithTag(panelTag)); break;
    case BackState::Story:
        // The story is closed through its own close button, so that button's flags, such as
        // restoring the time scale, take effect as they would on a click.
        if (auto close = world().find<buttonX>("stfBg", expect(*this))) close->disActive();
        break;
    case BackState::Paused:
        if (auto overlay = world().find<pauseBt>(pauseBt::overlayName, expect(*this))) overlay->pause();
        break;
    case BackState::CharacterList: closeCharacterList(); break;
    case BackState::Nothing: openSure(); break;
    case BackState::SureToQuit: quitApplication(); break;
    case BackState::SureToTitle: returnToTitle(); break;
    }
}

void esc_vesk::playClick()
{
    SceneObject* root = canvas();
    // Without a canvas or an audio source the click is silent, and the back step still goes ahead.
    if (auto* source = root ? root->get<AudioSource>() : nullptr) source->playOneShot(click2);
}

void esc_vesk::closeCharacterList()
{
    // The item preview exists only while an item is previewed.
    if (SceneObject* preview = world().find("isgo")) world().destroy(*preview);
    hide(world().find("miniminiScroll View"));
}

void esc_vesk::openSure()
{
    if (auto sure = canvasChild("aySure")) {
        // The question says what a yes does: quit the game, or leave the run.
        if (auto text = sure->find<LocalizedText>("box/message", expect(*this))) {
            // The condition matches the one in backState(), so the question describes what the
            // next press will do. Change both together.
            text->key = title_screen::shown(world()) || ending ? "^sure_quit" : "^sure_leave";
            text->refresh();
        }
        sure->setActive(true);
    }
    // Runs even when "aySure" was not found.
    if (eventCon* state = eventCon::instance()) state->DTsave();
}

void esc_vesk::quitApplication()
{
    log().line("esc_vesk: the back key quits the game");
    // The quit is requested through the InputSystem; without that subsystem just the log line is
    // written.
    if (auto* input = world().subsystem<InputSystem>()) input->requestQuit();
}

// Searches from the stored canvas, so it also reaches hidden children such as "title" and
// "aySure", which a scene-wide lookup would miss. The result is empty while there is no canvas.
Ref<SceneObject> esc_vesk::canvasChild(std::string_view name) const
{
    SceneObject* root = canvas();
    return root ? root->find(name, expect(*this)) : Ref<SceneObject>{};
}

// What the run shows is hidden where it is shown (a scene-wide lookup finds
// shown objects only, so those misses are normal); what the return itself
// needs is expected.
void esc_vesk::returnToTitle()
{
    if (world().find("result")) {
        hide(world().find("result"));
        hide(world().find("miniWho"));
    }
    for (const char* shown : {"clr", "stage", "ButtonShare"}) hide(world().find(shown));
    clearHearts();
    resetScore();
    // The title is shown before the scene-wide lookups further down, because such a lookup would
    // miss an object under a title that is still hidden.
    lifetime::show(canvasChild("title").get());
    if (auto chunks = world().find<delNcre>("endOscr", expect(*this))) chunks->stt = 0;
    if (auto flow = world().find<restart>("rstWall", expect(*this))) flow->restt();
    hide(world().find(pauseBt::pauseButtonName));
    // If the question stayed open, backState() would now see it together with the title and the
    // next press would quit the game.
    hide(world().find("aySure"));
    const eventCon* state = eventCon::instance();
    if (state && state->achOk == 1) {
        if (auto achievements = world().find<Animator>("achiev", expect(*this))) achievements->setEnabled(true);
    }
    if (auto characters = world().find<miniWho>("miniChaIcons", expect(*this))) characters->mwStart();
    if (world().find("ending2")) {
        hide(world().find("ending1"));
        hide(world().find("ending2"));
        // Left set, `ending` would make the question in the next run quit the application instead
        // of returning to the title.
        if (auto esc = world().find<esc_vesk>("esc", expect(*this))) esc->ending = false;
    }
    startTitleMusic();
    if (auto story = world().find<loadStoryFull>("titleVesk", expect(*this))) {
        // The count runs on the story object, as it does when a buttonX closes over the title.
        story->startSequence(story->waitNpop(), "waitNpop");
    }
}

void esc_vesk::clearHearts()
{
    if (eventCon* state = eventCon::instance()) state->heartN = 0;
    auto row = world().find<SceneObject>("hearts", expect(*this));
    if (!row) return;
    for (UiImage* heart : row->getAllInChildren<UiImage>(true)) {
        // The search can also return an image on the row itself. That one is skipped, since
        // destroying it would remove the container along with the hearts.
        if (&heart->object() != row.get()) world().destroy(heart->object());
    }
}

void esc_vesk::resetScore()
{
    auto shown = world().find<SceneObject>("score", expect(*this));
    if (!shown) return;
    const eventCon* state = eventCon::instance();
    if (auto* points = shown->get<Score>()) points->score = 0;
    // The points are back at 0, but the text shows the best score. Without an eventCon the old
    // text stays.
    if (state) world_text::setTextOf(shown.get(), counted_text::counted("^hud_best_score", state->Bscore));
    if (auto* highlight = shown->get<Animator>()) highlight->setEnabled(false);
}

void esc_vesk::startTitleMusic()
{
    auto music = world().find<bgm>("bgm", expect(*this));
    if (!music) return;
    music->titlee = true;
    music->play();
}
