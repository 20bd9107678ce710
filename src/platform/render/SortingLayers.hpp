#pragma once
// The scene's sorting layers, from sceneSettings()["sortingLayers"]: an array
// of names, drawn in that order ("Default" is index 0). A missing or malformed
// section leaves only "Default".

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SortingLayers {
public:
    SortingLayers() : names_{"Default"} {}
    // Items that are not strings are skipped with a log line naming them.
    static SortingLayers fromJson(const nlohmann::json& section);

    // The layer's draw index; an unknown name is 0, logged once per name.
    int index(std::string_view name) const;
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
    mutable std::set<std::string, std::less<>> reported_;
};

} // namespace platform
