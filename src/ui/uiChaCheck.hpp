#pragma once
// The centre checker "zzonduk" of the character list: a 2D trigger at the
// middle of the list's viewport (canvas pixels). An icon whose collider begins
// to overlap it becomes the selection: it is drawn at twice its normal scale,
// the list steps until it is centred (`zzon`), the player takes its look and
// worn items, its stars are drawn under "starget", and eventCon.miniN and
// eventCon.hdframeN become its index (character n plays stage n).
//
// Hooks and operations:
//   onStart        takes "miniChaIcons" into `msv`, "starget" into
//                  `stargett` (active ones only) and eventCon.miniN into `tt`
//   onTriggerBegin selects the icon of the other collider
//   zzon           once per frame (end of frame, so it also runs at time
//                  scale 0): moves the list 0.5 px toward centring `zzo`,
//                  ends within 0.3 px
//   ChanItem       with the shop panel "item" shown, replaces the item
//                  preview "isgo" by one on the selected icon showing the
//                  shop's current item
// The worn items are left alone while the player is on its knock-out layer.
// A missing list, star row, number label or worn-item holder is logged once
// and its step skipped.

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

namespace platform {
class Collider2D;
}
class uiItems;

class uiChaCheck : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr float centreTolerance = 0.3f;  // canvas pixels
    static constexpr float centreStep = 0.5f;       // canvas pixels per frame
    static constexpr float starSpacing = 12;        // canvas pixels, leftwards
    static constexpr int maxStars = 5;
    static constexpr int knockOutLayer = 31;
    static constexpr float selectVolume = 0.5f;

    int tt = 0;                              // miniN before the first frame; nothing reads it
    platform::Ref<platform::Collider2D> zzo;  // collider of the icon selected last
    platform::Ref<platform::SceneObject> msv;
    platform::Asset<platform::SoundClip> duk;
    platform::Ref<platform::SceneObject> stargett;
    platform::Ref<platform::SceneObject> stargetstar;  // template: one star image
    platform::Ref<platform::SceneObject> colObj;       // icon selected last

    void onStart() override;
    void onTriggerBegin(const platform::Contact2D& contact) override;

    platform::Sequence zzon();
    void ChanItem();

    // A new item preview "isgo" on `icon` (local placement kept): an image of
    // the shop's current item (disabled while there is none) and an animator
    // of the set "bubble" in unscaled time.
    static platform::SceneObject& makePreview(platform::SceneObject& icon, const uiItems* shop);

private:
    void select(platform::SceneObject& icon, platform::Collider2D* collider);
    void wearItemsOf(const platform::SceneObject& icon);
    void drawStars(const platform::SceneObject& icon);
    void dropPreviews();
};
