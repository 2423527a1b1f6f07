/*
 * Base fixture for UI tests: it sizes the screen, then lets a test build canvases and place
 * rectangles under them in the world it inherits. Text tests call InstallFakeFonts before they use
 * Fonts.
 */
#pragma once

#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/CanvasScaler.h"
#include "platform/ui/drawing/UiSystem.h"
#include "support/FakeTextRasterizer.h"
#include "support/TestWorld.h"

namespace Testing {

// A screen-sized root canvas (scaler on it) and helpers to hang rectangles below it.
class UiScene : public TestWorld {
protected:
    // The size is set before the body of a derived fixture or a test creates its canvas.
    explicit UiScene(int width = 1080, int height = 1920) {
        Engine::Screen::Current().SetSize(width, height);
    }

    Engine::UiSystem& ui() { return Engine::UiSystem::Install(world); }

    Engine::GameObject& MakeCanvas(const char* name = "Canvas") {
        Engine::GameObject& object = scene().CreateUiObject(name);
        object.AddComponent<Engine::Canvas>();
        object.AddComponent<Engine::CanvasScaler>();
        return object;
    }

    // A fixed-size rectangle placed at an anchor point of its parent.
    Engine::GameObject& MakeRect(Engine::GameObject& parent, const char* name, Engine::Vector2 anchor,
                                 Engine::Vector2 pivot, Engine::Vector2 size, Engine::Vector2 offset = {}) {
        Engine::GameObject& object = scene().CreateUiObject(name, &parent.GetTransform());
        object.GetRectTransform()->Place(anchor, pivot, size, offset);
        return object;
    }

    FakeTextRasterizer& InstallFakeFonts() {
        auto fonts = std::make_unique<FakeTextRasterizer>();
        // The reference is taken before the move, because the unique_ptr is empty afterwards; the
        // object itself stays where it is.
        FakeTextRasterizer& installed = *fonts;
        world.Provide<Engine::TextRasterizer>(std::move(fonts));
        return installed;
    }
    // The cast is unchecked and the service is dereferenced at once, so the registered rasterizer
    // must be the fake one.
    FakeTextRasterizer& Fonts() {
        return static_cast<FakeTextRasterizer&>(*world.Service<Engine::TextRasterizer>());
    }
};

} // namespace Testing
