/*
 * Detaches its object from the parent once, on start, through the shared lifetime helper.
 */
#include "ui/outFromParent.hpp"

#include "ui/Lifetime.hpp"

using namespace platform;

const ClassInfo& outFromParent::info()
{
    static const ClassInfo info = ClassBuilder<outFromParent>("outFromParent").build();
    return info;
}

void outFromParent::onStart() { lifetime::detach(object()); }
