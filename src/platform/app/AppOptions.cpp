#include "platform/app/AppOptions.hpp"

#include <cstdlib>

namespace platform {

std::filesystem::path defaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "veskelin";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/veskelin";
    return std::filesystem::current_path() / "veskelin-data";
}

std::filesystem::path defaultAssetsDir()
{
    if (const char* assets = std::getenv("VESKELIN_ASSETS"); assets && *assets) return assets;
    return VESKELIN_SOURCE_ASSETS;
}

} // namespace platform
