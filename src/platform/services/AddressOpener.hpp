#pragma once
// Opening a web or store page, as the game sees it. Providers are owned by the
// app (or a test) and reached through platform::services().addressOpener; a
// world without one opens nothing.
//
// Only addresses that AddressCheck accepts are opened; a refused one is logged
// with the reason and nothing else happens.

#include <string_view>

namespace platform {

class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    // Main thread only. True when the address was accepted and handed on; the
    // page itself opens outside the game, later or never.
    virtual bool open(std::string_view address) = 0;
};

} // namespace platform
