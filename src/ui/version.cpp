/*
 * Writes "ver " and the application's version into its own object's Text, or does nothing without
 * one.
 */
#include "ui/version.hpp"

#include "platform/core/AppInfo.hpp"
#include "platform/ui/Text.hpp"

using namespace platform;

const ClassInfo& version::info()
{
    static const ClassInfo info = ClassBuilder<version>("version").build();
    return info;
}

void version::onStart()
{
    if (auto* label = object().get<Text>()) label->setText("ver " + applicationVersion());
}
