/*
 * Configure stores the row and widens its hit area once; Update then recomputes the row's height
 * from the canvas scale, so a changed scale is picked up.
 */
#include "ui/MinimumTouchHeight.h"

#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/Graphic.h"
#include "platform/ui/layout/LayoutElement.h"

#include <algorithm>

namespace Corvane::UI {

void MinimumTouchHeight::Configure(Engine::LayoutElement* row, Engine::Graphic* hitArea, float drawnHeight,
                                   float gap) {
    m_Row = row;
    m_HitArea = hitArea;
    m_DrawnHeight = drawnHeight;
    m_Gap = gap;
    if (m_HitArea)
        m_HitArea->SetRaycastPadding({0, -m_Gap * 0.5f, 0, -m_Gap * 0.5f});
}

void MinimumTouchHeight::Update() {
    if (!m_Row || !m_HitArea)
        return;
    const Engine::Canvas* canvas = m_HitArea->RootCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Written as a negation so that NaN is turned away along with zero and negative scales, before
    // the division.
    if (!(scale > 0.0f))
        return;
    // At scale 0.5, gap 8 and drawn height 60 this gives max(60, 96 - 8 + 1) = 89.
    const float height = std::max(m_DrawnHeight, TouchMinimum / scale - m_Gap + 1.0f);
    if (m_Row->PreferredHeight() != height)
        m_Row->SetPreferredHeight(height);
}

} // namespace Corvane::UI
