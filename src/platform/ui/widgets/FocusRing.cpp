/*
 * Follows the focused object every frame and draws two nested bands around it. Update finds the
 * target and the part of it in sight, FollowTarget lays the ring's own rect over that part, and
 * OnPopulateMesh builds the bands outside that rect. Vertices are marked dirty only when the
 * target, its visibility, the size, the position or the bands change.
 */
#include "platform/ui/widgets/FocusRing.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/RectMask2D.h"
#include "platform/ui/drawing/VertexHelper.h"
#include "platform/ui/events/EventSystem.h"

namespace Engine {

namespace {

// A band of the given width outside `rect`, as four quads that meet at the corners.
void AddBand(VertexHelper& helper, const Rect& rect, float width, Color32 color) {
    const float left = rect.x - width;
    const float bottom = rect.y - width;
    const float right = rect.x + rect.width + width;
    const float top = rect.y + rect.height + width;
    const auto quad = [&](float x0, float y0, float x1, float y1) {
        // Both bands go into one helper, so the indices count from the vertices already there.
        const int start = helper.CurrentVertCount();
        helper.AddVert({x0, y0, 0.0f}, color, {});
        helper.AddVert({x0, y1, 0.0f}, color, {});
        helper.AddVert({x1, y1, 0.0f}, color, {});
        helper.AddVert({x1, y0, 0.0f}, color, {});
        helper.AddTriangle(start, start + 1, start + 2);
        helper.AddTriangle(start + 2, start + 3, start);
    };
    // The lower and upper quads take the corners and the side quads only the height between them,
    // so nothing overlaps and a translucent colour is not blended twice. For a rect 100 by 50 at
    // the origin and width 4, the lower quad spans x -4 to 104 and the left one y 0 to 50.
    quad(left, bottom, right, rect.y);                              // below
    quad(left, rect.y + rect.height, right, top);                   // above
    quad(left, rect.y, rect.x, rect.y + rect.height);               // left
    quad(rect.x + rect.width, rect.y, right, rect.y + rect.height); // right
}

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2.0f * by, rect.height + 2.0f * by};
}

} // namespace

void FocusRing::Awake() {
    SetRaycastTarget(false);
    // With anchors and pivot in the lower left corner, the size delta is the rect's size and the
    // position is its lower left corner; FollowTarget relies on both.
    GetRectTransform().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    GetRectTransform().SetPivot({0.0f, 0.0f});
}

void FocusRing::SetBands(const Bands& bands) {
    m_Bands = bands;
    SetVerticesDirty();
}

void FocusRing::Update() {
    // Searched again whenever the handle is empty, so an event system that appears later is found
    // too.
    if (!m_EventSystem)
        m_EventSystem = GetGameObject().GetScene().GetWorld().FindObjectOfType<EventSystem>();
    const EventSystem* events = m_EventSystem.Get();
    GameObject* target = events && events->Focus().Visible() ? events->Focus().Focused() : nullptr;
    const std::optional<Rect> seen = target ? SeenRect(*target) : std::nullopt;
    const bool shown = seen.has_value();
    if (shown)
        FollowTarget(*target, *seen);
    if (shown != m_Shown || m_Target != target) {
        m_Shown = shown;
        m_Target = target;
        SetVerticesDirty();
    }
}

// The part of the target its scroll views let through, or none when it is scrolled out of sight.
std::optional<Rect> FocusRing::SeenRect(const GameObject& target) {
    const RectTransform* rect = target.GetRectTransform();
    if (!rect)
        return std::nullopt;
    const Rect whole = rect->WorldRect();
    const std::optional<Rect> clip = RectMask2D::ClipRectFor(*rect);
    if (!clip)
        return whole;
    const Rect seen = Rect::Intersection(whole, *clip);
    // A target that only touches the clip's edge has no area left and counts as out of sight.
    if (seen.width <= 0.0f || seen.height <= 0.0f)
        return std::nullopt;
    return seen;
}

// The ring's own rect is the seen part of the target, in this object's parent's units; the bands
// lie outside it.
void FocusRing::FollowTarget(const GameObject& target, const Rect& world) {
    RectTransform& own = GetRectTransform();
    const Transform* parent = own.Parent();
    // Turns world lengths into the parent's units: a target 200 wide under a scale of 2 gives a
    // size of 100. The x scale serves both axes, which assumes an evenly scaled parent.
    const float scale = parent ? parent->LossyScale().x : 1.0f;
    const Vector2 size{world.width / scale, world.height / scale};
    if (own.SizeDelta() != size) {
        own.SetSizeDelta(size);
        SetVerticesDirty();
    }
    const Vector3 corner{world.x, world.y, 0.0f};
    if (own.Position() != corner) {
        own.SetPosition(corner);
        SetVerticesDirty();
    }
    // The target's fade goes into the renderer colour, so a fade alone marks no vertices dirty
    // here.
    const Color tint = Color::White().WithAlpha(CanvasGroup::EffectiveAlpha(target));
    if (RendererColor() != tint)
        SetRendererColor(tint);
}

void FocusRing::OnPopulateMesh(VertexHelper& vertexHelper) {
    // Cleared before the return, so that a hidden ring leaves an empty mesh.
    vertexHelper.Clear();
    if (!m_Shown)
        return;
    const Rect rect = GetRectTransform().GetRect();
    AddBand(vertexHelper, rect, m_Bands.innerWidth, (m_Bands.inner * GetColor()).ToColor32());
    // Starts where the inner band ends: with the default widths the inner one covers 0 to 4 units
    // from the rect and this one 4 to 10.
    AddBand(vertexHelper, Grown(rect, m_Bands.innerWidth), m_Bands.outerWidth,
            (m_Bands.outer * GetColor()).ToColor32());
}

} // namespace Engine
