/*
 * Activates the platform and starts a sign-in as its object is created, leaving signIn to update
 * mStatusText and mWaitingForAuth when the answer comes.
 */
#include "services/gsrvloader.hpp"

#include "services/SignIn.hpp"

using namespace platform;

const ClassInfo& gsrvloader::info()
{
    static const ClassInfo info = ClassBuilder<gsrvloader>("gsrvloader")
                                      .fields()
                                      .build();
    return info;
}

void gsrvloader::onCreate()
{
    if (world().find("ngsrv")) return;
    game_services::activate();
    if (!mWaitingForAuth) game_services::signIn(*this);
}
