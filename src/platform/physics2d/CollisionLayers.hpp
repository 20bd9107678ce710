#pragma once
// Named layers 0-31 and the 32x32 matrix of which layers collide, read from
// the "physics" section of a scene's settings:
//
//   "physics": {
//     "gravity": [0, -9.81],                    // world units per s^2; default (0, -9.81)
//     "layers":  ["Default", "Player", ...],    // up to 32 names, index = layer number
//     "ignore":  [["Player", "Pickup"], [3, 7]] // pairs that never touch, by name or number
//   }
//
// Every key is optional; by default every layer collides with every layer.
// Unnamed layers are called "Layer<N>".

#include "platform/math/Vec.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class CollisionLayers {
public:
    static constexpr int count = 32;
    static constexpr std::uint32_t allLayers = 0xffffffffu;

    CollisionLayers();

    // Replaces names, matrix and gravity with the section's values. Bad
    // entries are skipped with a log line naming `where` and the entry.
    void load(const nlohmann::json& physics, std::string_view where);

    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 gravity) { gravity_ = gravity; }

    bool collide(int a, int b) const { return (rows_[clampLayer(a)] >> clampLayer(b)) & 1u; }
    void setCollide(int a, int b, bool collide);

    // The layer number of a name, or -1.
    int index(std::string_view name) const;
    const std::string& name(int layer) const { return names_[clampLayer(layer)]; }
    // A mask with the named layers' bits set; unknown names are ignored.
    std::uint32_t mask(std::initializer_list<std::string_view> names) const;

private:
    static int clampLayer(int layer) { return layer < 0 ? 0 : (layer >= count ? count - 1 : layer); }
    int readLayer(const nlohmann::json& entry) const;

    std::array<std::string, count> names_;
    std::array<std::uint32_t, count> rows_{};
    Vec2 gravity_{0, -9.81f};
};

} // namespace platform
