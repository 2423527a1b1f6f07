/*
 * Turns the screen size into a canvas scale. Setters store their value and mark the layout dirty,
 * even if nothing changed; ComputeScale reads the settings and alters nothing.
 */
#include "platform/ui/drawing/CanvasScaler.h"

#include "platform/core/Mathf.h"
#include "platform/ui/drawing/UiRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

CanvasScaler::CanvasScaler() : UIBehaviour(Kind::CanvasScaler) {}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    m_Mode = mode;
    Registry().MarkLayoutDirty();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    m_ReferenceResolution = resolution;
    Registry().MarkLayoutDirty();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    m_ScreenMatch = mode;
    Registry().MarkLayoutDirty();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_Match = Mathf::Clamp01(match);
    Registry().MarkLayoutDirty();
}

void CanvasScaler::SetScaleFactor(float scale) {
    m_ScaleFactor = scale;
    Registry().MarkLayoutDirty();
}

float CanvasScaler::ComputeScale(Vector2 screenSize) const {
    if (m_Mode == ScaleMode::ConstantPixelSize)
        return m_ScaleFactor > 0.0f ? m_ScaleFactor : 1.0f;
    // Guards the divisions and logarithms below, which need positive sizes; the scale falls back
    // to 1.
    if (m_ReferenceResolution.x <= 0.0f || m_ReferenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f)
        return 1.0f;
    if (m_ScreenMatch == ScreenMatchMode::Expand)
        return std::min(screenSize.x / m_ReferenceResolution.x, screenSize.y / m_ReferenceResolution.y);
    // Blending logarithms lets opposite ratios cancel: a 2160 x 960 screen against 1080 x 1920
    // gives 1 and -1, so match 0.5 yields 2^0 = 1, where a plain average of 2 and 0.5 would yield
    // 1.25.
    const float logWidth = std::log2(screenSize.x / m_ReferenceResolution.x);
    const float logHeight = std::log2(screenSize.y / m_ReferenceResolution.y);
    return std::pow(2.0f, Mathf::Lerp(logWidth, logHeight, m_Match));
}

} // namespace Engine
