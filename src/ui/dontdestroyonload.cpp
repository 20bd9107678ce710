/*
 * Registers the class by name; its one action is onCreate in the header.
 */
#include "ui/dontdestroyonload.hpp"

using namespace platform;

const ClassInfo& dontdestroyonload::info()
{
    static const ClassInfo info = ClassBuilder<dontdestroyonload>("dontdestroyonload").build();
    return info;
}
