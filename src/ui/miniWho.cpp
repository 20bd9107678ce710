/*
 * Keeps the character list in step with the stored item strings, with one icon per character up to
 * the last one to be shown and one mark under it per owned item. The first build and the later
 * refresh walk the same index range and share marksOf and refreshMarks, but only the refresh takes
 * marks away. Both end by starting a delayed selection of a character, which works from the miniN
 * found in eventCon, so that must be set beforehand.
 */
#include "ui/miniWho.hpp"

#include "core/eventCon.hpp"
#include "platform/ui/RectTransform.hpp"
#include "player/MoveByPad.hpp"
#include "ui/CharacterIcons.hpp"
#include "ui/uiChaCheck.hpp"
#include "ui/uiItems.hpp"
#include "ui/uiMiniCha.hpp"
#include "world/delNcre.hpp"

using namespace platform;

const ClassInfo& miniWho::info()
{
    static const ClassInfo info = ClassBuilder<miniWho>("miniWho")
                                      .field("pp", &miniWho::pp)
                                      .field("n", &miniWho::n)
                                      .field("dnc", &miniWho::dnc)
                                      .field("itm", &miniWho::itm)
                                      .operation("mwStart", &miniWho::mwStart)
                                      .sequence("ciconl", &miniWho::ciconl)
                                      .build();
    return info;
}

void miniWho::onCreate()
{
    dnc = world().find<delNcre>("endOscr", expect(*this));
}

int miniWho::characterSets() const
{
    auto controller = world().find<MoveByPad>("playerCube", expect(*this));
    return controller ? static_cast<int>(controller->minis.size()) : 0;
}

void miniWho::onStart()
{
    auto canvas = world().find<SceneObject>("Canvas", expect(*this));
    itm = canvas ? canvas->find<uiItems>("title/item", expect(*this)) : Ref<uiItems>{};

    const eventCon* state = eventCon::instance();
    // Without the shared state last is -1, so the loop makes no pass and no icon is touched.
    const int last = state ? character_icons::lastShown(state->minilang, characterSets()) : -1;
    for (pp = 0; pp <= last; ++pp) {
        auto icon = object().find(std::to_string(pp), expect(*this));
        if (!icon) continue;
        icon->setActive(true);
        bool made = false;
        SceneObject& marks = marksOf(*icon, made);
        // The preview is tied to a newly made mark holder, so an icon that already has its holder
        // gets no second preview.
        if (made) uiChaCheck::makePreview(*icon, itm.get());
        refreshMarks(marks, pp, MarkPass::AddOwned);
    }
    startSequence(ciconl(), "ciconl");
}

void miniWho::mwStart()
{
    eventCon* state = eventCon::instance();
    if (!state) return;
    const int last = character_icons::lastShown(state->minilang, characterSets());
    for (pp = 0; pp <= last; ++pp) {
        auto icon = object().find(std::to_string(pp), expect(*this));
        if (!icon) continue;
        icon->setActive(true);
        bool made = false;
        refreshMarks(marksOf(*icon, made), pp, MarkPass::AddOwnedRemoveCleared);
    }
    // Set before ciconl begins, because ciconl copies miniN ahead of its delay and would otherwise
    // select the old character.
    if (delNcre* spawner = dnc.get()) state->miniN = spawner->hdframeChanN;
    startSequence(ciconl(), "ciconl");
}

Sequence miniWho::ciconl()
{
    eventCon* state = eventCon::instance();
    if (!state) co_return;
    const int chosen = state->miniN;
    co_await waitGame(reselectDelay);
    // Asked for again after the wait, since the pointer taken before it may no longer hold.
    state = eventCon::instance();
    if (!state) co_return;
    state->miniN = chosen;
    if (auto character = object().find<uiMiniCha>(std::to_string(chosen), expect(*this))) character->chaStt();
}

SceneObject& miniWho::marksOf(SceneObject& icon, bool& made)
{
    made = false;
    // Made here the first time the icon is shown.
    if (auto marks = icon.find("itms")) return *marks;
    made = true;
    SceneObject& marks = world().createObject("itms", &icon);
    auto& rect = marks.add<RectTransform>();
    // Anchors in opposite corners with no extra size stretch the holder over the whole icon, so
    // the marks are laid out against the icon's own area.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return marks;
}

void miniWho::refreshMarks(SceneObject& marks, int character, MarkPass pass)
{
    const std::string key = "cha" + std::to_string(character);
    const std::string owned = world().store().getString(key);
    const uiItems* shop = itm.get();
    const int pictures = shop ? static_cast<int>(shop->itemimg.size()) : 0;
    // The position in the string is both the item's index and the mark's name: "0102" asks for
    // marks "1" and "3". Marks at positions past the end of the string are not visited, so they
    // stay as they are.
    for (int i = 0; i < static_cast<int>(owned.size()); ++i) {
        const std::string name = std::to_string(i);
        SceneObject* mark = marks.findChild(name);
        if (owned[static_cast<std::size_t>(i)] != '0') {
            // A mark already there is kept, so repeated refreshes never put two of one item on an
            // icon.
            if (mark) continue;
            // With 5 pictures, position 5 is the first one skipped. A missing shop counts as 0
            // pictures, so this test also keeps the code below from using a null shop.
            if (i >= pictures) {
                log().line("miniWho: item string \"" + key + "\" = \"" + owned + "\" owns position " + name +
                           " but the shop has " + std::to_string(pictures) + " item pictures; no mark for it");
                continue;
            }
            character_icons::makeItemImage(marks, name, shop->itemimg[static_cast<std::size_t>(i)], i,
                                           static_cast<int>(shop->items.size()));
        } else if (mark && pass == MarkPass::AddOwnedRemoveCleared) {
            world().destroy(*mark);
        }
    }
}
