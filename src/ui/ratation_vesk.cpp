/*
 * Turns its object about z on each update by a newly drawn angle, multiplied onto the current
 * local rotation so that the steps add up.
 */
#include "ui/ratation_vesk.hpp"

using namespace platform;

const ClassInfo& ratation_vesk::info()
{
    static const ClassInfo info =
        ClassBuilder<ratation_vesk>("ratation_vesk").fields().build();
    return info;
}

void ratation_vesk::update()
{
    const float step = world().random().range(z1, z2);
    object().setLocalRotation(object().localRotation() * Quat::euler({0, 0, step}));
}
