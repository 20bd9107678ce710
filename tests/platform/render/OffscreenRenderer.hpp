#pragma once
// A headless Renderer for tests, on SDL's offscreen video driver.

#include "platform/render/Renderer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

class OffscreenRenderer : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        renderer.open({.headless = true});
    }

    platform::Renderer renderer;
};
