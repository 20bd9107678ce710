/*
 * Builds the holder's class description once, on first use, from its declared fields.
 */
#include "ui/audioCl.hpp"

using namespace platform;

const ClassInfo& audioCl::info()
{
    static const ClassInfo info = ClassBuilder<audioCl>("audioCl")
                                      .fields()
                                      .build();
    return info;
}
