/*
 * Turns the text and its look into a TextRequest in screen pixels, has the TextRasterizer service
 * measure and draw it, and shows the result on a single quad. Setters mark the vertices dirty;
 * OnPopulateMesh then measures, builds the quad and stores its request, and MainTexture rasterises
 * that stored request when it differs from the last one drawn. Rects and preferred sizes are in
 * local units, so PixelScale converts in both directions. Measures, the fitted size and the
 * texture are cached and compared by request, which spares the backend repeated work.
 */
#include "platform/ui/widgets/Text.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/AssignIfChanged.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Null without a current world or a registered backend: measuring then falls back to Estimate and
// no mesh is built.
TextRasterizer* Rasterizer() {
    World* world = World::Current();
    return world ? world->Service<TextRasterizer>() : nullptr;
}

// Column and Row rely on TextAnchor running in rows of three, left to right and from the top down:
// value 5 is column 2, row 1, the right end of the middle row.
int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}
int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

// Without a font backend: one em per line, half an em per code point.
Vector2 Estimate(const TextRequest& request) {
    if (request.text.empty())
        return {};
    int lines = 1;
    int column = 0;
    int widest = 0;
    for (const char c : request.text) {
        if (c == '\n') {
            ++lines;
            column = 0;
            continue;
        }
        // UTF-8 continuation bytes (binary 10xxxxxx) are skipped, so an accented letter of two
        // bytes counts once. Two letters over one, at 20 pixels and a line spacing of 1, come to
        // 20 by 40.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            widest = std::max(widest, ++column);
    }
    const auto em = static_cast<float>(request.pixelSize);
    return {static_cast<float>(widest) * em * 0.5f, static_cast<float>(lines) * em * request.lineSpacing};
}

} // namespace

Text::Text() {
    SetColor(Color::FromRgb(0x323232));
}

// Alignment passes false: it needs a new quad but no new layout, unlike the settings that can
// change the preferred size.
void Text::Changed(bool layout) {
    SetVerticesDirty();
    if (layout)
        SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (AssignIfChanged(m_Text, std::move(text)))
        Changed(true);
}

void Text::SetFontSize(int size) {
    if (AssignIfChanged(m_FontSize, size))
        Changed(true);
}

void Text::SetBold(bool bold) {
    if (AssignIfChanged(m_Bold, bold))
        Changed(true);
}

void Text::SetLineSpacing(float spacing) {
    if (AssignIfChanged(m_LineSpacing, spacing))
        Changed(true);
}

void Text::SetAlignment(TextAnchor alignment) {
    if (AssignIfChanged(m_Alignment, alignment))
        Changed(false);
}

void Text::SetHorizontalOverflow(WrapMode mode) {
    if (AssignIfChanged(m_Wrap, mode))
        Changed(true);
}

// Screen pixels per local unit. A zero, negative or non-finite scale, such as that of a collapsed
// object, yields 1 so that divisions by it stay valid.
float Text::PixelScale() const {
    const float scale = GetTransform().LossyScale().x;
    return scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

void Text::SetBestFitMinSize(int size) {
    if (AssignIfChanged(m_BestFitMinSize, std::max(0, size)))
        Changed(true);
}

// Converts the pixel size actually used back into font units. Size 15 at scale 1.5 is requested as
// 23 pixels, and 23 / 1.5 rounds to 15 again.
int Text::EffectiveFontSize() const {
    const float scale = PixelScale();
    return static_cast<int>(std::lround(static_cast<float>(CurrentRequest().pixelSize) / scale));
}

TextRequest Text::CurrentRequest() const {
    const float scale = PixelScale();
    // At least one pixel, however small the scale.
    const int wanted = std::max(1, static_cast<int>(std::lround(static_cast<float>(m_FontSize) * scale)));
    // Best fit applies only with a minimum above zero and below the font size; an empty text has
    // nothing to fit.
    if (m_BestFitMinSize <= 0 || m_BestFitMinSize >= m_FontSize || m_Text.empty())
        return RequestAt(wanted);
    const int minimum =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(m_BestFitMinSize) * scale)));
    return RequestAt(FittedPixelSize(wanted, minimum));
}

// The largest size that fits, found by halving the range; the measures go straight to the
// backend and the answer is kept until the text, its look or its rect change.
int Text::FittedPixelSize(int wanted, int minimum) const {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    const float scale = PixelScale();
    const Vector2 box = rect ? rect->GetRect().Size() * scale : Vector2{};
    // A rect without area gives nothing to fit into, so the full size stands.
    if (box.x <= 0.0f || box.y <= 0.0f)
        return wanted;
    const TextRequest wantedRequest = RequestAt(wanted);
    // The request at the wanted size stands for the text, its style and its wrap width; the box
    // and the minimum are not part of it and are compared separately.
    if (m_Fit.valid && m_Fit.wanted == wantedRequest && m_Fit.box == box && m_Fit.minimum == minimum)
        return m_Fit.pixelSize;
    TextRasterizer* rasterizer = Rasterizer();
    const auto fits = [&](int size) {
        const TextRequest request = RequestAt(size);
        const Vector2 measured = rasterizer ? rasterizer->Measure(request) : Estimate(request);
        // Half a pixel of slack absorbs rounding between the box and the measured size.
        return measured.x <= box.x + 0.5f && measured.y <= box.y + 0.5f;
    };
    int low = minimum;
    int high = wanted;
    if (fits(high)) {
        low = high;
    } else {
        // Rounding the middle up makes each step shrink the range; rounded down, 10 and 11 would
        // give 10 forever once 10 fits. From 10 to 20 with 14 the largest fit, it tries 15, 12, 13
        // and 14. The minimum is returned even when it does not fit either.
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (fits(middle))
                low = middle;
            else
                high = middle - 1;
        }
    }
    m_Fit = {wantedRequest, box, minimum, low, true};
    return low;
}

TextRequest Text::RequestAt(int pixelSize) const {
    const float scale = PixelScale();
    TextRequest request;
    request.text = m_Text;
    request.pixelSize = pixelSize;
    if (m_Wrap == WrapMode::Wrap) {
        const RectTransform* rect = GetGameObject().GetRectTransform();
        const float width = rect ? rect->GetRect().width : 0.0f;
        request.wrapWidth = std::max(0, static_cast<int>(std::lround(width * scale)));
    }
    const int column = Column(m_Alignment);
    request.alignment = column == 0   ? TextAlignment::Left
                        : column == 1 ? TextAlignment::Center
                                      : TextAlignment::Right;
    request.bold = m_Bold;
    request.lineSpacing = m_LineSpacing;
    return request;
}

// Each cache holds just its latest request. Width is measured unwrapped and height wrapped, so
// they use separate caches and do not push each other out. The request is moved into the cache
// only after the backend has read it.
Vector2 Text::MeasuredPixels(TextRequest request, MeasureCache& cache) const {
    if (!cache.valid || !(request == cache.request)) {
        TextRasterizer* rasterizer = Rasterizer();
        cache.pixels = request.text.empty() ? Vector2{}
                       : rasterizer         ? rasterizer->Measure(request)
                                            : Estimate(request);
        cache.request = std::move(request);
        cache.valid = true;
    }
    return cache.pixels;
}

float Text::PreferredWidth() const {
    TextRequest request = CurrentRequest();
    // Taking the wrap away gives the width the lines would like to have, not the one the present
    // rect forces on them.
    request.wrapWidth = 0;
    return MeasuredPixels(std::move(request), m_UnwrappedMeasure).x / PixelScale();
}

// The height belongs to the rect's present width when wrapping, so that width has to be settled
// first.
float Text::PreferredHeight() const {
    return MeasuredPixels(CurrentRequest(), m_WrappedMeasure).y / PixelScale();
}

std::shared_ptr<Texture2D> Text::MainTexture() const {
    // Draws the request the quad was built from, not the current settings, so texture and quad
    // match in size. A failed drawing is remembered like a good one and not tried again until the
    // request changes.
    if (m_HasMesh && (!m_HasRasterized || !(m_MeshRequest == m_RasterizedRequest))) {
        if (TextRasterizer* rasterizer = Rasterizer()) {
            m_Texture = rasterizer->Rasterize(m_MeshRequest);
            // A text the backend cannot draw shows nothing rather than its quad in plain white.
            if (!m_Texture)
                m_Texture =
                    std::make_shared<Texture2D>(1, 1, std::vector<Color32>{Color32{255, 255, 255, 0}});
            m_RasterizedRequest = m_MeshRequest;
            m_HasRasterized = true;
        }
    }
    return m_Texture ? m_Texture : Texture2D::White();
}

void Text::OnPopulateMesh(VertexHelper& vertexHelper) {
    vertexHelper.Clear();
    // Cleared before the early returns, so that MainTexture does not rasterise for a mesh that was
    // not built.
    m_HasMesh = false;
    if (m_Text.empty() || !Rasterizer())
        return;
    // The backend's measure is the size its rasterisation will have, so the quad needs no glyphs.
    m_MeshRequest = CurrentRequest();
    const Vector2 pixels = MeasuredPixels(m_MeshRequest, m_WrappedMeasure);
    if (pixels.x <= 0.0f || pixels.y <= 0.0f)
        return;
    m_HasMesh = true;

    const float scale = PixelScale();
    const float width = pixels.x / scale;
    const float height = pixels.y / scale;
    const Rect rect = GetRectTransform().GetRect();
    // Places the block inside the rect, y growing upwards. A centred text 60 wide in a rect of 100
    // starts 20 in from the left; one 140 wide starts 20 before it and sticks out equally on both
    // sides.
    const int column = Column(m_Alignment);
    const int row = Row(m_Alignment);
    float x = column == 0   ? rect.x
              : column == 1 ? rect.x + (rect.width - width) * 0.5f
                            : rect.x + rect.width - width;
    float y = row == 0   ? rect.y + rect.height - height
              : row == 1 ? rect.y + (rect.height - height) * 0.5f
                         : rect.y;
    // Whole screen pixels keep the glyphs sharp.
    const Vector3 pivot = GetTransform().Position();
    // Rounds the corner's screen position and converts back. With the pivot at 100.25, x = 10 and
    // scale 1.5, the corner at 115.25 moves to 115 and x becomes about 9.83.
    x = (std::round(pivot.x + x * scale) - pivot.x) / scale;
    y = (std::round(pivot.y + y * scale) - pivot.y) / scale;

    // The colour travels in the vertices and not in the request, so a new colour needs no new
    // rasterisation.
    const Color32 color = GetColor().ToColor32();
    // Corners run from the lower left by way of the upper left, with texture v = 0 at the bottom;
    // the two triangles share the diagonal from vertex 0 to vertex 2.
    vertexHelper.AddVert({x, y, 0.0f}, color, {0.0f, 0.0f});
    vertexHelper.AddVert({x, y + height, 0.0f}, color, {0.0f, 1.0f});
    vertexHelper.AddVert({x + width, y + height, 0.0f}, color, {1.0f, 1.0f});
    vertexHelper.AddVert({x + width, y, 0.0f}, color, {1.0f, 0.0f});
    vertexHelper.AddTriangle(0, 1, 2);
    vertexHelper.AddTriangle(2, 3, 0);
}

} // namespace Engine
