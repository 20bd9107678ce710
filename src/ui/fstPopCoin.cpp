/*
 * Sets a stored flag at start if it is still 0; later starts leave it alone.
 */
#include "ui/fstPopCoin.hpp"

using namespace platform;

const ClassInfo& fstPopCoin::info()
{
    static const ClassInfo info = ClassBuilder<fstPopCoin>("fstPopCoin").fields().build();
    return info;
}

void fstPopCoin::onStart()
{
    if (world().store().getInt(seenKey) == 0) world().store().setInt(seenKey, 1);
}
