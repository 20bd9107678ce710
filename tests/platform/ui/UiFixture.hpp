/*
 * Builds the scene the UI tests share and tears it down again. The members are made in declaration
 * order, so the input system exists before the UI system that takes it, and the canvas before any
 * element() call. Test classes derive from UiTest and add to this scene in their own members and
 * constructors.
 */
#pragma once
// A world with the input and UI systems and a 1280x720 canvas, plus a helper
// that makes UI elements.

#include "support/TestWorld.hpp"

#include "platform/input/InputSystem.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"

// Callers name the fields they change, and C++ wants such initialisers in declaration order, so
// reordering the fields breaks them.
struct ElementDesc {
    platform::Vec2 anchorMin{0.5f, 0.5f};
    platform::Vec2 anchorMax{0.5f, 0.5f};
    platform::Vec2 anchoredPosition{};
    platform::Vec2 sizeDelta{100, 100};
    platform::Vec2 pivot{0.5f, 0.5f};
};

class UiTest : public testing_support::WorldTest {
protected:
    platform::InputSystem inputSystem{world};
    platform::UiSystem ui{world, inputSystem};
    platform::SceneObject& canvasObject = world.createObject("Canvas");
    platform::Canvas& canvas = canvasObject.add<platform::Canvas>();

    UiTest()
    {
        world.addSubsystem(inputSystem);
        world.addSubsystem(ui);
    }
    // Both systems leave the world here, in reverse order, while they still exist.
    ~UiTest() override
    {
        world.removeSubsystem(ui);
        world.removeSubsystem(inputSystem);
    }

    platform::SceneObject& element(const std::string& name, const ElementDesc& desc, platform::SceneObject* parent = nullptr)
    {
        platform::SceneObject& o = world.createObject(name, parent ? parent : &canvasObject);
        auto& rt = o.add<platform::RectTransform>();
        rt.anchorMin = desc.anchorMin;
        rt.anchorMax = desc.anchorMax;
        rt.anchoredPosition = desc.anchoredPosition;
        rt.sizeDelta = desc.sizeDelta;
        rt.pivot = desc.pivot;
        return o;
    }

    // A logical screen point (y down) of a canvas point (y up).
    platform::Vec2 screen(platform::Vec2 canvasPoint) const { return canvas.toScreen(canvasPoint); }
    platform::Input& input() { return inputSystem.input(); }
};
