/*
 * Dims a lens flare frame by frame and restores it on request. Every dimming runs under the
 * sequence name "dim", which is how rbright can end it.
 */
#include "fx/lensFlareCon.hpp"

#include "platform/render/LensFlare.hpp"

using namespace platform;

const ClassInfo& lensFlareCon::info()
{
    static const ClassInfo info = ClassBuilder<lensFlareCon>("lensFlareCon")
                                      .fields()
                                      .operation("smdoff", &lensFlareCon::smdoff)
                                      .operation("rbright", &lensFlareCon::rbright)
                                      .operation("smdff", &lensFlareCon::smdff)
                                      .build();
    return info;
}

void lensFlareCon::onCreate()
{
    if (auto* flare = object().get<LensFlare>()) {
        lf = flare->ref<LensFlare>();
        // Taken before any dimming from here, so that rbright has the full brightness to return
        // to.
        orBright = flare->brightness;
    }
}

void lensFlareCon::smdoff() { smdff(smdT); }

void lensFlareCon::smdff(float oo) { startSequence(dim(oo), "dim"); }

void lensFlareCon::rbright()
{
    // Stage 6 comes back while the run's dimming may still be going: the
    // flare it restores must stay.
    stopSequence("dim");
    LensFlare* flare = lf.get();
    if (!flare) return;
    // A dimming that ran to its end has disabled the flare, so setting the brightness alone would
    // not bring it back.
    flare->setEnabled(true);
    flare->brightness = orBright;
}

Sequence lensFlareCon::dim(float step)
{
    for (;;) {
        LensFlare* flare = lf.get();
        if (!flare) co_return;
        // Tested before the subtraction, so the brightness can be below 0 for one frame: 0.001
        // less 0.002 gives -0.001, and the next pass sets 0 and disables the flare.
        if (flare->brightness <= 0) {
            flare->brightness = 0;
            flare->setEnabled(false);
            co_return;
        }
        flare->brightness -= step;
        co_await nextFrame();
    }
}
