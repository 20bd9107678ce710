/*
 * Decides whether an address may go to the desktop, and writes folder addresses in the form that
 * test expects. addressRefusal works in stages: length and characters, then the scheme, then the
 * rules for that scheme's kind. The first broken rule supplies the returned reason, and an empty
 * string means accepted. Only folder addresses are looked up on the disk.
 */
#include "platform/services/AddressCheck.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

enum class SchemeKind { Web, Store, Folder };

struct Scheme {
    std::string_view name;
    SchemeKind kind;
};

constexpr std::array<Scheme, 4> schemes{
    {{"http", SchemeKind::Web}, {"https", SchemeKind::Web}, {"market", SchemeKind::Store}, {"file", SchemeKind::Folder}}};

bool sameLetters(std::string_view a, std::string_view b)
{
    // The size test comes first because std::equal reads as many characters of b as a has. The
    // casts are needed since std::tolower is undefined for negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool hostCharacter(char c)
{
    // The colon admits a port and the brackets an IPv6 literal; an @ is refused.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
}

std::string folderRefusal(std::string_view path)
{
    if (!path.starts_with('/')) return "the file address names no absolute path (file:///...)";
    if (path.find_first_of("?#") != std::string_view::npos) return "the file address has a query or fragment";
    // at stands on one slash and end on the next: in "/a/../b" the part between 0 and 2 is "a",
    // and the one between 2 and 5 is "..", which refuses the address.
    for (std::size_t at = 0; at < path.size();) {
        std::size_t end = path.find('/', at + 1);
        std::string_view part = path.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1);
        if (part == "." || part == "..") return "the file address has a . or .. part";
        if (end == std::string_view::npos) break;
        at = end;
    }
    // Folders only: a file handed to the desktop opener might be run.
    std::string decoded;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // "%20" becomes one space, while a % without two hex digits after it stays as it is.
        if (path[i] == '%' && i + 2 < path.size() && std::isxdigit(static_cast<unsigned char>(path[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(path[i + 2]))) {
            decoded += static_cast<char>(std::stoi(std::string(path.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += path[i];
        }
    }
    // With an error code, is_directory answers false instead of throwing, so a folder that cannot
    // be examined is refused too.
    std::error_code ec;
    if (!std::filesystem::is_directory(decoded, ec)) return "the file address names no existing folder";
    return "";
}

} // namespace

std::string folderAddress(const std::filesystem::path& folder)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "file://";
    // lexically_normal removes the . and .. parts that the check refuses. Unsigned bytes keep both
    // hex indices within 0 to 15: a space, 0x20, gives "%20".
    for (unsigned char c : std::filesystem::absolute(folder).lexically_normal().string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string addressRefusal(std::string_view address)
{
    if (address.empty()) return "the address is empty";
    if (address.size() > maxAddressLength) return "the address is longer than " + std::to_string(maxAddressLength);
    for (char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f) return "the address holds a space, a control or a non-ASCII character";
    }
    const std::size_t colon = address.find("://");
    if (colon == std::string_view::npos) return "the address has no scheme://";
    const std::string_view schemeName = address.substr(0, colon);
    const auto scheme = std::find_if(schemes.begin(), schemes.end(),
                                     [&](const Scheme& s) { return sameLetters(s.name, schemeName); });
    if (scheme == schemes.end()) return "only http, https, market and file addresses are opened";
    const std::string_view rest = address.substr(colon + 3);
    if (scheme->kind == SchemeKind::Folder) return folderRefusal(rest);
    if (scheme->kind == SchemeKind::Store) return rest.empty() ? "the store address names no page" : "";
    // The host ends at the first of these characters or at the end of the address: "h:80/p?q"
    // gives "h:80".
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty()) return "the web address has no host";
    if (!std::all_of(host.begin(), host.end(), hostCharacter)) return "the web address has a malformed host";
    return "";
}

} // namespace platform
