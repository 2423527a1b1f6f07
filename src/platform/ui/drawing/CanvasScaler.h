#pragma once

#include "platform/core/Vector2.h"
#include "platform/ui/drawing/UIBehaviour.h"

namespace Engine {

// Scales a root canvas (on the same object) to the screen. With ScaleWithScreenSize the scale is
// 2^lerp(log2(W / refW), log2(H / refH), match) for a W x H screen (Engine::Screen), reference
// resolution 1080 x 1920 by default, match 0 = fit the width, 1 = fit the height; with the Expand
// screen match the scale is min(W / refW, H / refH), so the canvas holds the whole reference in
// both directions. With ConstantPixelSize the scale is ScaleFactor(). The UI system applies it in
// each layout phase.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    CanvasScaler();

    ScaleMode UiScaleMode() const { return m_Mode; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode ScreenMatch() const { return m_ScreenMatch; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match);
    // The fixed scale of ConstantPixelSize.
    float ScaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float scale);

    // The scale for a screen of this size, in screen pixels per canvas unit.
    float ComputeScale(Vector2 screenSize) const;

private:
    ScaleMode m_Mode = ScaleMode::ScaleWithScreenSize;
    Vector2 m_ReferenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode m_ScreenMatch = ScreenMatchMode::MatchWidthOrHeight;
    float m_Match = 0.0f;
    float m_ScaleFactor = 1.0f;
};

} // namespace Engine
