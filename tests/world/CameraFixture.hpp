#pragma once
// A camera scene built in code: "Main Camera" (tagged, orthographic size
// 1.68) under a rig or at the root, with a disabled CameraFollow, and a
// player "playerCube". Frames are 0.02 s of real time; at time scale 1 a
// frame's game delta is 0.02 s.

#include "platform/render/Camera.hpp"
#include "support/TestWorld.hpp"
#include "world/CameraFollow.hpp"

#include <cstdint>
#include <string>

namespace world_test {

class CameraSceneTest : public testing_support::WorldTest {
protected:
    CameraSceneTest()
    {
        platform::log().setEcho(false);
        platform::log().clear();
    }
    ~CameraSceneTest() override { platform::log().setEcho(true); }

    // The main camera at `at` (local to `rig` when given), its follower disabled.
    platform::Camera& mainCamera(platform::Vec3 at = {0, 0, -10}, platform::SceneObject* rig = nullptr)
    {
        auto& o = world.createObject("Main Camera", rig);
        o.setTag("MainCamera");
        o.setLocalPosition(at);
        auto& camera = o.add<platform::Camera>();
        camera.orthographicSize = 1.68f;
        o.add<CameraFollow>().setEnabled(false);
        return camera;
    }

    static CameraFollow& followerOf(platform::Camera& camera) { return *camera.object().get<CameraFollow>(); }

    platform::SceneObject& player(platform::Vec3 at = {})
    {
        auto& p = world.createObject("playerCube");
        p.setTag("Player");
        p.setPosition(at);
        return p;
    }

    static bool logged(const std::string& line)
    {
        for (const auto& l : platform::log().lines()) {
            if (l == line) return true;
        }
        return false;
    }

    // A seed whose first integer draw from [a, b) is `wanted`, so that a zoom
    // draws a known target.
    void seedFirstDraw(int a, int b, int wanted)
    {
        for (std::uint64_t seed = 1;; ++seed) {
            platform::Random probe(seed);
            if (probe.range(a, b) == wanted) {
                world.random().setSeed(seed);
                return;
            }
        }
    }
};

} // namespace world_test
