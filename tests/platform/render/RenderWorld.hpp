/*
 * Gives tests a world that draws without a display: the constructor opens the renderer headless
 * and adds it to the inherited world, so a scene built afterwards is ready to draw. A test makes
 * an asset with solid, hands it to sprite and adds a camera to look at it. The helpers return
 * references, so a test can go on to set what they don't take as parameters.
 */
#pragma once
// A test world with a headless render system and helpers to build tiny scenes:
// solid-colour sprites, cameras and sprite objects.

#include "support/TestWorld.hpp"

#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <cstdlib>
#include <memory>
#include <string>

class RenderWorld : public testing_support::WorldTest {
protected:
    RenderWorld()
    {
        // Set before open, because SDL picks its driver when video starts; the 1 replaces a value
        // already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        render.open({.headless = true});
        world.addSubsystem(render);
    }

    // A square sprite of one colour, `pixels` wide at 16 pixels per unit.
    platform::Asset<platform::SpriteAsset> solid(const std::string& name, platform::Rgba8 colour, int pixels = 16)
    {
        auto asset = std::make_shared<platform::SpriteAsset>();
        asset->name = name;
        asset->sprite.image = platform::Image(pixels, pixels);
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) asset->sprite.image.setPixel(x, y, colour);
        }
        world.resources().add<platform::SpriteAsset>(name, asset);
        return {name, asset};
    }

    platform::Camera& camera(const std::string& name, platform::Vec3 position, float depth = 0)
    {
        platform::SceneObject& o = world.createObject(name);
        o.setPosition(position);
        auto& c = o.add<platform::Camera>();
        c.depth = depth;
        return c;
    }

    platform::SpriteRenderer& sprite(const std::string& name, const platform::Asset<platform::SpriteAsset>& asset,
                                     platform::Vec3 position, int layer = 0)
    {
        platform::SceneObject& o = world.createObject(name);
        o.setPosition(position);
        o.setLayer(layer);
        auto& r = o.add<platform::SpriteRenderer>();
        r.setSprite(asset);
        return r;
    }

    // The world comes from the base class, so it is built before render and outlives it.
    platform::RenderSystem render{world};
};
