/*
 * Records an address only after the check gives no reason to refuse it; an empty reason means
 * accepted.
 */
#include "platform/services/RecordingAddressOpener.hpp"

#include "platform/core/Log.hpp"
#include "platform/services/AddressCheck.hpp"

namespace platform {

bool RecordingAddressOpener::accepted(std::string_view address)
{
    const std::string refusal = addressRefusal(address);
    if (refusal.empty()) return true;
    logLine("address not opened: \"" + std::string(address) + "\": " + refusal);
    return false;
}

bool RecordingAddressOpener::open(std::string_view address)
{
    if (!accepted(address)) return false;
    // Reached only by accepted addresses; one opened twice is recorded twice.
    remember(address);
    return true;
}

} // namespace platform
