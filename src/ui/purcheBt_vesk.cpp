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
                                      .fields()
                                      .operation("Buyitem", &purcheBt_vesk::Buyitem)
                                      .build();
    return info;
}

namespace {

void show(SceneObject* object, bool shown)
{
    if (object) object->setActive(shown);
}

uiItems* shop()
{
    SceneObject* panel = world().find("item");
    return panel ? panel->get<uiItems>() : nullptr;
}

} // namespace

void purcheBt_vesk::onStart()
{
    SceneObject* canvas = world().find("Canvas");
    cn = canvas ? canvas->ref() : Ref<SceneObject>{};
    SceneObject* counter = flower_counter::find();
    auto* text = counter ? counter->get<Text>() : nullptr;
    flowTxt = text ? text->ref<Text>() : Ref<Text>{};
}

// The list view sits under the canvas, directly or (with the title, so that it
// comes and goes with it) deeper down; shown or hidden.
SceneObject* purcheBt_vesk::listView() const
{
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

SceneObject* purcheBt_vesk::dialog() const
{
    SceneObject* list = listView();
    return list ? list->findChild("ccbt") : nullptr;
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
    SceneObject* priceLabel = object().findChild("fCost");
    auto* price = priceLabel ? priceLabel->get<Text>() : nullptr;
    const std::string shown = price ? price->text() : std::string{};
    const std::optional<int> read = number_text::parseInt(shown);
    const int cost = read.value_or(-1);
    if (cost < 0) {
        log().line("purcheBt_vesk: the price \"" + shown + "\" of \"" + object().path() +
                   "\" is not a number of flowers; the item cannot be bought");
        return;
    }
    state->fcost = cost;
    ui_click::playHolderClick(*this, ui_click::Click::Button);
    SceneObject* list = listView();
    show(list, true);
    SceneObject* icons = world().find("miniChaIcons");
    if (auto* characters = icons ? icons->get<miniWho>() : nullptr) characters->mwStart();
    if (list) {
        show(list->findChild(confirmName), true);
        show(list->findChild("ccbt"), true);
        show(list->findChild("ccbt/ask"), true);
        show(list->findChild("ccbt/alreadyGi"), false);
    }
}

void purcheBt_vesk::confirm()
{
    eventCon* state = eventCon::instance();
    uiItems* items = shop();
    if (!state || !items) return;
    itmn = items->itn;
    SceneObject* icons = world().find("miniChaIcons");
    SceneObject* icon = icons ? icons->findChild(std::to_string(state->miniN)) : nullptr;
    SceneObject* marks = icon ? icon->findChild("itms") : nullptr;
    SceneObject* mark = marks ? marks->findChild(std::to_string(itmn)) : nullptr;
    if (mark && !mark->destroying()) {
        refuse("^alreadyGi");
    } else if (state->flowerN >= state->fcost) {
        buy("cha" + std::to_string(state->miniN));
    } else {
        refuse("^nenhFlw");
    }
}

void purcheBt_vesk::buy(const std::string& key)
{
    eventCon& state = *eventCon::instance();
    const uiItems& items = *shop();
    ui_click::playOnRoot(*this, cl);
    std::string owned = world().store().getString(key);
    // A record written before the shop grew is filled up, so new items can be bought.
    const std::size_t length = std::max(items.items.size(), static_cast<std::size_t>(itmn) + 1);
    if (owned.size() < length) owned.append(length - owned.size(), '0');
    owned[static_cast<std::size_t>(itmn)] = '1';
    world().store().setString(key, owned);

    state.flowerN -= state.fcost;
    if (Text* counter = flowTxt.get()) counter->setText(std::to_string(state.flowerN));
    world().store().setInt("flowerN", state.flowerN);

    if (SceneObject* preview = world().find("isgo")) {
        SceneObject* icon = preview->parent();
        SceneObject* marks = icon ? icon->findChild("itms") : nullptr;
        if (marks) preview->setParent(marks, true);
        preview->setName(std::to_string(itmn));
        if (auto* animator = preview->get<Animator>()) animator->setEnabled(false);
    }
    // The dialog stays to say so, over the list with the friend now wearing it.
    if (SceneObject* list = listView()) {
        show(list->findChild(confirmName), false);
        show(list->findChild("ccbt/ask"), false);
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
    SceneObject* box = dialog();
    SceneObject* message = box ? box->findChild("alreadyGi") : nullptr;
    if (!message) return;
    message->setActive(true);
    if (auto* text = message->get<LocalizedText>()) {
        text->key = key;
        text->refresh();
    }
}
