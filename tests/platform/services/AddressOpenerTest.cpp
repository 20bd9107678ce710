// Which addresses reach the desktop's opener: web and store pages only, taken
// as they are (nothing is interpreted by a shell), everything else refused
// with a log line and never recorded.

#include "platform/core/Log.hpp"
#include "platform/services/AddressCheck.hpp"
#include "platform/services/DesktopAddressOpener.hpp"
#include "platform/services/RecordingAddressOpener.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The file entries need /tmp to exist as a folder on the machine running the tests. In the second
// one %74 is the encoded "t", so it names the same folder.
const std::vector<std::string> accepted{
    "https://veskelin.example/rate",
    "http://veskelin.example",
    "HTTPS://Veskelin.Example/Up?v=2#notes",
    "https://veskelin.example:8443/a/b?c=d&e=f",
    "https://[2001:db8::1]/vote",
    "market://details?id=example.veskelin",
    "file:///tmp",
    "file:///%74mp",
    // Shell metacharacters are plain characters here: no shell sees them.
    "https://veskelin.example/a;b|c$(d)`e`'f'\"g\"",
};

// Entries fail for different reasons: a missing or foreign scheme, no host, user info, blanks and
// control characters, raw non-ASCII bytes, or a file path that is not an existing plain folder.
// The last one exceeds maxAddressLength by the length of its prefix.
const std::vector<std::string> refused{
    "",
    "veskelin.example/rate",
    "file:///etc/passwd",
    "file:///no/such/folder",
    "file:///tmp/../etc",
    "file://tmp",
    "file:///tmp?x",
    "javascript:alert(1)",
    "mailto:someone@veskelin.example",
    "ftp://veskelin.example/file",
    "steam://run/1",
    "https:/veskelin.example",
    "https://",
    "https:///path",
    "https://?q=1",
    "https://user@veskelin.example/",
    "market://",
    " https://veskelin.example",
    "-https://veskelin.example",
    "https://veskelin.example/a b",
    "https://veskelin.example/\n--new-window",
    "https://veskelin.example/\t",
    "https://v\xc3\xa9skelin.example/",
    "https://veskelin.example/" + std::string(maxAddressLength, 'a'),
};

TEST(AddressCheckTest, WebStoreAndFolderAddressesAreAccepted)
{
    for (const std::string& address : accepted) EXPECT_EQ(addressRefusal(address), "") << address;
}

TEST(AddressCheckTest, EverythingElseIsRefusedWithAReason)
{
    for (const std::string& address : refused) EXPECT_NE(addressRefusal(address), "") << address;
}

TEST(RecordingAddressOpenerTest, RecordsAcceptedAddressesInOrderAndLogsRefusals)
{
    RecordingAddressOpener opener;
    // The log is shared by the whole process, so it is emptied before lines are counted.
    log().clear();
    for (const std::string& address : refused) EXPECT_FALSE(opener.open(address)) << address;
    EXPECT_EQ(log().lines().size(), refused.size()) << "one line per refusal";
    for (const std::string& address : accepted) EXPECT_TRUE(opener.open(address)) << address;
    // Comparing the whole list also shows that none of the refused addresses tried first was
    // recorded.
    EXPECT_EQ(opener.opened(), accepted) << "kept exactly as given";
}

TEST(DesktopAddressOpenerTest, RefusedAddressesNeverReachTheDesktop)
{
    DesktopAddressOpener opener;
    // Only refused addresses are used with this opener, because an accepted one would be passed on
    // to the real desktop.
    for (const std::string& address : refused) EXPECT_FALSE(opener.open(address)) << address;
    EXPECT_TRUE(opener.opened().empty());
}

} // namespace

TEST(AddressCheckTest, AFolderBecomesACheckedFileAddressWithItsOddCharactersEncoded)
{
    // The space, "#" and "ü" each need encoding: %20, %23 and, as two UTF-8 bytes, %C3%BC. An
    // unencoded "#" would start a fragment and cut the path short.
    const auto folder = std::filesystem::temp_directory_path() / "veskelin data #1 ü";
    std::filesystem::create_directories(folder);
    const std::string address = folderAddress(folder);
    EXPECT_EQ(address.rfind("file:///", 0), 0u) << address;
    EXPECT_NE(address.find("veskelin%20data%20%231%20%C3%BC"), std::string::npos) << address;
    EXPECT_EQ(addressRefusal(address), "") << address;
    // Removing the folder shows that the check looks at the disk on each call: the same address
    // passes before and is refused after.
    std::filesystem::remove_all(folder);
    EXPECT_NE(addressRefusal(address), "") << "a folder that is gone";
}
