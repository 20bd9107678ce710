/*
 * Takes a picture of the game, previews it and hands it on for sharing. sstart() saves the time
 * scale and starts ShareScreenshot(), which hides the buttons, captures, opens the preview and
 * leaves the game paused. From there sShot() shares or sShotx() declines; both put back the saved
 * time scale and clear isProcessing, which lets the next capture start. The picture file at
 * destination links the capture to the later share.
 */
#include "services/SharingBt.hpp"

#include "core/TitleScreen.hpp"
#include "core/eventCon.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/SpriteAsset.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/Sharing.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/UiImage.hpp"
#include "world/SceneText.hpp"
#include "services/StorePage.hpp"

#include <memory>

using namespace platform;

namespace {
constexpr const char* pictureName = "sS.png";
constexpr const char* subject = "Let's play Veskelin!!";
constexpr const char* hashtags = " \n #Veskelin #gamedev #indiedev";
// The buttons over the game, left out of the picture.
constexpr const char* hudButtons[] = {"ButtonSoundOx", "ButtonShare", "pause", "ButtonVolume", "bugBattle", "leaderb", "achiev"};
} // namespace

const ClassInfo& SharingBt::info()
{
    static const ClassInfo info = ClassBuilder<SharingBt>("SharingBt")
                                      .field("isProcessing", &SharingBt::isProcessing)
                                      .field("shareSubjectTxt", &SharingBt::shareSubjectTxt)
                                      .field("shareTxt", &SharingBt::shareTxt)
                                      .field("click1", &SharingBt::click1)
                                      .field("destination", &SharingBt::destination)
                                      .field("tmsc", &SharingBt::tmsc)
                                      .field("timeSc", &SharingBt::timeSc)
                                      .field("ptsnap", &SharingBt::ptsnap)
                                      .operation("sstart", &SharingBt::sstart)
                                      .operation("sShot", &SharingBt::sShot)
                                      .operation("sShotx", &SharingBt::sShotx)
                                      .sequence("ShareScreenshot", &SharingBt::ShareScreenshot)
                                      .build();
    return info;
}

// Any language other than "ko" and "ja" gets the English text, and so does the empty one passed
// when there is no eventCon.
SharingBt::ShareTexts SharingBt::shareTexts(const std::string& loclang, const std::string& storeLink)
{
    if (loclang == "ko") return {subject, "손 끝에 착 감기는 컨트롤! \n 의외의 중독성! \n Veskelin! \n " + storeLink + hashtags};
    if (loclang == "ja") return {subject, "タイトなコントロール！ \n 予期せぬ中毒性！ \n  Veskelin！ \n " + storeLink + hashtags};
    return {subject, "Tight control! \n Unexpected addictive! \n Veskelin! \n " + storeLink + hashtags};
}

void SharingBt::onCreate()
{
    if (Sharing* sharing = services().sharing) destination = (sharing->dataFolder() / pictureName).string();
}

SceneObject& SharingBt::root() const
{
    SceneObject* top = &object();
    while (top->parent()) top = top->parent();
    return *top;
}

// At time scale 0 the scale is raised to 1 just while the clip is started and set back before the
// call returns, so no frame of the game runs in between. Another scale, such as 0.5, is left
// alone.
void SharingBt::playUnpaused(const Asset<SoundClip>& clip)
{
    AudioSource* source = root().get<AudioSource>();
    if (!source) return;
    Time& time = world().time();
    const bool paused = time.timeScale() == 0;
    if (paused) time.setTimeScale(1);
    source->playOneShot(clip);
    if (paused) time.setTimeScale(0);
}

void SharingBt::sstart()
{
    // A second press while a capture is on its way would store the capture's
    // own time scale 0 and leave the game paused after the share.
    if (isProcessing) return;
    // Must be read before the capture sets the scale to 0: a run at 0.8 gets its 0.8 back from
    // sShot() or sShotx().
    timeSc = world().time().timeScale();
    if (timeSc == 0) tmsc = 0;
    playUnpaused(click1);
    startSequence(ShareScreenshot(), "ShareScreenshot");
}

Sequence SharingBt::ShareScreenshot()
{
    isProcessing = true;
    // Decided once and used again after the capture, so the logo is hidden there only if this
    // method had shown it.
    const bool duringRun = !title_screen::shown(world());
    const Ref<SceneObject> logo = object().find<SceneObject>("titleVesk", expect(*this));
    if (duringRun && logo) logo->setActive(true);
    const std::vector<Ref<UiImage>> buttons = hideButtons();
    // The shown logo and the hidden buttons reach the picture only once a frame has been drawn
    // with them; capturing right away would still show the old screen.
    co_await endOfFrame();
    Sharing* sharing = services().sharing;
    Image picture = sharing ? sharing->captureScreen() : Image{};
    for (const Ref<UiImage>& image : buttons) {
        if (UiImage* shownAgain = image.get()) shownAgain->setEnabled(true);
    }
    if (auto preview = root().find<SceneObject>("ButtonSsImg", expect(*this))) {
        preview->setActive(true);
        // Hides the note left by an earlier share; tellWhereSaved() shows it again once this
        // picture has been shared.
        if (auto saved = preview->find<SceneObject>("saved", expect(*this))) saved->setActive(false);
        auto image = preview->find<UiImage>("Image", expect(*this));
        if (image && !picture.empty()) {
            auto sprite = std::make_shared<SpriteAsset>();
            sprite->name = pictureName;
            sprite->sprite.image = picture;
            image->spriteAsset = {pictureName, sprite};
        }
    }
    if (duringRun && logo) logo->setActive(false);
    // Holds the game while the preview is open. It comes before the snapshot sound, so
    // playUnpaused() finds a 0 and returns to it.
    world().time().setTimeScale(0);
    playUnpaused(ptsnap);
    if (sharing && !picture.empty() && !destination.empty()) sharing->writePng(picture, destination);
}

// Switches off the images and leaves the objects active. An image that was already off is not
// listed, so the caller doesn't turn it on afterwards: of two images with one enabled, just that
// one comes back.
std::vector<Ref<UiImage>> SharingBt::hideButtons() const
{
    std::vector<Ref<UiImage>> hidden;
    for (const char* name : hudButtons) {
        SceneObject* button = world().find(name);
        if (!button) continue;
        for (UiImage* image : button->getAllInChildren<UiImage>()) {
            if (!image->enabled()) continue;
            image->setEnabled(false);
            hidden.push_back(image->ref<UiImage>());
        }
    }
    return hidden;
}

void SharingBt::sShot()
{
    if (Sharing* sharing = services().sharing; sharing && !destination.empty()) {
        const eventCon* state = eventCon::instance();
        const ShareTexts texts = shareTexts(state ? state->loclang : std::string(), store_page::address());
        sharing->share(destination, texts.text, texts.subject);
        tellWhereSaved();
    }
    // Done even when nothing could be shared, so the game goes on in either case.
    world().time().setTimeScale(timeSc);
    isProcessing = false;
}

// The desktop has no share sheet: the preview says where the picture is.
void SharingBt::tellWhereSaved()
{
    auto saved = root().find<SceneObject>("ButtonSsImg/saved", expect(*this));
    if (!saved) return;
    auto* localization = world().subsystem<Localization>();
    const std::string words = localization ? localization->resolve("^share_saved") : "Saved to";
    world_text::setTextOf(saved.get(), words + " " + destination);
    saved->setActive(true);
}

// Closes the capture without sharing; a picture already written to destination stays there.
void SharingBt::sShotx()
{
    world().time().setTimeScale(timeSc);
    isProcessing = false;
}
