#include "platform/services/AddressCheck.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

enum class SchemeKind { Web, Store };

struct Scheme {
    std::string_view name;
    SchemeKind kind;
};

constexpr std::array<Scheme, 3> schemes{{{"http", SchemeKind::Web}, {"https", SchemeKind::Web}, {"market", SchemeKind::Store}}};

bool sameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool hostCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
}

} // namespace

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
    if (scheme == schemes.end()) return "only http, https and market addresses are opened";
    const std::string_view rest = address.substr(colon + 3);
    if (scheme->kind == SchemeKind::Store) return rest.empty() ? "the store address names no page" : "";
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty()) return "the web address has no host";
    if (!std::all_of(host.begin(), host.end(), hostCharacter)) return "the web address has a malformed host";
    return "";
}

} // namespace platform
