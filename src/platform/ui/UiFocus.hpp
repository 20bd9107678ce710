#pragma once
// Menus without a mouse: the keyboard and gamepad focus. Part of the UiSystem,
// which runs it in the input phase after the pointer's presses.
//
// Each frame:
//   1. the top-most active FocusScope (canvases by sortingOrder, then later in
//      the hierarchy on top) owns the focus. One newly on top puts it on its
//      `first` element, or its first focusable one; when it closes, the scope
//      under it gets back the element it had. With no scope open (a run in
//      play) nothing has the focus and every button goes to the game;
//   2. focusable are the active, interactable buttons and sliders and the
//      enabled scroll views inside the scope, outside any scope nested in it;
//   3. up/down/left/right (keys, d-pad, the left stick past half way) move to
//      the nearest element in that direction; next (Tab) moves on in hierarchy
//      order, with Shift back. Left and right on a slider change its value by a
//      tenth of its range; on a scroll view they scroll it by its keyStep;
//   4. confirm (Fire2) on a focused button clicks it as a pointer would (its
//      behaviours hear onPointerDown and onPointerUp, then the button fires)
//      and claims this frame's confirm and tap, so the game does not also read them;
//   5. a pointer press hides the mark and leaves confirm to the game; the
//      next move shows the mark again where the focus is, without moving it.

#include "platform/core/Ref.hpp"

#include <vector>

namespace platform {

class World;
class InputSystem;
class FocusScope;
class SceneObject;
class UiSystem;

class UiFocus {
public:
    UiFocus(World& world, InputSystem& input, const UiSystem& ui) : world_(world), input_(input), ui_(ui) {}

    void update();

    // The element with the focus, or nullptr.
    SceneObject* focused() const;
    // Whether the focus mark is drawn (the last menu input was a key or pad).
    bool markShown() const { return shown_ && focused(); }

private:
    struct Level {
        Ref<FocusScope> scope;
        Ref<SceneObject> focus;
    };
    enum class Move { None, Up, Down, Left, Right, Next, Previous };

    FocusScope* topScope() const;
    void followScopes();
    std::vector<SceneObject*> focusables(const FocusScope& scope) const;
    SceneObject* firstOf(const FocusScope& scope) const;
    Move readMove();
    void move(Move move);
    bool adjust(SceneObject& element, Move move);
    void confirm();

    World& world_;
    InputSystem& input_;
    const UiSystem& ui_;
    std::vector<Level> stack_;
    bool shown_ = true;
    bool stickHeld_ = false;
};

} // namespace platform
