/*
 * Gathers the positions of moving touches over the frames and, when a touch ends, judges the way
 * from the first to the last position as a swipe. update fills and empties touchPositions, and
 * swiped reads the two ends from fp and lp. dragDistance has to be set by onStart before that,
 * since its initial 0 would accept the smallest drag.
 */
#include "world/swipeInput.hpp"

#include "platform/input/InputSystem.hpp"
#include "platform/render/Letterbox.hpp"

#include <cmath>

using namespace platform;

namespace {
constexpr int dragPercent = 20;
} // namespace

const ClassInfo& swipeInput::info()
{
    static const ClassInfo info = ClassBuilder<swipeInput>("swipeInput")
                                      .fields()
                                      .build();
    return info;
}

void swipeInput::onCreate() { touchPositions.clear(); }

// Integer division drops the fraction before the conversion: a height of 1334 would give 266, not
// 266.8.
void swipeInput::onStart() { dragDistance = static_cast<float>(kLogicalHeight * dragPercent / 100); }

void swipeInput::update()
{
    auto* inputs = world().subsystem<InputSystem>();
    if (!inputs) return;
    const Input& input = inputs->input();
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.touch(i);
        log().line("터치시작?");
        if (touch.phase == TouchPhase::Moved) {
            touchPositions.push_back({touch.position.x, static_cast<float>(kLogicalHeight) - touch.position.y, 0});
        } else if (touch.phase == TouchPhase::Ended && !touchPositions.empty()) {
            fp = touchPositions.front();
            lp = touchPositions.back();
            touchPositions.clear();
            swiped(touch.position.x);
        }
    }
}

void swipeInput::swiped(float screenX)
{
    const float dx = std::abs(lp.x - fp.x);
    const float dy = std::abs(lp.y - fp.y);
    if (dx <= dragDistance && dy <= dragDistance) return;
    // A tie counts as vertical: 300 across and 300 up is an up swipe.
    if (dx > dy) {
        if (lp.x > fp.x) {
            log().line("Right Swipe");
            object().translate(object().rotation() * Vec3{screenX, 0, 0});
        } else {
            log().line("Left Swipe");
        }
    } else {
        log().line(lp.y > fp.y ? "Up Swipe" : "Down Swipe");
    }
}
