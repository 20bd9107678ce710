/*
 * Builds the object tree that the character list, the centre checker and the shop look up by name,
 * then gives tests short ways to drive and read it. The constructor makes everything in its
 * resting state: icons, panel, dialog and buy button hidden, no shop entries yet. A test then acts
 * through centreMeets or openShop and reads the outcome through the query helpers. Those look at
 * the scene objects themselves, so names and nesting here must match what the helpers search for.
 */
#pragma once
// The title's character list and flower shop built in code on the run's scene:
// six characters (icons "0".."5" under "miniChaIcons", inactive until shown,
// 100 units apart from x = 0), the centre checker "zzonduk" at x = 0, the star
// row "starget" with its star template, the shop panel "item" (hidden) under
// "title" selling hat, bubble and wing for 5, 6 and 9 flowers, and the buy
// dialog "ccbt" with "buyok" under "miniminiScroll View". The player wears
// items "0".."2" under its "itms". Plain transforms, no layout: the checker's
// trigger is reported by calling its hook.

#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiImage.hpp"
#include "run/RunFixture.hpp"
#include "support/CharacterSets.hpp"
#include "ui/miniWho.hpp"
#include "ui/purcheBt_vesk.hpp"
#include "ui/uiChaCheck.hpp"
#include "ui/uiItems.hpp"
#include "ui/uiMiniCha.hpp"

#include <string>
#include <vector>

namespace character_test {

// The object members are built in declaration order after the base fixture, so canvas and world
// exist by then and a parent has to be declared before its children: title before panel, listView
// before icons.
class CharacterTest : public run_test::RunTest {
protected:
    static constexpr int shownCharacters = 6;
    static constexpr float iconSpacing = 100;

    platform::SceneObject& title = world.createObject("title", &canvas);
    platform::SceneObject& bigTitle = world.createObject("titleVesk", &title);
    platform::SceneObject& smallTitle = world.createObject("titleVesk_sm", &title);
    platform::SceneObject& panel = world.createObject("item", &title);
    platform::SceneObject& listView = world.createObject("miniminiScroll View", &canvas);
    platform::SceneObject& icons = world.createObject("miniChaIcons", &listView);
    platform::SceneObject& checkerObject = world.createObject("zzonduk", &listView);
    platform::SceneObject& stars = world.createObject("starget", &canvas);
    platform::SceneObject& dialogBox = world.createObject("ccbt", &listView);
    platform::SceneObject& confirmButton = world.createObject("buyok", &listView);
    // The inner call runs first, so "flower" is made under the canvas and "coinN" becomes its
    // child.
    platform::SceneObject& flowerCounter = world.createObject("coinN", &world.createObject("flower", &canvas));
    uiChaCheck* checker = nullptr;
    uiItems* shop = nullptr;
    miniWho* list = nullptr;
    std::vector<platform::Asset<platform::SpriteAsset>> pictures;

    CharacterTest()
    {
        // Same order as the shop's items and fcost below, because the three lists belong together
        // by index: index 1 is bubble, its picture and its price of 6.
        for (const char* name : {"hat", "bubble", "wing"}) pictures.push_back(sprite(name));
        smallTitle.setActive(false);
        controller()->minis = testing_support::characterSets(world, shownCharacters);
        auto& worn = world.createObject("itms", world.find("playerCube"));
        // The worn items start hidden, so wears is false for 0 to 2 until something shows them.
        for (int i = 0; i < 3; ++i) world.createObject(std::to_string(i), &worn).setActive(false);

        icons.setPosition({0, 500, 0});
        // Makes one icon more than there are character sets: "0" to "5" stand at x = 0 to 500, and
        // "6" at x = 600 has no set behind it.
        for (int i = 0; i < shownCharacters + 1; ++i) {
            auto& icon = world.createObject(std::to_string(i), &icons);
            icon.setLocalPosition({iconSpacing * static_cast<float>(i), 0, 0});
            icon.setLocalScale(uiMiniCha::normalScale);
            icon.add<platform::BoxCollider2D>();
            icon.add<uiMiniCha>();
            auto& label = world.createObject("block", &icon);
            label.add<platform::Text>();
            label.setActive(false);
            icon.setActive(false);
        }
        // Same height as the icon row, so the checker starts exactly on icon "0".
        checkerObject.setPosition({0, 500, 0});
        checker = &checkerObject.add<uiChaCheck>();
        auto& star = world.createTemplate("star");
        star.add<platform::UiImage>();
        checker->stargetstar = star.ref();
        stars.setPosition({50, 400, 0});

        flowerCounter.add<platform::Text>();
        auto& message = world.createObject("alreadyGi", &dialogBox);
        message.add<platform::Text>();
        message.add<platform::LocalizedText>();
        message.setActive(false);
        dialogBox.setActive(false);
        confirmButton.add<purcheBt_vesk>();
        confirmButton.setActive(false);

        auto& entry = world.createTemplate("entry");
        world.createObject("Image", &entry).add<platform::UiImage>();
        world.createObject("fCost", &entry).add<platform::Text>();
        entry.add<purcheBt_vesk>();
        entry.setActive(false);
        world.createObject("tems", &panel);
        // Hidden before the shop is added, so its template, items, pictures and prices are all in
        // place by the time openShop shows the panel.
        panel.setActive(false);
        shop = &panel.add<uiItems>();
        shop->tempui = entry.ref();
        shop->items = {"hat", "bubble", "wing"};
        shop->itemimg = pictures;
        shop->fcost = {5, 6, 9};
        // Added last, when the icons it sits above are already its children.
        list = &icons.add<miniWho>();
    }

    // A sprite with a name and no image data, enough to tell pictures apart without loading files.
    platform::Asset<platform::SpriteAsset> sprite(const std::string& name)
    {
        auto asset = std::make_shared<platform::SpriteAsset>();
        asset->name = name;
        return {name, asset};
    }

    // The index must be 0 to 6; the result of the search is dereferenced unchecked.
    platform::SceneObject& icon(int index) { return *icons.findChild(std::to_string(index)); }
    // Null when the character has no "itms" child, no such item in it, or one that is already
    // being destroyed. The last case matters because such an object can still be found among the
    // children.
    platform::SceneObject* mark(int character, int item)
    {
        platform::SceneObject* marks = icon(character).findChild("itms");
        platform::SceneObject* found = marks ? marks->findChild(std::to_string(item)) : nullptr;
        return found && !found->destroying() ? found : nullptr;
    }
    // Goes by each icon's own flag, in child order, so a hidden ancestor does not empty the list.
    std::vector<std::string> shownIcons() const
    {
        std::vector<std::string> out;
        for (const auto& child : icons.children()) {
            if (child->activeSelf()) out.push_back(child->name());
        }
        return out;
    }
    // The checker's trigger meets the icon, as a physics step would report it.
    void centreMeets(int index)
    {
        platform::Contact2D contact;
        contact.object = &icon(index);
        contact.collider = icon(index).get<platform::BoxCollider2D>();
        checker->onTriggerBegin(contact);
    }
    // An empty name counts every child; children being destroyed are left out either way.
    int liveChildren(const platform::SceneObject& parent, const std::string& name = {}) const
    {
        int count = 0;
        for (const auto& child : parent.children()) {
            if (!child->destroying() && (name.empty() || child->name() == name)) ++count;
        }
        return count;
    }
    // Adds up the "isgo" children of all icons, so a preview left behind on another icon is
    // counted too.
    int previews() const
    {
        int count = 0;
        for (const auto& each : icons.children()) count += liveChildren(*each, "isgo");
        return count;
    }
    bool wears(int item) { return world.findPath("playerCube/itms/" + std::to_string(item))->activeSelf(); }
    // Call this before entryOf: the constructor leaves "tems" without entries.
    void openShop()
    {
        panel.setActive(true);
        frames();
    }
    platform::SceneObject& entryOf(const std::string& item) { return *panel.findChild("tems/" + item); }
    // Reads the localisation key instead of the visible text, so checks do not depend on the
    // language.
    std::string message() { return dialogBox.findChild("alreadyGi")->get<platform::LocalizedText>()->key; }
};

} // namespace character_test
