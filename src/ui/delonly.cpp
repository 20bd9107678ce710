/*
 * Registers a marker class by name, with no fields or operations.
 */
#include "ui/delonly.hpp"

using namespace platform;

const ClassInfo& delonly::info()
{
    static const ClassInfo info = ClassBuilder<delonly>("delonly").build();
    return info;
}
