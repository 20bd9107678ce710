/*
 * Turns the scene's list of layer names into draw indices, a name's place in the list being its
 * index. Bad input is logged and replaced by a usable default, so a lookup has an index to return.
 */
#include "platform/render/SortingLayers.hpp"

#include "platform/core/Log.hpp"

namespace platform {

SortingLayers SortingLayers::fromJson(const nlohmann::json& section)
{
    SortingLayers layers;
    if (section.is_null()) return layers;
    if (!section.is_array()) {
        logWarning("render: scene settings \"sortingLayers\" is not an array of names; only \"Default\" is used");
        return layers;
    }
    layers.names_.clear();
    for (std::size_t i = 0; i < section.size(); ++i) {
        if (!section[i].is_string()) {
            logWarning("render: scene settings \"sortingLayers\" item " + std::to_string(i) + " is not a name; skipped");
            continue;
        }
        // A skipped item leaves no gap: ["A", 5, "B"] gives B index 1.
        layers.names_.push_back(section[i].get<std::string>());
    }
    // Keeps index 0, the fallback for unknown names, a real layer.
    if (layers.names_.empty()) layers.names_.push_back("Default");
    return layers;
}

int SortingLayers::index(std::string_view name) const
{
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    // insert reports true just the first time a name is added, which limits the warning to one.
    if (reported_.insert(std::string(name)).second) {
        logWarning("render: unknown sorting layer \"" + std::string(name) + "\"; drawn in layer 0");
    }
    return 0;
}

} // namespace platform
