#include "platform/app/AppOptions.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace {
// An environment variable holding an absolute path; a relative one counts as
// unset, as the XDG base-directory rules ask.
std::optional<std::filesystem::path> absoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}
} // namespace

std::filesystem::path defaultDataDir()
{
    if (auto xdg = absoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / "veskelin";
    if (auto home = absoluteFromEnvironment("HOME")) return *home / ".local/share/veskelin";
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir == '/') {
        return std::filesystem::path(user->pw_dir) / ".local/share/veskelin";
    }
    throw std::runtime_error("no home folder to keep the saves in (HOME is not set); give one with --data-dir");
}

} // namespace platform
