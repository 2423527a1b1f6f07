#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Handle.h"
#include "platform/ui/drawing/Graphic.h"

#include <optional>

namespace Engine {

class EventSystem;

// Draws the keyboard's focus around the focused object's rect: a light band on the rect's edge
// inside a dark band, so that whatever lies around (a light page, a dark button) one of the two
// stands out from it. Shown only while the focus is visible (a key was the last input), faded
// with the focused object's canvas groups, around the part of it its scroll views show. Put it last under the
// canvas, so that it is drawn over everything; it takes no taps.
class FocusRing : public Graphic {
public:
    struct Bands {
        Color outer{0.0f, 0.0f, 0.0f, 1.0f};
        Color inner = Color::White();
        // Canvas units, outward from the focused rect.
        float innerWidth = 4.0f;
        float outerWidth = 6.0f;
    };

    const Bands& GetBands() const { return m_Bands; }
    void SetBands(const Bands& bands);
    // The object the ring is drawn around now, or none while it is hidden.
    GameObject* Target() const { return m_Shown ? m_Target.Get() : nullptr; }

protected:
    void Awake() override;
    void Update() override;
    void OnPopulateMesh(VertexHelper& vertexHelper) override;

private:
    static std::optional<Rect> SeenRect(const GameObject& target);
    void FollowTarget(const GameObject& target, const Rect& world);

    Bands m_Bands;
    Handle<EventSystem> m_EventSystem;
    Handle<GameObject> m_Target;
    bool m_Shown = false;
};

} // namespace Engine
