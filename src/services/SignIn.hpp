#pragma once
// The sign-in that the three game-services behaviours share: it marks the
// behaviour as waiting, shows "Authenticating..." in its status, and when the
// platform answers (a later frame) clears the mark, sets the status by the
// result and, if the behaviour still exists, calls `then`. Without a platform
// nothing happens and nobody is signed in.

#include "platform/Engine.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/Services.hpp"

#include <functional>

namespace game_services {

inline platform::GameServices* platformOrNull() { return platform::services().gameServices; }

inline bool signedIn()
{
    platform::GameServices* services = platformOrNull();
    return services && services->isSignedIn();
}

// Enables the debug log and makes the platform the active one.
inline void activate()
{
    if (platform::GameServices* services = platformOrNull()) {
        services->setDebugLog(true);
        services->activate();
    }
}

template <class Owner>
void signIn(Owner& owner, std::function<void(Owner&, bool)> then = {})
{
    platform::GameServices* services = platformOrNull();
    if (!services) return;
    owner.mWaitingForAuth = true;
    owner.mStatusText = "Authenticating...";
    services->signIn([handle = owner.template ref<Owner>(), then = std::move(then)](bool succeeded) {
        Owner* o = handle.get();
        if (!o) return;
        o->mWaitingForAuth = false;
        o->mStatusText = succeeded ? "Successfully authenticated" : "Authentication failed.";
        if (then) then(*o, succeeded);
    });
}

} // namespace game_services
