#pragma once
// A button of the flower shop: every shop entry (through the entry template)
// and the buy dialog's confirm button "buyok". Buyitem acts by the name of its
// own object:
//   a shop entry  remembers the entry's price in eventCon.fcost, opens the
//                 character list "miniminiScroll View" (under "Canvas")
//                 with the refreshed marks (miniWho.mwStart) and shows its
//                 "buyok" and the dialog "ccbt"
//   "buyok"       buys the shop's current item (uiItems.itn) for the selected
//                 character eventCon.miniN: refused with "^alreadyGi" when its
//                 icon already shows the item's mark, with "^nenhFlw" when
//                 fewer flowers than the price are left; otherwise writes "1"
//                 at the item's position of "cha<miniN>" (a missing record
//                 starts as one "0" per shop item, a shorter one is filled up
//                 with "0"), takes the flowers, saves "flowerN", turns the
//                 preview "isgo" into the icon's mark, hides "buyok" and says
//                 "^bought" in the dialog, the list staying open
// Refusals play bt2 and leave the dialog open; nothing is stored. A missing
// part of the shop, the list or the dialog is logged once and its step skipped.

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

#include <string>

namespace platform {
class Text;
}
class uiItems;

class purcheBt_vesk : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr const char* confirmName = "buyok";
    static constexpr const char* listViewName = "miniminiScroll View";

    // Kept for the scene; no operation uses them.
    std::string rechaToori;
    std::string rechaAri;
    std::string rechaJuna;
    std::string rechaHyuck;
    platform::Ref<platform::SceneObject> oo;

    platform::Asset<platform::SoundClip> cl;   // purchase sound
    platform::Ref<platform::SceneObject> cn;   // "Canvas"
    platform::Ref<platform::Text> flowTxt;     // the flower counter "flower"/"coinN"
    int itmn = 0;                              // position of the item being bought

    void onStart() override;

    void Buyitem();

private:
    void choose();
    void confirm();
    void buy(const std::string& key, const uiItems& items);
    void refuse(const char* key);
    // Shows a text key in the dialog's message line.
    void say(const char* key);
    platform::SceneObject* listView() const;
    // The dialog's message line "ccbt/alreadyGi" under the list view.
    platform::Ref<platform::SceneObject> message() const;
};
