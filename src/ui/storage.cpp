/*
 * Registers a component that only holds sprite and sound lists.
 */
#include "ui/storage.hpp"

using namespace platform;

const ClassInfo& storage::info()
{
    static const ClassInfo info =
        ClassBuilder<storage>("storage").fields().build();
    return info;
}
