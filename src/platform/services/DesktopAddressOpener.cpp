/*
 * Hands an accepted address to SDL and remembers it only after SDL has taken it.
 */
#include "platform/services/DesktopAddressOpener.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>

#include <string>

namespace platform {

bool DesktopAddressOpener::open(std::string_view address)
{
    if (!accepted(address)) return false;
    // SDL needs a terminated string, which a string_view does not promise.
    const std::string text(address);
    if (SDL_OpenURL(text.c_str()) != 0) {
        logLine("address not opened: \"" + text + "\": " + SDL_GetError());
        return false;
    }
    remember(address);
    return true;
}

} // namespace platform
