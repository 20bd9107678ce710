#pragma once
// Which addresses the game may hand to the desktop: web pages ("http://",
// "https://" with a host) and store pages ("market://" with something after
// it). Schemes are matched without regard to case. An address must be
// printable ASCII without spaces (non-ASCII parts are percent-encoded), at most
// maxAddressLength characters. Nothing here ever reaches a shell, so quotes,
// semicolons and the like are plain characters of the address.

#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t maxAddressLength = 2048;

// Empty when the address may be opened; else why not, in words for the log.
std::string addressRefusal(std::string_view address);

} // namespace platform
