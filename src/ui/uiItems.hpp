#pragma once
// The flower shop panel "item" on the title: one entry per shop item, made
// from `tempui` under the child "tems" (a button with a child "Image", the
// item's picture, and a child "fCost", its price in flowers), of which one is
// shown at a time. The arrows browse with wrap-around; the item shown is
// previewed on the selected character's icon through the checker's ChanItem.
// An item's position in `items` is its position everywhere: in the item
// string "cha<n>", in the icons' marks and among the player's worn items.
//
// Hooks and operations:
//   onCreate   takes the big title image "titleVesk" and the small one (child
//              "titleVesk_sm" of "title")
//   onEnable   hides the big title image and shows the small one; onDisable
//              the other way round
//   onStart    builds the entries, shows the first and previews it
//   Rbutton, Lbutton  browse right and left (click bt1)
// Entries whose picture or price is missing are made without it, with a log
// line; a missing title image, entry holder or checker is logged once too and
// its step skipped.

#include "platform/Engine.hpp"
#include "platform/render/SpriteAsset.hpp"

#include <string>
#include <vector>

class uiChaCheck;

class uiItems : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    platform::Ref<platform::SceneObject> tempui;  // template: one shop entry
    std::vector<std::string> items;               // item names in shop order
    std::vector<platform::Asset<platform::SpriteAsset>> itemimg;
    std::vector<int> fcost;                       // prices in flowers
    platform::Ref<platform::SceneObject> tems;    // holder of the entries
    platform::Asset<platform::SpriteAsset> cItSp; // picture of the item shown now
    int itn = 0;                                  // position of the item shown now
    platform::Ref<uiChaCheck> uich;
    platform::Ref<platform::SceneObject> title;
    platform::Ref<platform::SceneObject> titleSm;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    void Rbutton();
    void Lbutton();

private:
    void showTitles(bool big);
    void browse(int step);
    void showItem();
    void previewOnSelected();
};
