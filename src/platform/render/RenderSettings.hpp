#pragma once
// The scene's look, from sceneSettings()["render"]:
//   {"fog": false, "fogColor": "#8090a0", "ambientColor": [0.2, 0.2, 0.2]}
// Colours take the scene files' colour forms. Behaviours change them at run
// time through SceneLook.hpp; the next drawn frame uses them.
//
// How a flat renderer uses them: mesh renderers are lit by ambientColor plus a
// fixed key light (kKeyLight); with fog on, each camera's world drawing is
// veiled by fogColor at that colour's alpha (UI is not).

#include "platform/math/Vec.hpp"

#include <nlohmann/json.hpp>

namespace platform {

struct RenderSettings {
    static constexpr float kKeyLight = 0.8f;

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 0.3f};
    Color ambientColor{0.2f, 0.2f, 0.2f, 1};

    // A field that does not fit keeps its default and is logged.
    static RenderSettings fromJson(const nlohmann::json& section);
    // A mesh's material colour under this light, alpha unchanged.
    Color lit(Color material) const;
};

} // namespace platform
