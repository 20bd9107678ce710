#pragma once
// How long a windowed frame loop waits after a frame. With vsync the present
// itself waits for the display, so the loop runs once per refresh (60, 120,
// 144 Hz alike) and never sleeps. Without vsync, or where it is granted but
// does not wait (offscreen drivers accept it and return at once), the loop
// sleeps to the target frame rate, 50 when the game leaves it to the display.
// Vsync is given away once frames shorter than 3/4 of a refresh outnumber the
// others by kUnpacedFrames: a display that waits makes almost none of them.
//
// Seconds of real time; no clock of its own, so tests drive it.

namespace platform {

class FramePacer {
public:
    static constexpr int kDefaultFrameRate = 50;
    static constexpr int kUnpacedFrames = 30;

    // vsync: the renderer's presents are meant to wait; refreshRate in Hz, 0 when unknown (60 assumed).
    FramePacer(bool vsync, int refreshRate);

    // After a frame that took `frameSeconds` from its start to the end of its
    // present: how long to sleep. targetFrameRate as the game sets it (-1 or 0:
    // as the display allows).
    double waitAfter(double frameSeconds, int targetFrameRate);

    // Whether the display is pacing the loop (vsync granted and seen to wait).
    bool displayPaced() const { return vsync_; }

private:
    bool vsync_;
    double refresh_;
    // Short frames less long ones, never below 0.
    int shortFrames_ = 0;
};

} // namespace platform
