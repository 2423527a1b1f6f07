/*
 * Works in one of two modes, set by ForRow or ForGraphic: Update either raises a row's layout
 * height or extends a graphic's hit area. Both modes turn the touch minimum from screen pixels
 * into canvas units by dividing by the root canvas's scale.
 */
#include "ui/TouchTarget.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/Graphic.h"
#include "platform/ui/layout/LayoutElement.h"

#include <algorithm>

namespace Corvane::UI {

void TouchTarget::ForRow(Engine::LayoutElement* row, Engine::Graphic* hitArea, float drawnHeight, float gap) {
    m_Row = row;
    m_HitArea = hitArea;
    m_DrawnHeight = drawnHeight;
    m_Gap = gap;
    if (hitArea)
        hitArea->SetRaycastPadding({0, -gap * 0.5f, 0, -gap * 0.5f});
}

// Clearing the row matters: Update prefers a row when there is one, so an old row would keep the
// graphic from being handled.
void TouchTarget::ForGraphic(Engine::Graphic* hitArea) {
    m_Row = nullptr;
    m_HitArea = hitArea;
}

// The canvas is looked up from this object rather than from the hit area, because a row may have
// none. With no canvas, one unit counts as one pixel.
float TouchTarget::Scale() const {
    const Engine::Canvas* canvas = GetGameObject().GetComponentInParent<Engine::Canvas>();
    const Engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    return root ? root->ScaleFactor() : 1.0f;
}

void TouchTarget::Update() {
    const float scale = Scale();
    if (!(scale > 0.0f))
        return;
    if (m_Row)
        GrowRow(scale);
    else if (m_HitArea)
        GrowHitArea(scale);
}

void TouchTarget::GrowRow(float scale) {
    // A hair over the minimum, so that rounding to whole pixels never leaves it short.
    const float height = std::max(m_DrawnHeight, TouchMinimum / scale - m_Gap + 1.0f);
    if (m_Row->PreferredHeight() != height)
        m_Row->SetPreferredHeight(height);
}

// Negative padding reaches outwards, half the shortfall on each side. At scale 2 the minimum is 25
// units, so a 15 by 40 graphic gets -5 left and right and nothing above or below.
void TouchTarget::GrowHitArea(float scale) {
    const Engine::Vector2 size = m_HitArea->GetRectTransform().GetRect().Size();
    const float minimum = TouchMinimum / scale + 1.0f;
    const float x = -std::max(0.0f, (minimum - size.x) * 0.5f);
    const float y = -std::max(0.0f, (minimum - size.y) * 0.5f);
    const Engine::Vector4 padding{x, y, x, y};
    if (!(m_HitArea->RaycastPadding() == padding))
        m_HitArea->SetRaycastPadding(padding);
}

} // namespace Corvane::UI
