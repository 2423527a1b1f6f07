/*
 * Supplies what concrete layout groups share: choosing the children, storing the measured totals,
 * and writing child rects. The CalculateLayoutInput methods collect the children and let the
 * subclass's CalculateAlongAxis measure them; the subclass's SetLayout methods then place the same
 * list through GetStartOffset and SetChildAlongAxis. Remember takes a snapshot of the group's size
 * and its children after a layout, and Settled compares against it to tell whether anything
 * relevant has changed since.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/AssignIfChanged.h"
#include "platform/ui/drawing/UiRegistry.h"
#include "platform/ui/layout/LayoutElement.h"

#include <algorithm>

namespace Engine {

namespace {

float& AxisRef(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// One enabled LayoutElement with the flag is enough; a disabled one has no effect. The kind check
// is what makes the static_cast valid.
bool IgnoresLayout(const UiNodeCache::NodeInfo& info) {
    for (const UIBehaviour* ui : info.ui)
        if (ui->UiKind() == UIBehaviour::Kind::LayoutElement && ui->IsActiveAndEnabled() &&
            static_cast<const LayoutElement*>(ui)->IgnoreLayout())
            return true;
    return false;
}

} // namespace

LayoutGroup::LayoutGroup() : UIBehaviour(Kind::LayoutGroup) {}

RectTransform& LayoutGroup::GetRectTransform() const {
    return *GetGameObject().GetRectTransform();
}

void LayoutGroup::MarkDirty() {
    // An inactive group needs no layout now; OnEnable marks it dirty later, which covers values
    // changed meanwhile.
    if (IsActiveAndEnabled())
        Registry().MarkLayoutDirty();
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (AssignIfChanged(m_Padding, padding))
        MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (AssignIfChanged(m_ChildAlignment, alignment))
        MarkDirty();
}

void LayoutGroup::OnEnable() {
    UiRegistry& registry = Registry();
    registry.AddLayoutController(*this, *this);
    registry.MarkLayoutDirty();
}

void LayoutGroup::OnDisable() {
    UiRegistry& registry = Registry();
    registry.RemoveLayoutController(*this);
    registry.MarkLayoutDirty();
}

void LayoutGroup::CollectRectChildren() {
    // Rebuilt before measuring each axis, in child order, so the placing step works on the
    // children that were just measured. Inactive children, those without a rect and those ignoring
    // layout take up no space.
    m_RectChildren.clear();
    const UiRegistry& registry = Registry();
    for (Transform* child : GetTransform().Children()) {
        if (!child->GetGameObject().ActiveInHierarchy())
            continue;
        const UiNodeCache::NodeInfo& info = registry.Node(child->GetGameObject());
        if (!info.rect || IgnoresLayout(info))
            continue;
        m_RectChildren.push_back(info.rect);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectRectChildren();
    CalculateAlongAxis(0);
}

void LayoutGroup::CalculateLayoutInputVertical() {
    CollectRectChildren();
    CalculateAlongAxis(1);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_TotalMin[axis] = totalMin;
    m_TotalPreferred[axis] = totalPreferred;
    m_TotalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int value = static_cast<int>(m_ChildAlignment);
    // Relies on the anchors being numbered row by row, three to a row: value 5 gives 5 % 3 = 2, so
    // 1.0 horizontally, and 5 / 3 = 1, so 0.5 vertically.
    return axis == 0 ? static_cast<float>(value % 3) * 0.5f : static_cast<float>(value / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace =
        requiredSpaceWithoutPadding + (axis == 0 ? m_Padding.Horizontal() : m_Padding.Vertical());
    const float availableSpace = Axis(GetRectTransform().GetRect().Size(), axis);
    const float surplusSpace = availableSpace - requiredSpace;
    // For a size of 200, content of 100 and padding of 10 on both sides, the surplus is 80, so
    // centred content starts at 10 + 40 = 50. A negative surplus moves the start back, so centred
    // content overflows on both sides.
    return (axis == 0 ? m_Padding.left : m_Padding.top) + surplusSpace * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 anchorMin = child.AnchorMin();
    Vector2 anchorMax = child.AnchorMax();
    Vector2 sizeDelta = child.SizeDelta();
    Vector2 anchored = child.AnchoredPosition();
    const Vector2 pivot = child.Pivot();
    // Pins both anchors to the parent's left or top edge; with no span between them, sizeDelta is
    // the size itself. The other axis keeps its values.
    AxisRef(anchorMin, axis) = axis == 0 ? 0.0f : 1.0f;
    AxisRef(anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
    AxisRef(sizeDelta, axis) = size;
    // The anchored position locates the pivot, while pos is the distance from the left or top edge
    // to the child's near edge. With pos 20, size 100 and pivot 0.5, x becomes 70 and y becomes
    // -70, since y points up.
    AxisRef(anchored, axis) = axis == 0 ? pos + size * pivot.x : -pos - size * (1.0f - pivot.y);
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, Axis(child.SizeDelta(), axis));
}

bool LayoutGroup::Settled() const {
    const Transform& transform = GetTransform();
    // The counts are compared first, so that the loop can index children by the remembered
    // positions.
    if (!(GetRectTransform().GetRect().Size() == m_RememberedSize) ||
        transform.ChildCount() != m_Remembered.size())
        return false;
    const UiRegistry& registry = Registry();
    for (std::size_t i = 0; i < m_Remembered.size(); ++i) {
        const Transform* child = transform.GetChild(i);
        const ChildState& remembered = m_Remembered[i];
        // Children are compared slot by slot, so reordering them counts as a change, as does
        // switching one on or off.
        if (remembered.child != child || remembered.active != child->GetGameObject().ActiveSelf())
            return false;
        // The anchored position is not compared, so moving a child without resizing it leaves the
        // group settled.
        if (const RectTransform* rect = registry.Node(child->GetGameObject()).rect)
            if (!(rect->SizeDelta() == remembered.sizeDelta) ||
                !(rect->AnchorMin() == remembered.anchorMin) ||
                !(rect->AnchorMax() == remembered.anchorMax) || !(rect->Pivot() == remembered.pivot))
                return false;
    }
    return true;
}

void LayoutGroup::Remember() {
    m_RememberedSize = GetRectTransform().GetRect().Size();
    m_Remembered.clear();
    const UiRegistry& registry = Registry();
    for (const Transform* child : GetTransform().Children()) {
        // Records every direct child, including inactive and ignored ones, so that activating one
        // is noticed. A child without a rect keeps the default values.
        ChildState state{child, child->GetGameObject().ActiveSelf(), {}, {}, {}, {}};
        if (const RectTransform* rect = registry.Node(child->GetGameObject()).rect) {
            state.sizeDelta = rect->SizeDelta();
            state.anchorMin = rect->AnchorMin();
            state.anchorMax = rect->AnchorMax();
            state.pivot = rect->Pivot();
        }
        m_Remembered.push_back(state);
    }
}

} // namespace Engine
