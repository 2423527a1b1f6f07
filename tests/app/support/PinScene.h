#pragma once

#include "app/DraggableUIObject.h"
#include "app/StressorWithPin.h"
#include "app/stressors/Stressor.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/PointerScene.h"
#include "platform/ui/widgets/Text.h"
#include "support/Counter.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// A square picture of a triangle with its apex at the top centre: the top corners are transparent.
inline std::shared_ptr<Engine::Texture2D> TriangleTexture(int size) {
    std::vector<Engine::Color32> pixels;
    const float side = static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float halfWidth = 0.5f * side * (1.0f - static_cast<float>(y) / side);
            const float fromCentre = std::abs(static_cast<float>(x) + 0.5f - 0.5f * side);
            pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(fromCentre <= halfWidth ? 255 : 0)});
        }
    return std::make_shared<Engine::Texture2D>(size, size, std::move(pixels));
}

// A screen canvas at scale 1 with a drop target tagged "DropTarget" (x 200..800, y 100..500 by
// default) and pins built as the pyramid pages build them: the pin's own object carries the
// image, the StressorWithPin variant and the draggable; its pivot is the bottom centre; a Label
// text and a Highlight object sit below it.
class PinScene : public PointerScene {
protected:
    static constexpr const char* DropTag = "DropTarget";

    Engine::GameObject& Target(Engine::Rect rect = {200, 100, 600, 400},
                               Engine::GameObject* parent = nullptr) {
        Engine::GameObject& target = Box("Target", rect, parent);
        target.SetTag(DropTag);
        // Pins are drawn in front of the target, as on a page.
        for (const Engine::Handle<Engine::GameObject>& pin : pins)
            if (pin)
                pin->GetTransform().SetAsLastSibling();
        return target;
    }

    // A pin whose pivot rests at `home` (screen pixels), 80 x 100 above it.
    template <class Pin>
    Pin& MakePin(const std::string& name, Engine::Vector2 home, Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object =
            scene().CreateUiObject(name, &(parent ? parent : canvasObject)->GetTransform());
        // Built inactive, so that every component wakes with its siblings in place, as in a loaded scene.
        object.SetActive(false);
        Engine::RectTransform& rect = *object.GetRectTransform();
        rect.Place({0.0f, 0.0f}, {0.5f, 0.0f}, {80.0f, 100.0f});
        rect.SetPosition({home.x, home.y, 0.0f});
        object.AddComponent<Engine::Image>();
        Pin& pin = object.AddComponent<Pin>();
        object.AddComponent<Corvane::Quintara::DraggableUIObject>().SetDropTag(DropTag);
        Engine::GameObject& label = scene().CreateUiObject("Label", &object.GetTransform());
        pin.SetLabel(&label.AddComponent<Engine::Text>());
        Engine::GameObject& highlight = scene().CreateUiObject("Highlight", &object.GetTransform());
        highlight.SetActive(false);
        pin.SetHighlight(&highlight);
        object.SetActive(true);
        pins.emplace_back(&object);
        return pin;
    }

    Corvane::Quintara::Stressors::Stressor& MakeStressor(const std::string& keyword) {
        using Corvane::Quintara::Stressors::Stressor;
        stressors.push_back(
            std::make_unique<Stressor>(keyword, keyword + " (full)", Stressor::StressType::EXTERNO));
        return *stressors.back();
    }

    static Engine::Vector2 PinPoint(const Corvane::Quintara::StressorWithPin& pin) {
        const Engine::Vector3 world = pin.GetTransform().Position();
        return {world.x, world.y};
    }
    static Engine::Vector2 CentreOf(const Engine::Component& component) {
        return component.GetGameObject().GetRectTransform()->WorldRect().Center();
    }

    // Presses on the centre of the pin's draggable image, moves there in steps, one event a frame, and lets
    // go.
    void Drag(const Corvane::Quintara::StressorWithPin& pin, Engine::Vector2 to, int steps = 4) {
        const Engine::Vector2 from = CentreOf(*pin.Draggable());
        Send(Type::Down, from);
        for (int step = 1; step <= steps; ++step)
            Send(Type::Move, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        Send(Type::Up, to);
    }

    // The log lines written since the test began.
    std::vector<std::string> LogLines() const { return log.Messages(); }

    std::vector<std::unique_ptr<Corvane::Quintara::Stressors::Stressor>> stressors;
    std::vector<Engine::Handle<Engine::GameObject>> pins;
};

} // namespace Testing
