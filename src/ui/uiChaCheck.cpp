/*
 * Turns a trigger overlap into the selection of a character icon and carries out all that follows
 * from it. select() runs in one pass and leaves two references behind: zzo, toward which zzon()
 * moves the list over the next frames, and colObj, on which ChanItem() puts the shop preview. Each
 * selection stops the running zzon before it starts its own, so only one moves the list. Previews
 * are told apart from other children only by the name "isgo", so the old ones are dropped before a
 * new one is made.
 */
#include "ui/uiChaCheck.hpp"

#include "core/TitleScreen.hpp"
#include "core/eventCon.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics2d/Collider2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/ui/UiImage.hpp"
#include "ui/CharacterIcons.hpp"
#include "ui/uiItems.hpp"
#include "ui/uiMiniCha.hpp"
#include "world/SceneText.hpp"

#include <algorithm>
#include <cmath>

using namespace platform;

const ClassInfo& uiChaCheck::info()
{
    static const ClassInfo info = ClassBuilder<uiChaCheck>("uiChaCheck")
                                      .field("tt", &uiChaCheck::tt)
                                      .field("zzo", &uiChaCheck::zzo)
                                      .field("msv", &uiChaCheck::msv)
                                      .field("duk", &uiChaCheck::duk)
                                      .field("stargett", &uiChaCheck::stargett)
                                      .field("stargetstar", &uiChaCheck::stargetstar)
                                      .field("colObj", &uiChaCheck::colObj)
                                      .operation("ChanItem", &uiChaCheck::ChanItem)
                                      .sequence("zzon", &uiChaCheck::zzon)
                                      .build();
    return info;
}

void uiChaCheck::onStart()
{
    msv = world().find<SceneObject>("miniChaIcons", expect(*this));
    stargett = world().find<SceneObject>("starget", expect(*this));
    if (const eventCon* state = eventCon::instance()) tt = state->miniN;
}

void uiChaCheck::onTriggerBegin(const Contact2D& contact)
{
    if (contact.object) select(*contact.object, contact.collider);
}

void uiChaCheck::select(SceneObject& icon, Collider2D* collider)
{
    // Ends the centring on the icon selected before; otherwise two sequences would pull the list
    // at once.
    stopSequence("zzon");
    colObj = icon.ref();
    if (SceneObject* icons = msv.get()) {
        for (const auto& other : icons->children()) {
            // An icon shown since the list was built gets its normal scale before its first frame.
            auto* character = other->get<uiMiniCha>();
            // Going back to pp first keeps the doubling below from piling up: an icon of scale 1
            // that is selected twice ends at 2, not 4.
            if (character && character->started()) other->setLocalScale(character->pp);
            if (auto label = other->find("block", expect(*this))) label->setActive(false);
        }
    }
    icon.setLocalScale(icon.localScale() * 2.0f);
    // Empty when the name is not a character index. The scale, sound, centring and preview still
    // go ahead then, but the player, the game state's index and the stars stay as they were.
    const std::optional<int> index = character_icons::indexOf(icon.name());
    // The number is shown on the title only, and counts from 1: index 4 reads "5".
    if (title_screen::shown(world()) && index) {
        if (auto label = icon.find("block", expect(*this))) {
            label->setActive(true);
            world_text::setTextOf(label.get(), std::to_string(*index + 1));
        }
    }
    if (auto* source = object().root().get<AudioSource>()) source->playOneShot(duk, selectVolume);
    // Without a collider zzo is cleared, so zzon() ends on its first pass and the list stays where
    // it is.
    zzo = collider ? collider->ref<Collider2D>() : Ref<Collider2D>{};
    startSequence(zzon(), "zzon");
    // Needs colObj, which was set above, to put the preview on the new icon.
    ChanItem();
    if (!index) {
        log().line("uiChaCheck: \"" + icon.path() + "\" is not named by a character index; nothing selected");
        return;
    }
    character_icons::dressPlayer(*index, expect(*this));
    wearItemsOf(icon);
    if (eventCon* state = eventCon::instance()) {
        state->hdframeN = *index;
        state->miniN = *index;
    }
    drawStars(icon);
}

// Matches by name: each child of the icon's "itms" holder turns on the item of the same name under
// the player's "itms".
void uiChaCheck::wearItemsOf(const SceneObject& icon)
{
    auto player = world().find<SceneObject>("playerCube", expect(*this));
    if (!player || player->layer() == knockOutLayer) return;
    auto worn = player->find("itms", expect(*this));
    if (!worn) return;
    // All items come off before the icon's holder is looked up, so an icon without one leaves the
    // player with nothing worn.
    for (const auto& item : worn->children()) item->setActive(false);
    auto marks = icon.find("itms", expect(*this));
    if (!marks) return;
    for (const auto& mark : marks->children()) {
        if (auto item = worn->find(mark->name(), expect(*this))) item->setActive(true);
    }
}

void uiChaCheck::drawStars(const SceneObject& icon)
{
    SceneObject* row = stargett.get();
    // stargett still refers to the row after it is hidden; the lookup by name finds active objects
    // only and so tells whether the row is shown now.
    if (!world().find("starget") || !row) return;
    for (const auto& star : row->children()) world().destroy(*star);
    // An icon named "3" reads its stars from the key "3star".
    const std::string key = icon.name() + "star";
    int stars = world().store().getInt(key);
    // A stored 7 is logged and drawn as 5, a stored -1 as 0. The store itself is not corrected.
    if (stars < 0 || stars > maxStars) {
        log().line("uiChaCheck: \"" + key + "\" = " + std::to_string(stars) + " is not 0 to " +
                   std::to_string(maxStars) + " stars; drawing " + std::to_string(std::clamp(stars, 0, maxStars)));
        stars = std::clamp(stars, 0, maxStars);
    }
    SceneObject* star = stargetstar.get();
    if (!star) return;
    // Counting from 1 leaves the row's origin free: three stars stand at -12, -24 and -36.
    for (int k = 1; k <= stars; ++k) {
        // The spacing is in the row's own units, so a scaled row scales the stars and their spacing alike.
        world().instantiate(*star, {row->transformPoint({-starSpacing * static_cast<float>(k), 0, 0}), object().rotation(), row});
    }
}

// Moves the whole list, not the icon, and measures again on each pass, so it still ends centred
// when the layout shifts the list in between.
Sequence uiChaCheck::zzon()
{
    for (;;) {
        // Both references are resolved again on each pass, because the icon or the list may be
        // gone after the wait.
        Collider2D* followed = zzo.get();
        SceneObject* icons = msv.get();
        if (!followed || !icons) co_return;
        const float a = followed->object().position().x;
        const float c = object().position().x;
        if (a <= c + centreTolerance && a >= c - centreTolerance) co_return;
        // Never past the checker: under a scaled canvas the list's own layout
        // can move it between steps, and a full step could swing it across.
        const float step = std::min(centreStep, std::fabs(a - c));
        // An icon to the right of the checker needs the list to go left, hence the negative step.
        icons->translate({a > c ? -step : step, 0, 0});
        co_await endOfFrame();
    }
}

// Called by select() for a new icon and by uiItems for a new shop item, so the preview follows
// both.
void uiChaCheck::ChanItem()
{
    // Only while the shop panel is open.
    auto panel = world().find<SceneObject>("item");
    if (!panel) return;
    dropPreviews();
    // Checked after the old previews are dropped, so none stays behind when no icon is selected.
    SceneObject* icon = colObj.get();
    if (!icon) return;
    makePreview(*icon, panel->get<uiItems>());
}

// Every icon may hold a preview since the list was built; the shop means the
// one on the selected icon, so the others go too and "isgo" names one object.
void uiChaCheck::dropPreviews()
{
    // None before the first preview, or after a purchase turned it into a mark.
    if (auto preview = world().find<SceneObject>("isgo")) world().destroy(*preview);
    SceneObject* icons = msv.get();
    if (!icons) return;
    for (const auto& icon : icons->children()) {
        for (const auto& child : icon->children()) {
            // The preview destroyed by name above may still be among the children; destroying()
            // keeps it from being destroyed twice.
            if (child->name() == "isgo" && !child->destroying()) world().destroy(*child);
        }
    }
}

SceneObject& uiChaCheck::makePreview(SceneObject& icon, const uiItems* shop)
{
    // Without a shop component the preview has no picture and is placed as the first of one item.
    const Asset<SpriteAsset> picture = shop ? shop->cItSp : Asset<SpriteAsset>{};
    const int position = shop ? shop->itn : 0;
    const int count = shop ? static_cast<int>(shop->items.size()) : 1;
    SceneObject& preview = character_icons::makeItemImage(icon, "isgo", picture, position, count);
    // The preview object is made even without a picture; only its image is switched off.
    if (auto* image = preview.get<UiImage>()) image->setEnabled(picture.get() != nullptr);
    auto& animator = preview.add<Animator>();
    // Lets the bubble play on while the time scale is 0.
    animator.updateMode = AnimatorUpdateMode::Unscaled;
    animator.setAnimationSet({"bubble", platform::world().resources().find<AnimationSet>("bubble")});
    return preview;
}
