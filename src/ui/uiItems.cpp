/*
 * Builds one entry object for each shop item and shows one at a time as the player browses. items,
 * itemimg and fcost are read by the same index, and itn is the current one. showItem() shows the
 * entry and sets cItSp, which uiChaCheck reads for its preview, so it has to run before
 * ChanItem(). While the panel is enabled, the small title stands in for the big one.
 */
#include "ui/uiItems.hpp"

#include "platform/ui/UiImage.hpp"
#include "ui/UiClick.hpp"
#include "ui/uiChaCheck.hpp"
#include "world/SceneText.hpp"

using namespace platform;

const ClassInfo& uiItems::info()
{
    static const ClassInfo info = ClassBuilder<uiItems>("uiItems")
                                      .field("tempui", &uiItems::tempui)
                                      .field("items", &uiItems::items)
                                      .field("itemimg", &uiItems::itemimg)
                                      .field("fcost", &uiItems::fcost)
                                      .field("tems", &uiItems::tems)
                                      .field("cItSp", &uiItems::cItSp)
                                      .field("itn", &uiItems::itn)
                                      .field("uich", &uiItems::uich)
                                      .field("title", &uiItems::title)
                                      .field("titleSm", &uiItems::titleSm)
                                      .operation("Rbutton", &uiItems::Rbutton)
                                      .operation("Lbutton", &uiItems::Lbutton)
                                      .build();
    return info;
}

void uiItems::onCreate()
{
    // Both titles are kept as references, since showTitles() hides one of them and a lookup by
    // name in the world finds active objects only.
    title = world().find<SceneObject>("titleVesk", expect(*this));
    auto panel = world().find<SceneObject>("title", expect(*this));
    titleSm = panel ? panel->find("titleVesk_sm", expect(*this)) : Ref<SceneObject>{};
}

void uiItems::onEnable() { showTitles(false); }

void uiItems::onDisable() { showTitles(true); }

void uiItems::showTitles(bool big)
{
    if (SceneObject* image = title.get()) image->setActive(big);
    if (SceneObject* image = titleSm.get()) image->setActive(!big);
}

void uiItems::onStart()
{
    tems = object().find("tems", expect(*this));
    SceneObject* holder = tems.get();
    SceneObject* entry = tempui.get();
    if (holder && entry) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            SceneObject& made = world().instantiate(*entry, {holder->position(), object().rotation(), holder});
            // showItem() finds the entry again by this name, so it must stay equal to the text in
            // items.
            made.setName(items[i]);
            auto image = made.find<UiImage>("Image", expect(*this));
            // With fewer pictures than items, the remaining entries keep the picture of the
            // template.
            if (image && i < itemimg.size()) image->spriteAsset = itemimg[i];
            if (i < fcost.size()) {
                world_text::setTextOf(made.find("fCost", expect(*this)).get(), std::to_string(fcost[i]));
            } else {
                log().line("uiItems: item \"" + items[i] + "\" has no price in \"fcost\"; its entry shows none");
            }
        }
    }
    if (items.empty()) return;
    // The index is set first, then showItem() fills cItSp, and only then is the preview made from
    // both.
    itn = 0;
    showItem();
    previewOnSelected();
}

void uiItems::Rbutton() { browse(+1); }

void uiItems::Lbutton() { browse(-1); }

void uiItems::browse(int step)
{
    ui_click::playHolderClick(*this, ui_click::Click::Button);
    SceneObject* holder = tems.get();
    if (holder) {
        for (const auto& entry : holder->children()) {
            // Hides the entries whichever one was current; a child named "tems" is left alone.
            if (entry->name() != "tems") entry->setActive(false);
        }
    }
    if (items.empty()) return;
    const int last = static_cast<int>(items.size()) - 1;
    // Wraps at both ends. With three items, a step right from 2 gives 3 and so 0, and a step left
    // from 0 gives -1 and so 2.
    itn += step;
    if (itn > last) itn = 0;
    if (itn < 0) itn = last;
    showItem();
    if (uiChaCheck* checker = uich.get()) checker->ChanItem();
}

void uiItems::showItem()
{
    // A negative itn becomes a huge number here; the test for itn < 0 rejects it before it is used
    // as an index.
    const auto position = static_cast<std::size_t>(itn);
    if (itn < 0 || position >= items.size()) return;
    if (SceneObject* holder = tems.get()) {
        if (auto entry = holder->find(items[position], expect(*this))) entry->setActive(true);
    }
    // An item without a picture clears cItSp, so the preview does not keep showing the item before
    // it.
    cItSp = position < itemimg.size() ? itemimg[position] : Asset<SpriteAsset>{};
}

void uiItems::previewOnSelected()
{
    // The checker is kept in uich for browse(), which does not look it up again.
    uich = world().find<uiChaCheck>("zzonduk", expect(*this));
    if (uiChaCheck* checker = uich.get()) checker->ChanItem();
}
