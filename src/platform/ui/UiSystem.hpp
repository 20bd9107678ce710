#pragma once
// Presses on the UI. Runs in the input phase right after the InputSystem
// (register it after that one; it asserts the input of this frame has been
// sampled). Each frame's sampleInput():
//   1. lays out every canvas (transforms follow their rectangles);
//   2. hit-tests each contact that began in this sample against the UI, top-most
//      first: canvases by sortingOrder (higher on top, later made on top on a
//      tie), then later in the hierarchy on top. A contact that began over an
//      element is marked on the InputSystem, so it is no primary tap and no
//      world press for as long as it lasts;
//   3. the behaviours of the element a contact began on hear onPointerDown at
//      once and onPointerUp when that contact ends, wherever it ends;
//   4. a contact that ends over the button it began on clicks that button
//      (UiButton::click, which checks interactable); one that began inside a
//      ScrollView and moves more than ScrollView::kDragThreshold drags it
//      instead, and then clicks nothing. One that began over a Slider sets its
//      value (while it is interactable) where it began, wherever it moves and
//      where it ends (unless canceled), and clicks and drags nothing else.
//   5. the keyboard and gamepad focus follows (UiFocus).
// afterLateUpdate() lays the canvases out again, so that positions read before
// the next frame's physics follow this frame's changes.

#include "platform/math/Vec.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Subsystem.hpp"
#include "platform/ui/UiFocus.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class World;
class InputSystem;
class SceneObject;
class Canvas;
class UiButton;
class ScrollView;
class Slider;

class UiSystem : public Subsystem {
public:
    UiSystem(World& world, InputSystem& input) : world_(world), input_(input), focus_(world, input, *this) {}

    const UiFocus& focus() const { return focus_; }

    void sampleInput() override;
    void afterLateUpdate() override;

    // Whether a contact that began over a UI element is live in this frame
    // (held, or released in this frame): the game's "is the pointer over UI".
    bool pointerOverUi() const;

    // The top-most element at a logical screen point (y down), or nullptr.
    SceneObject* hitTest(Vec2 screenPoint) const;

    // The centre of a UI element in logical screen pixels, for `click PATH`.
    // Throws std::invalid_argument naming the object when it is no UI element
    // (no RectTransform or Canvas, or no canvas above it).
    Vec2 uiElementCentre(SceneObject& element) const;

    // Root canvases on active objects, bottom first.
    std::vector<Canvas*> canvases() const;

    // The app wires this to audio; until then clicks are silent.
    void setClickSoundPlayer(std::function<void(const std::string&)> player) { playSound_ = std::move(player); }
    void playClickSound(const std::string& name) const
    {
        if (playSound_) playSound_(name);
    }

private:
    struct Press {
        std::int64_t finger;
        Ref<SceneObject> element;  // the element the contact began on
        Ref<UiButton> button;
        Ref<ScrollView> scroll;
        Ref<Slider> slider;
        Vec2 start; // logical screen pixels
        bool dragging = false;
    };

    void layout();
    void began(std::int64_t finger, Vec2 at);
    void moved(Press& press, Vec2 at);
    void ended(Press& press, Vec2 at, bool canceled);
    // Moves the press's slider to a screen point; false when it has none.
    bool slide(const Press& press, Vec2 at) const;

    World& world_;
    InputSystem& input_;
    std::vector<Press> presses_;
    UiFocus focus_;
    std::function<void(const std::string&)> playSound_;
};

} // namespace platform
