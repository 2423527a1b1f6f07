#pragma once

#include "platform/ui/drawing/Graphic.h"
#include "platform/ui/drawing/ILayoutElement.h"
#include "platform/ui/drawing/TextRasterizer.h"
#include "platform/ui/layout/TextAnchor.h"

#include <memory>
#include <string>

namespace Engine {

// A text label. The font backend (World::Current()->Service<TextRasterizer>()) shapes and
// rasterises it at screen-pixel size: font size and wrap width (the rect width, when wrapping)
// times the canvas scale, so it stays crisp at every window size. The mesh is one quad of the
// measured size of the text, placed in the rect per Alignment (upper/middle/lower x
// left/center/right; it may overflow the rect), on whole screen pixels, tinted by the colour.
// Measuring shapes the text but draws no glyph: the texture is rasterised only when it is first
// asked for (MainTexture, when the draw list is collected), so a run that never draws (a headless
// script without screenshots) never rasterises. The texture is kept, and rasterised again only
// when the request changes: text, font size, bold, line spacing, horizontal alignment, wrap width
// or canvas scale; a colour change or a move only rebuilds the quad. With no rasterizer service
// it builds no mesh, and its text is still readable (tests, scripts).
// As a layout element it prefers the measured size of its text: the unwrapped width, and the
// height wrapped to the current rect width (PreferredHeight), in canvas units.
class Text : public Graphic, public ILayoutElement {
public:
    enum class WrapMode { Wrap, Overflow };

    Text();

    const std::string& GetText() const { return m_Text; }
    // UTF-8. Marks vertices and layout dirty when the text changes.
    void SetText(std::string text);
    // Canvas units.
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    bool Bold() const { return m_Bold; }
    void SetBold(bool bold);
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment);
    // Wrap (default): lines wrap at the rect width. Overflow: only explicit line breaks.
    WrapMode HorizontalOverflow() const { return m_Wrap; }
    void SetHorizontalOverflow(WrapMode mode);
    // Best fit, on with a minimum above 0: the text is set at the largest size from the minimum
    // up to FontSize() that fits its rect (its width on one line, its height once wrapped), for a
    // label in a box of fixed size. Off (0) by default.
    int BestFitMinSize() const { return m_BestFitMinSize; }
    void SetBestFitMinSize(int size);
    // The size the text is set at: FontSize(), or less under best fit.
    int EffectiveFontSize() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    // The texture of the last rasterisation (none before it, or without a rasterizer).
    const std::shared_ptr<Texture2D>& RasterizedTexture() const { return m_Texture; }
    // The texture for the current mesh, rasterised now if the mesh's request has none yet.
    std::shared_ptr<Texture2D> MainTexture() const override;

    // The request the text would make now (pixel size and wrap width at the current scale).
    TextRequest CurrentRequest() const;

protected:
    void OnPopulateMesh(VertexHelper& vertexHelper) override;

private:
    void Changed(bool layout);
    float PixelScale() const;
    TextRequest RequestAt(int pixelSize) const;
    int FittedPixelSize(int wanted, int minimum) const;
    // Measures made once per request (layouts ask often; PreferredWidth / PreferredHeight are const).
    struct MeasureCache {
        TextRequest request;
        Vector2 pixels;
        bool valid = false;
    };
    // The request's size in screen pixels, through the cache.
    Vector2 MeasuredPixels(TextRequest request, MeasureCache& cache) const;

    std::string m_Text;
    int m_FontSize = 14;
    bool m_Bold = false;
    float m_LineSpacing = 1.0f;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    WrapMode m_Wrap = WrapMode::Wrap;
    int m_BestFitMinSize = 0;
    // The last fit: for this request at the wanted size in a rect of this size, the size found.
    struct FitCache {
        TextRequest wanted;
        Vector2 box;
        int minimum = 0;
        int pixelSize = 0;
        bool valid = false;
    };
    mutable FitCache m_Fit;

    // The request the current mesh was built for: what MainTexture rasterises.
    TextRequest m_MeshRequest;
    bool m_HasMesh = false;
    // The texture cache, filled on the first draw (hence mutable: drawing is const).
    mutable std::shared_ptr<Texture2D> m_Texture;
    mutable TextRequest m_RasterizedRequest;
    mutable bool m_HasRasterized = false;
    // The unwrapped measure (PreferredWidth) and the one wrapped to the rect (PreferredHeight, mesh).
    mutable MeasureCache m_UnwrappedMeasure;
    mutable MeasureCache m_WrappedMeasure;
};

} // namespace Engine
