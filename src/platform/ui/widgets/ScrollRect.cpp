/*
 * Moves the content by rewriting its anchored y, where a larger y scrolls further down. Drags set
 * y straight from the pointer, while the wheel, the keys and ScrollIntoView jump to a y that
 * OffsetAt has brought back within the ends. One coroutine, Motion, measures the speed during a
 * drag and uses it afterwards to glide or spring back; KeepMoving starts it and m_Moving keeps a
 * second from running beside it. World rectangles are in screen pixels and y in content units, so
 * values pass through ScreenPixelsPerUnit on the way. The private helpers dereference m_Content,
 * so callers check it first.
 */
#include "platform/ui/widgets/ScrollRect.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/tasks/Awaitables.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Below these the content counts as resting: a speed in units per second, a distance in units.
constexpr float kRestingSpeed = 1.0f;
// Update wakes the motion only above this offset and Motion ends at or below it, so content that
// has settled is not woken again.
constexpr float kRestingOffset = 0.5f;

// The further the content is pulled past an end, the less it follows the pointer.
float RubberDelta(float overStretching, float viewSize) {
    // A view without height would divide by zero; with 0 returned, a drag simply stops at the end.
    if (viewSize <= 0.0f)
        return 0.0f;
    // The result grows with the pull but stays below viewSize. In a view of 400 a pull of 100
    // gives (1 - 1 / 1.1375) * 400, about 48, and a pull of 400 about 142.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards the target (the classic game-programming smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps omega finite when the elasticity is set to zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

} // namespace

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
    m_Velocity = 0.0f;
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    if (!m_Content)
        return;
    // Positions at the start of the drag are kept because OnDrag works from them rather than
    // adding up steps, so rounding and the rubber pull do not accumulate.
    m_Dragging = true;
    m_Velocity = 0.0f;
    m_PointerStartY = eventData.position.y;
    m_ContentStartY = ContentY();
    KeepMoving();
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!m_Dragging || !m_Content)
        return;
    float y = m_ContentStartY + (eventData.position.y - m_PointerStartY) / ScreenPixelsPerUnit();
    // The offset is the correction back to the end, so it points against the pull. Pulled to y =
    // -100 in a view of 400, the offset is 100: y first returns to 0, then the rubber share of 48
    // is taken off and the content shows at -48.
    const float offset = OffsetAt(y);
    y += offset;
    if (offset != 0.0f)
        y -= RubberDelta(offset, ViewHeight());
    SetContentY(y);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    m_Dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& eventData) {
    if (!m_Content)
        return;
    // Wheel away from the user shows what lies above: the content moves down. The wheel never
    // pulls past an end.
    const float y = ContentY() - eventData.scrollDelta.y * m_ScrollSensitivity;
    // OffsetAt is asked about the new y before the content moves there, so no frame shows it past
    // an end.
    SetContentY(y + OffsetAt(y));
    m_Velocity = 0.0f;
}

void ScrollRect::Update() {
    // Content that changed size, or was moved by a page, may now lie past an end.
    if (!m_Moving && m_Content && std::fabs(OffsetAt(ContentY())) > kRestingOffset)
        KeepMoving();
}

void ScrollRect::OnDisable() {
    // Stopping the coroutine skips the last line of Motion, so m_Moving has to be cleared here;
    // left true, it would make KeepMoving refuse every later start.
    StopAllCoroutines();
    m_Dragging = false;
    m_Moving = false;
    m_Velocity = 0.0f;
}

void ScrollRect::KeepMoving() {
    if (m_Moving || !GetGameObject().ActiveInHierarchy())
        return;
    m_Moving = true;
    StartCoroutine(Motion());
}

// Runs frame by frame while a drag holds the content (measuring its speed) and afterwards while
// it glides or springs back; it ends once the content rests within its bounds.
Task ScrollRect::Motion() {
    m_PreviousY = ContentY();
    while (m_Content) {
        co_await NextFrame{};
        // The content may have gone while the coroutine waited for the frame, so the handle is
        // tested again before use.
        if (!m_Content)
            break;
        const float deltaTime = Time::deltaTime();
        float y = ContentY();
        if (m_Dragging) {
            // Blends towards the latest speed by a tenth per hundredth of a second, about 17% in a
            // frame of 1/60 s. A pointer held still before release thus lets the speed die away,
            // and a single jerky frame does not decide the glide.
            if (m_Inertia && deltaTime > 0.0f)
                m_Velocity =
                    Mathf::Lerp(m_Velocity, (y - m_PreviousY) / deltaTime, std::min(1.0f, deltaTime * 10.0f));
            m_PreviousY = y;
            continue;
        }
        const float offset = OffsetAt(y);
        // The exact comparison with zero works because the branches below set speeds under
        // kRestingSpeed to 0.
        if (std::fabs(offset) <= kRestingOffset && m_Velocity == 0.0f) {
            SetContentY(y + offset);
            break;
        }
        // A glide that ran past an end arrives here with its speed, which the spring takes over
        // and brakes.
        if (offset != 0.0f) {
            y = SmoothDamp(y, y + offset, m_Velocity, m_Elasticity, deltaTime);
            if (std::fabs(m_Velocity) < kRestingSpeed)
                m_Velocity = 0.0f;
        } else if (m_Inertia) {
            // The power of the frame time makes the slowdown independent of the frame rate. At a
            // rate of 0.135 a speed of 1000 is 135 after one second and drops to rest after about
            // three and a half.
            m_Velocity *= std::pow(m_DecelerationRate, deltaTime);
            if (std::fabs(m_Velocity) < kRestingSpeed)
                m_Velocity = 0.0f;
            y += m_Velocity * deltaTime;
        } else {
            m_Velocity = 0.0f;
        }
        SetContentY(y);
        m_PreviousY = y;
    }
    m_Moving = false;
}

// The anchored position is measured in the parent's units, so the parent's scale counts, not the
// content's own. The result is above zero, since callers divide by it.
float ScrollRect::ScreenPixelsPerUnit() const {
    const Transform* parent = m_Content->Parent();
    const float scale = parent ? parent->LossyScale().y : 1.0f;
    return scale > 0.0f ? scale : 1.0f;
}

const RectTransform* ScrollRect::View() const {
    return m_Viewport ? m_Viewport.Get() : GetGameObject().GetRectTransform();
}

float ScrollRect::ViewHeight() const {
    const RectTransform* view = View();
    return view ? view->WorldRect().height / ScreenPixelsPerUnit() : 0.0f;
}

// Shifts the current world rectangle to where y would put it, without moving anything. With 2
// pixels per unit, a view from 0 to 600 and content 1000 pixels tall whose top meets the view's at
// y = 0: y = -50 puts the top at 500 and gives +50, while y = 300 puts the bottom at 200 and gives
// -100, so the lowest position is y = 200.
float ScrollRect::OffsetAt(float y) const {
    const RectTransform* view = View();
    if (!view)
        return 0.0f;
    const float pixelsPerUnit = ScreenPixelsPerUnit();
    const Rect viewRect = view->WorldRect();
    const Rect contentRect = m_Content->WorldRect();
    const float shift = (y - ContentY()) * pixelsPerUnit;
    const float viewTop = viewRect.y + viewRect.height;
    const float contentTop = contentRect.y + contentRect.height + shift;
    const float contentBottom = contentRect.y + shift;
    // Content shorter than the view stays at the top.
    if (contentRect.height <= viewRect.height || contentTop < viewTop)
        return (viewTop - contentTop) / pixelsPerUnit;
    if (contentBottom > viewRect.y)
        return (viewRect.y - contentBottom) / pixelsPerUnit;
    return 0.0f;
}

void ScrollRect::ScrollIntoView(const RectTransform& child) {
    const RectTransform* view = View();
    if (!m_Content || !view || !child.IsChildOf(*m_Content))
        return;
    const Rect viewRect = view->WorldRect();
    const Rect childRect = child.WorldRect();
    const float viewTop = viewRect.y + viewRect.height;
    const float childTop = childRect.y + childRect.height;
    // Screen pixels the content must move up (positive) or down (negative).
    float lift = 0.0f;
    // World y grows upwards. A child spanning -80 to -20 under a view that starts at 0 gets a lift
    // of 80 pixels; one already in full view gets 0. The top is tested first so that a child
    // taller than the view shows its beginning.
    if (childTop > viewTop || childRect.height > viewRect.height)
        lift = viewTop - childTop;
    else if (childRect.y < viewRect.y)
        lift = viewRect.y - childRect.y;
    const float y = ContentY() + lift / ScreenPixelsPerUnit();
    SetContentY(y + OffsetAt(y));
    m_Velocity = 0.0f;
}

void ScrollRect::OnDescendantFocused(const GameObject& focused) {
    if (const RectTransform* rect = focused.GetRectTransform(); rect && IsActiveAndEnabled())
        ScrollIntoView(*rect);
}

bool ScrollRect::OnKey(const KeyEvent& event) {
    if (!m_Content || !IsActiveAndEnabled() || event.alt || event.ctrl)
        return false;
    constexpr float Line = 0.1f;
    constexpr float Page = 0.9f;
    // Merely has to exceed the length of the content; OffsetAt below brings the position back to
    // the end itself.
    constexpr float Whole = 1.0e6f;
    const float view = ViewHeight();
    float by = 0.0f;
    switch (event.key) {
    case Key::Up:
        by = -Line * view;
        break;
    case Key::Down:
        by = Line * view;
        break;
    case Key::PageUp:
        by = -Page * view;
        break;
    case Key::PageDown:
        by = Page * view;
        break;
    case Key::Home:
        by = -Whole;
        break;
    case Key::End:
        by = Whole;
        break;
    default:
        return false;
    }
    const float y = ContentY() + by;
    SetContentY(y + OffsetAt(y));
    m_Velocity = 0.0f;
    // The key counts as used even when the content already rests at that end.
    return true;
}

// Does not clamp, because drags and the spring place the content past its ends on purpose; other
// callers add OffsetAt first.
void ScrollRect::SetContentY(float y) {
    m_Content->SetAnchoredPosition({m_Content->AnchoredPosition().x, y});
}

} // namespace Engine
