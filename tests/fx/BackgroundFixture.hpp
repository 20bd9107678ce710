/*
 * Sets up what bgcChan works with and gives tests short ways to create and trigger it. Members are
 * initialised in declaration order, so a member must stay below those it uses, as the flyers do
 * below fieldObjs. "Camera_bg" is not part of the basic scene: a test that wants it calls
 * backgroundCamera() before creating a trigger, otherwise the main camera is the one that fades.
 * enter() calls the trigger hook directly, without any physics step.
 */
#pragma once
// A course scene with the background's objects: the spawner on "endOscr",
// the hearts display, the altitude, "basic", "fieldObjs" with its flyers and
// the cameras, and helpers that make bgcChan objects with their fields set
// before their creation hooks.

#include "fx/bgcChan.hpp"
#include "fx/lensFlareCon.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/LensFlare.hpp"
#include "player/hearts.hpp"
#include "world/CourseFixture.hpp"
#include "world/ScenerySupport.hpp"

#include <string>

namespace fx_test {

using platform::Color;
using platform::SceneObject;

class BackgroundTest : public world_test::CourseTest {
protected:
    SceneObject& marker = endMarker();
    delNcre& chunks = *marker.get<delNcre>();
    hearts& heartRow = world.createObject("hearts").add<hearts>();
    Score& altitude = textObject("altitude").add<Score>();
    SceneObject& basic = world.createObject("basic");
    SceneObject& fieldObjs = world.createObject("fieldObjs");
    SceneObject& balloon = flyer("objFlyerBaloon");
    SceneObject& crane = flyer("objFlyerHak");
    SceneObject& playerCube = player();
    // Built in a lambda so that the tag and the grey colour are set during member initialisation;
    // grey is easy to tell from the blue of "Camera_bg".
    platform::Camera& mainCamera = [this]() -> platform::Camera& {
        auto& o = world.createObject("Main Camera");
        o.setTag("MainCamera");
        auto& c = o.add<platform::Camera>();
        c.backgroundColor = {0.5f, 0.5f, 0.5f, 1};
        return c;
    }();

    BackgroundTest()
    {
        // Puts the course in a run, since entries have no effect while stt is 0.
        chunks.stt = 1;
        heartRow.heartn = -1;
    }

    SceneObject& flyer(const std::string& name)
    {
        auto& f = world.createObject(name, &fieldObjs);
        f.setActive(false);
        return f;
    }

    // "Camera_bg" with a flare of brightness 1 and its lensFlareCon.
    platform::Camera& backgroundCamera(Color clear = {0, 0, 1, 1})
    {
        auto& o = world.createObject("Camera_bg");
        // Kept off until the colour, the flare and lensFlareCon are all in place, so that
        // activation meets a finished camera.
        o.setActive(false);
        auto& c = o.add<platform::Camera>();
        c.backgroundColor = clear;
        o.add<platform::LensFlare>();
        o.add<lensFlareCon>();
        o.setActive(true);
        return c;
    }

    bgcChan& background(const std::string& name, auto setUp)
    {
        bgcChan& b = world_test::sceneryOn<bgcChan>(world, name, setUp);
        frames(1);
        return b;
    }
    bgcChan& fadeTrigger(Color to)
    {
        return background("skyTrigger", [to](bgcChan& b) {
            // Without this flag an entry starts no fade, except where a stage brings its own.
            b.chanCol = true;
            b.chanc = to;
        });
    }
    void enter(bgcChan& b) { b.onTriggerBegin(world_test::reportOf(playerCube)); }
};

inline void expectColor(Color actual, Color expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

} // namespace fx_test
