/*
 * Keeps 32 layer names, a symmetric matrix of one 32-bit row per layer, and the gravity, all taken
 * from a scene's physics settings. Loading starts from the defaults and reads the names before the
 * ignored pairs, since a pair may refer to a name just defined. Entries of the wrong form are
 * logged and change nothing.
 */
#include "platform/physics2d/CollisionLayers.hpp"

#include "platform/core/Log.hpp"

namespace platform {

CollisionLayers::CollisionLayers()
{
    for (int i = 0; i < count; ++i) names_[i] = i == 0 ? "Default" : "Layer" + std::to_string(i);
    rows_.fill(allLayers);
}

void CollisionLayers::setCollide(int a, int b, bool collide)
{
    a = clampLayer(a);
    b = clampLayer(b);
    // Both rows change together because collide(a, b) reads row a alone. Ignoring layers 3 and 7
    // clears bit 7 of row 3 and bit 3 of row 7.
    if (collide) {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
}

int CollisionLayers::index(std::string_view name) const
{
    // When two layers share a name, the lower number wins.
    for (int i = 0; i < count; ++i) {
        if (names_[i] == name) return i;
    }
    return -1;
}

std::uint32_t CollisionLayers::mask(std::initializer_list<std::string_view> names) const
{
    std::uint32_t out = 0;
    for (std::string_view n : names) {
        if (int i = index(n); i >= 0) out |= 1u << i;
    }
    return out;
}

int CollisionLayers::readLayer(const nlohmann::json& entry) const
{
    if (entry.is_number_integer()) {
        int i = entry.get<int>();
        // Out-of-range numbers are refused here, before setCollide() could clamp them: 32 gives -1
        // and the pair is skipped, where clamping would have changed layer 31.
        return i >= 0 && i < count ? i : -1;
    }
    return entry.is_string() ? index(entry.get<std::string>()) : -1;
}

void CollisionLayers::load(const nlohmann::json& physics, std::string_view where)
{
    *this = CollisionLayers();
    if (physics.is_null()) return;
    const std::string place(where);
    if (!physics.is_object()) {
        logWarning(place + ": the physics settings must be an object; using the defaults");
        return;
    }
    if (auto g = physics.find("gravity"); g != physics.end()) {
        if (g->is_array() && g->size() == 2 && (*g)[0].is_number() && (*g)[1].is_number()) {
            gravity_ = {(*g)[0].get<float>(), (*g)[1].get<float>()};
        } else {
            logWarning(place + ": physics.gravity must be [x, y]; keeping (0, -9.81)");
        }
    }
    if (auto layers = physics.find("layers"); layers != physics.end()) {
        if (!layers->is_array() || layers->size() > count) {
            logWarning(place + ": physics.layers must be an array of at most 32 names");
        } else {
            // A shorter array renames the leading layers only; the rest, and an entry that is not
            // a string, keep their default names.
            for (std::size_t i = 0; i < layers->size(); ++i) {
                if ((*layers)[i].is_string()) {
                    names_[i] = (*layers)[i].get<std::string>();
                } else {
                    logWarning(place + ": physics.layers[" + std::to_string(i) + "] is not a name");
                }
            }
        }
    }
    if (auto ignore = physics.find("ignore"); ignore != physics.end()) {
        if (!ignore->is_array()) {
            logWarning(place + ": physics.ignore must be an array of [layerA, layerB] pairs");
            return;
        }
        for (std::size_t i = 0; i < ignore->size(); ++i) {
            const auto& pair = (*ignore)[i];
            int a = pair.is_array() && pair.size() == 2 ? readLayer(pair[0]) : -1;
            int b = pair.is_array() && pair.size() == 2 ? readLayer(pair[1]) : -1;
            if (a < 0 || b < 0) {
                logWarning(place + ": physics.ignore[" + std::to_string(i) + "] " + pair.dump() +
                        " is not a pair of known layer names or numbers 0-31; skipped");
                continue;
            }
            setCollide(a, b, false);
        }
    }
}

} // namespace platform
