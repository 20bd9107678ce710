/*
 * Carries out both halves of a purchase, told apart by the name of the button's object. A shop
 * entry reads its price into the shared eventCon and opens the list with the dialog; the confirm
 * button later takes that price together with the selected character and item, then refuses or
 * buys. The entry's step has to come first, since confirming relies on the price it left. Buying
 * changes the stored item string, the flower count and the visible mark, and the dialog's single
 * message line reports the outcome.
 */
#include "ui/purcheBt_vesk.hpp"

#include "core/NumberText.hpp"
#include "core/eventCon.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "platform/ui/Text.hpp"
#include "ui/FlowerCounter.hpp"
#include "ui/UiClick.hpp"
#include "ui/miniWho.hpp"
#include "ui/uiItems.hpp"

#include <functional>

using namespace platform;

const ClassInfo& purcheBt_vesk::info()
{
    static const ClassInfo info = ClassBuilder<purcheBt_vesk>("purcheBt_vesk")
                                      .field("rechaToori", &purcheBt_vesk::rechaToori)
                                      .field("rechaAri", &purcheBt_vesk::rechaAri)
                                      .field("rechaJuna", &purcheBt_vesk::rechaJuna)
                                      .field("rechaHyuck", &purcheBt_vesk::rechaHyuck)
                                      .field("oo", &purcheBt_vesk::oo)
                                      .field("cl", &purcheBt_vesk::cl)
                                      .field("cn", &purcheBt_vesk::cn)
                                      .field("flowTxt", &purcheBt_vesk::flowTxt)
                                      .field("itmn", &purcheBt_vesk::itmn)
                                      .operation("Buyitem", &purcheBt_vesk::Buyitem)
                                      .build();
    return info;
}

namespace {

// Takes a lookup's result as it is: an empty reference is skipped, so one missing part of the
// dialog does not hold up the others.
void show(const Ref<SceneObject>& object, bool shown)
{
    if (object) object->setActive(shown);
}

} // namespace

void purcheBt_vesk::onStart()
{
    cn = world().find<SceneObject>("Canvas", expect(*this));
    SceneObject* counter = flower_counter::find(expect(*this));
    auto* text = counter ? counter->get<Text>() : nullptr;
    flowTxt = text ? text->ref<Text>() : Ref<Text>{};
}

// The list view sits under the canvas, directly or (with the title, so that it
// comes and goes with it) deeper down; shown or hidden.
SceneObject* purcheBt_vesk::listView() const
{
    // A std::function, so that the lambda can call itself. Each level checks its direct children
    // by name before descending, so a list directly under the canvas is found ahead of one deeper
    // down.
    std::function<SceneObject*(SceneObject&)> within = [&](SceneObject& parent) -> SceneObject* {
        if (SceneObject* direct = parent.findChild(listViewName)) return direct;
        for (const auto& child : parent.children()) {
            if (SceneObject* found = within(*child)) return found;
        }
        return nullptr;
    };
    SceneObject* canvas = cn.get();
    return canvas ? within(*canvas) : nullptr;
}

Ref<SceneObject> purcheBt_vesk::message() const
{
    SceneObject* list = listView();
    return list ? list->find("ccbt/alreadyGi", expect(*this)) : Ref<SceneObject>{};
}

void purcheBt_vesk::Buyitem()
{
    if (object().name() == confirmName) {
        confirm();
    } else {
        choose();
    }
}

void purcheBt_vesk::choose()
{
    eventCon* state = eventCon::instance();
    if (!state) return;
    auto price = object().find<Text>("fCost", expect(*this));
    const std::string shown = price ? price->text() : std::string{};
    const std::optional<int> read = number_text::parseInt(shown);
    // Text that yields no number becomes -1 and falls under the same test as a negative price. A
    // price of 0 passes.
    const int cost = read.value_or(-1);
    if (cost < 0) {
        log().line("purcheBt_vesk: the price \"" + shown + "\" of \"" + object().path() +
                   "\" is not a number of flowers; the item cannot be bought");
        return;
    }
    // Kept in the shared state because the confirm button is a different object with its own
    // purcheBt_vesk.
    state->fcost = cost;
    ui_click::playHolderClick(*this, ui_click::Click::Button);
    SceneObject* list = listView();
    if (list) list->setActive(true);
    if (auto characters = world().find<miniWho>("miniChaIcons", expect(*this))) characters->mwStart();
    if (list) {
        show(list->find(confirmName, expect(*this)), true);
        show(list->find("ccbt", expect(*this)), true);
        show(list->find("ccbt/ask", expect(*this)), true);
        // Hidden because the line may still show the answer to an earlier purchase, which would
        // stand beside the new question.
        show(list->find("ccbt/alreadyGi", expect(*this)), false);
    }
}

void purcheBt_vesk::confirm()
{
    eventCon* state = eventCon::instance();
    auto items = world().find<uiItems>("item", expect(*this));
    if (!state || !items) return;
    // Read once for the whole purchase: the mark's path, the position in the record and the new
    // mark's name must all mean the same item.
    itmn = items->itn;
    auto icons = world().find<SceneObject>("miniChaIcons", expect(*this));
    // The mark is there only when the character owns the item already.
    const std::string markPath = std::to_string(state->miniN) + "/itms/" + std::to_string(itmn);
    auto mark = icons ? icons->find(markPath) : Ref<SceneObject>{};
    // For miniN 2 and itmn 5 the path is "2/itms/5". A mark already being destroyed does not count
    // as owned.
    if (mark && !mark->destroying()) {
        refuse("^alreadyGi");
    } else if (state->flowerN >= state->fcost) {
        buy("cha" + std::to_string(state->miniN), *items);
    } else {
        refuse("^nenhFlw");
    }
}

// Relies on confirm() having checked that the state exists and the flowers cover the price, and
// having set itmn.
void purcheBt_vesk::buy(const std::string& key, const uiItems& items)
{
    eventCon& state = *eventCon::instance();
    ui_click::playOnRoot(*this, cl);
    std::string owned = world().store().getString(key);
    // A record written before the shop grew is filled up, so new items can be bought.
    const std::size_t length = std::max(items.items.size(), static_cast<std::size_t>(itmn) + 1);
    // With 8 items a record "0100" becomes "01000000", and the positions already written keep
    // their letters. Counting itmn + 1 into the length keeps the write below inside the string
    // when the position lies past the end of the items list.
    if (owned.size() < length) owned.append(length - owned.size(), '0');
    owned[static_cast<std::size_t>(itmn)] = '1';
    world().store().setString(key, owned);

    state.flowerN -= state.fcost;
    if (Text* counter = flowTxt.get()) counter->setText(std::to_string(state.flowerN));
    world().store().setInt("flowerN", state.flowerN);

    // None is left when nothing was selected since an earlier purchase; the
    // list's next refresh draws the mark from the record.
    if (auto preview = world().find<SceneObject>("isgo")) {
        if (SceneObject* icon = preview->parent()) {
            if (auto marks = icon->find("itms", expect(*this))) preview->setParent(marks.get(), true);
        }
        // Item marks are found by this name: confirm() then refuses the item as owned, and
        // miniWho's refresh adds no second mark. It also stops being "isgo", so a later purchase
        // cannot pick it up as its preview.
        preview->setName(std::to_string(itmn));
        if (auto* animator = preview->get<Animator>()) animator->setEnabled(false);
    }
    // The dialog stays to say so, over the list with the friend now wearing it.
    if (SceneObject* list = listView()) {
        // With the button hidden, a further purchase has to start from a shop entry, where
        // choose() shows it again.
        show(list->find(confirmName, expect(*this)), false);
        show(list->find("ccbt/ask", expect(*this)), false);
    }
    say("^bought");
}

void purcheBt_vesk::refuse(const char* key)
{
    ui_click::playHolderClick(*this, ui_click::Click::Refusal);
    say(key);
}

void purcheBt_vesk::say(const char* key)
{
    auto line = message();
    if (!line) return;
    line->setActive(true);
    // One line serves both refusals and the success, so its key is replaced on each call. A line
    // without LocalizedText is shown with the text it has.
    if (auto* text = line->get<LocalizedText>()) {
        text->key = key;
        text->refresh();
    }
}
