#pragma once
// The address opener of tests and headless runs: it checks each address as
// the desktop does (AddressCheck) and remembers the accepted ones, in order,
// for state dumps (services.openedAddresses). It opens nothing.

#include "platform/services/AddressOpener.hpp"

#include <string>
#include <vector>

namespace platform {

class RecordingAddressOpener : public AddressOpener {
public:
    // False, with a log line naming the address and the reason, when refused.
    bool open(std::string_view address) override;

    // The accepted addresses, in the order they were opened.
    const std::vector<std::string>& opened() const { return opened_; }

protected:
    // True when AddressCheck accepts the address; else false and a log line.
    static bool accepted(std::string_view address);
    void remember(std::string_view address) { opened_.emplace_back(address); }

private:
    std::vector<std::string> opened_;
};

} // namespace platform
