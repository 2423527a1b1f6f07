/*
 * Combines the layout elements on one object into a single min, preferred or flexible value per
 * axis. The getters choose a member function by axis and pass it to one shared lookup over the
 * registry's entries, so the same priority rules apply to all three values. Nothing is cached:
 * each call walks the entries again.
 */
#include "platform/ui/layout/LayoutUtility.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/ILayoutElement.h"
#include "platform/ui/drawing/UIBehaviour.h"
#include "platform/ui/drawing/UiRegistry.h"

#include <algorithm>
#include <climits>

namespace Engine {

namespace {

using Property = float (ILayoutElement::*)() const;

// The highest priority with a non-negative answer wins, and equal priorities take the larger
// value: 50 and 80 at priority 0 beside 30 at priority 1 give 30.
float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue) {
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (const auto& entry : UIBehaviour::Registry().Node(rect.GetGameObject()).layoutElements) {
        if (!entry.Live())
            continue;
        const ILayoutElement* element = entry.component;
        const int priority = element->LayoutPriority();
        if (priority < maxPriority)
            continue;
        const float candidate = (element->*property)();
        // Skipped before maxPriority is raised, so a negative answer leaves the choice to lower
        // priorities.
        if (candidate < 0.0f)
            continue;
        if (priority > maxPriority) {
            value = candidate;
            maxPriority = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

} // namespace

namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0.0f);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    // Preferred never falls below min: min 40 with preferred 25 gives 40.
    return std::max(GetMinSize(rect, axis), GetLayoutProperty(rect,
                                                              axis == 0 ? &ILayoutElement::PreferredWidth
                                                                        : &ILayoutElement::PreferredHeight,
                                                              0.0f));
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight, 0.0f);
}

} // namespace LayoutUtility

} // namespace Engine
