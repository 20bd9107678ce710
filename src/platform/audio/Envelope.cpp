/*
 * Computes the envelope piece by piece: level() picks the stage, and heldLevel() gives both the
 * curve while held and the level a release starts from.
 */
#include "platform/audio/Envelope.hpp"

namespace platform {

double Envelope::heldLevel(double t) const
{
    // The strict comparisons skip a stage of zero length, so its division by zero is never
    // reached.
    if (t < attack) return t / attack;
    t -= attack;
    if (t < decay) return 1.0 - (1.0 - sustain) * (t / decay);
    return sustain;
}

double Envelope::level(double t, double gate) const
{
    if (t < 0) return 0;
    if (t < gate) return heldLevel(t);
    double sinceRelease = t - gate;
    if (sinceRelease >= release) return 0;
    return heldLevel(gate) * (1.0 - sinceRelease / release);
}

} // namespace platform
