#pragma once
// An ADSR amplitude envelope. Times are in seconds from the start of the note; `gate` is how
// long the note is held. While held the level rises linearly from 0 to 1 over `attack`, falls
// linearly to `sustain` over `decay` and stays there; when the gate ends it falls linearly from
// wherever it was to 0 over `release`. A note released before its attack or decay finishes
// releases from the level it had reached. A zero time is an instant step.

namespace platform {

struct Envelope {
    double attack = 0;  // seconds, >= 0
    double decay = 0;   // seconds, >= 0
    double sustain = 1; // level, 0..1
    double release = 0; // seconds, >= 0

    // Level at `t` seconds for a note held `gate` seconds; 0 before 0 and after gate + release.
    double level(double t, double gate) const;

private:
    double heldLevel(double t) const;
};

} // namespace platform
