#pragma once
// The character list's content "miniChaIcons": shows the icons of the
// characters won so far (0 to min(eventCon.minilang, sets of the player's
// `minis` - 2)) with a mark for every shop item each one owns, read from the
// item string "cha<index>" ("0" not owned, any other letter owned).
//
// Hooks and operations:
//   onCreate  takes the chunk spawner on "endOscr" into `dnc`
//   onStart   takes the shop's uiItems (child "item" of "Canvas"/"title",
//             hidden or not) into `itm`, builds the list (icons shown, marks
//             added, one hidden item preview "isgo" per icon equipped for the
//             first time) and begins `ciconl`
//   mwStart   refreshes the marks (adds owned ones, removes cleared ones),
//             re-selects the character of the stage selected last
//             (dnc.hdframeChanN) and begins `ciconl`; the shop's buy dialog
//             and the return to the title call it
//   ciconl    0.1 s of game time later, calls chaStt of the icon of the
//             character eventCon.miniN named when it began: the list's checker,
//             shown again with the title, may select another icon meanwhile
// Positions of an item string beyond the shop's pictures are logged and
// skipped; so is, once, a missing icon, spawner, player or shop panel.

#include "platform/Engine.hpp"

#include <string>

class delNcre;
class uiItems;

class miniWho : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr double reselectDelay = 0.1;  // game seconds

    int pp = 0;  // running character index of the list loops
    int n = 0;   // kept for the scene; nothing reads it
    platform::Ref<delNcre> dnc;
    platform::Ref<uiItems> itm;

    void onCreate() override;
    void onStart() override;

    void mwStart();
    platform::Sequence ciconl();

private:
    enum class MarkPass { AddOwned, AddOwnedRemoveCleared };

    // The sets of the player's MoveByPad: the list shows all but the last.
    int characterSets() const;
    // The icon's child "itms", made when missing; `made` tells which.
    platform::SceneObject& marksOf(platform::SceneObject& icon, bool& made);
    void refreshMarks(platform::SceneObject& marks, int character, MarkPass pass);
};
