#pragma once
// Which addresses the game may hand to the desktop: web pages ("http://",
// "https://" with a host), store pages ("market://" with something after
// it) and local folders ("file:///" and the absolute path of an existing
// folder with no "." or ".." part, no query and no fragment: the save folder
// shown in the file manager; never a file, which the desktop might run). Schemes are matched without regard to case. An address must be
// printable ASCII without spaces (non-ASCII parts are percent-encoded), at most
// maxAddressLength characters. Nothing here ever reaches a shell, so quotes,
// semicolons and the like are plain characters of the address.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t maxAddressLength = 2048;

// Empty when the address may be opened; else why not, in words for the log.
std::string addressRefusal(std::string_view address);

// The file:// address of a local folder, percent-encoded, for the check above.
std::string folderAddress(const std::filesystem::path& folder);

} // namespace platform
