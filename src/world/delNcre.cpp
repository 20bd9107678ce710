/*
 * Keeps a course of chunks going by replacing each one that reaches the marker. hdframeChan() must
 * select a list and set stt to 1 before passes advance; pass() then steps hn through the list and
 * counts in clrCount until the end chunk is due. The end chunk gets a character whose look depends
 * on the stage being played, hdframeChanN, against eventCon's minilang and on the player's list of
 * sets.
 */
#include "world/delNcre.hpp"

#include "core/TitleScreen.hpp"
#include "core/eventCon.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/render/Drawable.hpp"
#include "player/MoveByPad.hpp"
#include "world/SceneText.hpp"
#include "world/Score.hpp"

#include <array>

namespace {
using List = delNcre::ChunkList delNcre::*;
// Entry n must be the list of stage index n: info() registers it as "hdframe" plus n, and
// stageList() selects by the same index.
constexpr std::array<List, delNcre::stageCount> stageFields{
    &delNcre::hdframe0, &delNcre::hdframe1, &delNcre::hdframe2, &delNcre::hdframe3,
    &delNcre::hdframe4, &delNcre::hdframe5, &delNcre::hdframe6, &delNcre::hdframe7,
    &delNcre::hdframe8, &delNcre::hdframe9, &delNcre::hdframe10, &delNcre::hdframe11};

constexpr float newChaAhead = 8;
constexpr float newChaY = -1;
constexpr float blocksY = -1.2f;
constexpr float doorXNewest = 8.64f;
constexpr float doorXReplay = 9.64f;
} // namespace

const platform::ClassInfo& delNcre::info()
{
    static const platform::ClassInfo info = [] {
        platform::ClassBuilder<delNcre> builder("delNcre");
        builder.field("hdframe", &delNcre::hdframe);
        for (int n = 0; n < stageCount; ++n) builder.field("hdframe" + std::to_string(n), stageFields[n]);
        return builder.field("hn", &delNcre::hn)
            .field("oo", &delNcre::oo)
            .field("stt", &delNcre::stt)
            .field("scr", &delNcre::scr)
            .field("hdname", &delNcre::hdname)
            .field("clrCount", &delNcre::clrCount)
            .field("newCha", &delNcre::newCha)
            .field("remN", &delNcre::remN)
            .field("hdframeChanN", &delNcre::hdframeChanN)
            .field("blocks", &delNcre::blocks)
            .field("kk", &delNcre::kk)
            .operation("hdframeChan", &delNcre::hdframeChan)
            .operation("hdfRead", &delNcre::hdfRead)
            .build();
    }();
    return info;
}

delNcre::ChunkList* delNcre::stageList(int n)
{
    if (n < 0 || n >= stageCount) return nullptr;
    return &(this->*stageFields[n]);
}

void delNcre::hdframeChan(int n)
{
    // For an n outside the range the list stays, yet the count restarts and hdframeChanN and the
    // label still take the new n.
    if (ChunkList* list = stageList(n)) hdframe = *list;
    hdfRead();
    hdframeChanN = n;
    // The label is hidden after a clear; the next run's start shows it and selects the stage again.
    world_text::setTextOf(world().find<platform::SceneObject>("stage").get(), "stage " + std::to_string(n + 1));
}

void delNcre::hdfRead()
{
    // hdname receives a copy of the list; hn is not reset here, so the next pass goes on from its
    // present value.
    hdname = hdframe;
    clrCount = 0;
    stt = 1;
}

void delNcre::onStart()
{
    if (auto start = world().find<platform::SceneObject>("setNormPos", platform::expect(*this))) oo = start;
    if (auto score = world().find<platform::SceneObject>("score", platform::expect(*this))) scr = score;
}

void delNcre::onTriggerBegin(const platform::Contact2D& contact)
{
    if (contact.object && contact.object->compareTag("hurdleSet")) pass(*contact.object);
    // This is asked on contacts without the chunk tag too, but only when the frame count divides
    // by 30: a contact in frame 60 asks, one in frame 61 does not.
    if (world().time().frameCount() % trimEveryFrames == 0) world().reclaimMemory();
}

void delNcre::pass(platform::SceneObject& chunk)
{
    // The place is read before the chunk is destroyed. A chunk met at x = -10 is followed by one
    // at x = 2.16.
    const platform::Vec3 at = chunk.position() + platform::Vec3{chunkSpacing, 0, 0};
    world().destroy(chunk);
    const int length = static_cast<int>(hdframe.size());
    if (length == 0) {
        // An empty list has no end chunk either; the course runs dry instead of failing.
        platform::logLine("delNcre on \"" + object().path() + "\": the chunk list is empty, no chunk made");
        return;
    }
    // With 5 templates and hn at 0, four passes make templates 1, 2, 3 and 4 and bring clrCount to
    // 4; the fifth finds 4 < 4 false and makes the end chunk. A list of one template goes straight
    // to the end chunk.
    if (clrCount < length - 1) {
        if (stt == 1) {
            ++clrCount;
            // The wrap to 0 also catches an hn left from a longer list, such as 7 in a list of 5,
            // and so keeps the index within hdframe.
            hn = hn < length - 1 ? hn + 1 : 0;
            // At time scale 1 (a knock-out or a won character) passes give no points.
            if (world().time().timeScale() != 1 && scr) {
                if (auto* score = scr->get<Score>()) score->scrup();
            }
        } else {
            // No stage is streaming, so template 0 is repeated and the count stands still.
            hn = 0;
        }
        placeChunk(static_cast<std::size_t>(hn), at);
        return;
    }
    // clrCount stays at its limit, so further passes make end chunks again until hdfRead()
    // restarts the count.
    hn = 0;
    // On the title screen the end chunk comes without a character, and stt keeps its value.
    if (title_screen::shown(world())) {
        if (auto* end = placeChunk(0, at)) end->setName("end");
        return;
    }
    stt = 0;
    placeEndChunk(at);
}

platform::SceneObject* delNcre::placeChunk(std::size_t index, platform::Vec3 at)
{
    // The index is not checked here; callers pass 0 for a list known to hold something, or an hn
    // that pass() has just bounded.
    platform::SceneObject* chunkTemplate = hdframe[index].get();
    if (!chunkTemplate) {
        platform::logLine("delNcre on \"" + object().path() + "\": chunk " + std::to_string(index) +
                          " of the list names no template, no chunk made");
        return nullptr;
    }
    return &world().instantiate(*chunkTemplate, {.position = at, .rotation = object().rotation()});
}

void delNcre::placeEndChunk(platform::Vec3 at)
{
    auto* end = placeChunk(0, at);
    if (!end) return;
    // The name must be set before the character is placed, because placeNewCharacter() and
    // setUpDoor() look the chunk up as "end".
    end->setName("end");
    placeNewCharacter();
}

void delNcre::placeNewCharacter()
{
    const std::optional<std::vector<std::string>> found = playerCharacterSets();
    const auto* state = eventCon::instance();
    auto* player = world().findWithTag("Player");
    auto end = world().find<platform::SceneObject>("end", platform::expect(*this));
    // One missing piece leaves the end chunk bare. The eventCon test also covers
    // dressNewCharacter(), which uses the instance without testing it again.
    if (!found || !state || !player || !end || !newCha) return;
    const std::vector<std::string>& sets = *found;
    // The won character is made once per end chunk; later passes only dress it.
    auto character = world().find<platform::SceneObject>("newCha(Clone)");
    if (!character && static_cast<int>(sets.size()) >= state->minilang) {
        auto& made = world().instantiate(
            *newCha, {.position = platform::Vec3{player->position().x + newChaAhead, newChaY, 0}, .rotation = object().rotation()});
        made.setParent(end.get(), true);
        character = world().find<platform::SceneObject>("newCha(Clone)");
    }
    if (character) dressNewCharacter(*character, sets);
}

void delNcre::dressNewCharacter(platform::SceneObject& character, const std::vector<std::string>& sets)
{
    const int minilang = eventCon::instance()->minilang;
    const auto next = static_cast<std::size_t>(minilang + 1);
    // A character list too short for the next character leaves the template's own set.
    const bool hasNext = minilang >= 0 && next < sets.size();
    // The closing blocks are made once; a replayed pass finds them in place.
    const bool blocksPlaced = static_cast<bool>(world().find<platform::SceneObject>("endBlocks(Clone)"));
    // On the newest stage the character shows the set after minilang: with minilang 3 and stage
    // index 3 that is sets[4]. If no such set exists, nothing is changed.
    if (minilang == hdframeChanN) {
        if (!hasNext) return;
        giveCharacterSet(character, sets[next]);
        if (sets[next] == "outdoor" && !blocksPlaced) setUpDoor(character, doorXNewest);
    } else if (hdframeChanN < minilang) {
        // Together with hasNext this holds only when minilang is hdframeChanN + 1. With stage
        // index 9, minilang 10 and 12 sets, next is 11, the last set, so the door goes on the same
        // set that the other branch gives. A stage index above minilang matches neither case and
        // leaves the character as made.
        if (hasNext && static_cast<int>(sets.size()) == hdframeChanN + 3 && !blocksPlaced) {
            giveCharacterSet(character, sets[next]);
            setUpDoor(character, doorXReplay);
        } else if (!sets.empty()) {
            giveCharacterSet(character, sets.back());
        }
    }
}

void delNcre::giveCharacterSet(platform::SceneObject& character, const std::string& set)
{
    auto* animator = character.get<platform::Animator>();
    if (!animator) return;
    animator->setAnimationSet({set, world().resources().find<platform::AnimationSet>(set)});
}

void delNcre::setUpDoor(platform::SceneObject& character, float x)
{
    // The animator is switched off first so that its frames do not replace the door sprite.
    if (auto* animator = character.get<platform::Animator>()) animator->setEnabled(false);
    const std::string door = playerDoorSprite();
    // Each component that can hold a sprite is given the door, whatever its concrete type.
    for (const auto& component : character.components()) {
        if (auto* holder = dynamic_cast<platform::SpriteHolder*>(component.get())) {
            holder->setSprite({door, world().resources().find<platform::SpriteAsset>(door)});
        }
    }
    auto end = world().find<platform::SceneObject>("end", platform::expect(*this));
    // The door look is already on by now, so missing blocks cost only the blocks.
    if (!blocks || !end) return;
    auto& closing = world().instantiate(*blocks, {.position = platform::Vec3{x, blocksY, 0}, .rotation = object().rotation()});
    closing.setParent(end.get(), true);
}

platform::Ref<MoveByPad> delNcre::playerController() const
{
    return world().find<MoveByPad>("playerCube", platform::expect(*this));
}

std::optional<std::vector<std::string>> delNcre::playerCharacterSets() const
{
    const auto controller = playerController();
    // An empty optional means no controller and stops the placing; an empty list of sets does not
    // by itself.
    if (!controller) return std::nullopt;
    // A set the controller's list leaves empty names nothing.
    std::vector<std::string> names;
    // An empty entry keeps its place as an empty name, so that indices built from minilang still
    // point at the right set.
    for (const auto& set : controller->minis) names.push_back(set ? set.name : std::string{});
    return names;
}

std::string delNcre::playerDoorSprite() const
{
    const auto controller = playerController();
    if (!controller || !controller->outdoorBt1) return {};
    return controller->outdoorBt1.name;
}
