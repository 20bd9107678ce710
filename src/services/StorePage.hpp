#pragma once
// This application's store page (a setting of the game): the update notice
// opens it and the share text links to it.

#include <string>

namespace store_page {

inline constexpr const char* storeAddress = "https://store.veskelin.example/app/";
inline constexpr const char* applicationId = "com.tamrel.veskelin";

inline std::string address() { return std::string(storeAddress) + applicationId; }

} // namespace store_page
