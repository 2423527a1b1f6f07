#include "platform/sdl/SdlRenderer.h"

#include "platform/core/Log.h"
#include "platform/sdl/SdlSoftEdge.h"
#include "platform/sdl/SdlTriangleSplitter.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

std::uint8_t Tinted(std::uint8_t channel, float tint) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(channel) * tint, 0.0f, 255.0f) + 0.5f);
}

SDL_Color TintedColor(Color32 color, const Color& tint) {
    return {Tinted(color.r, tint.r), Tinted(color.g, tint.g), Tinted(color.b, tint.b),
            Tinted(color.a, tint.a)};
}

// A clip edge in whole output pixels, held within the output (SDL clips to it anyway) so that
// an edge far outside it, or not a number at all, still converts to an int.
int OutputEdge(float edge, int limit) {
    if (!(edge > 0.0f))
        return 0;
    return edge < static_cast<float>(limit) ? static_cast<int>(edge) : limit;
}

// The clip rectangle in output pixels, grown to whole pixels so that edges on a fraction stay drawn.
SDL_Rect ToOutputRect(const Rect& clip, SDL_Point output) {
    const int left = OutputEdge(std::floor(clip.x), output.x);
    const int right = OutputEdge(std::ceil(clip.x + clip.width), output.x);
    const int top = output.y - OutputEdge(std::ceil(clip.y + clip.height), output.y);
    const int bottom = output.y - OutputEdge(std::floor(clip.y), output.y);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// The output rectangle of a quad that shows its whole texture upright and in one colour. Pixel for
// pixel (text, above all) it is drawn as a straight copy, exact where SDL's triangle rasteriser
// samples on the texels' edges and so doubles or drops whole columns, which reads as uneven letter
// spacing; scaled (pictures, panels, the full-screen background) it is one of the rectangles
// (SdlAxisQuad), which cover the pixels the triangles would.
// The corners run as VertexHelper's quads do: bottom-left, top-left, top-right, bottom-right.
std::optional<SDL_Rect> UprightQuadRect(const std::vector<UIVertex>& vertices,
                                        const std::vector<std::uint32_t>& indices, int outputHeight) {
    static const std::vector<std::uint32_t> quadIndices{0, 1, 2, 2, 3, 0};
    constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (vertices.size() != 4 || indices != quadIndices)
        return std::nullopt;
    const Vector3 low = vertices[0].position;
    const Vector3 high = vertices[2].position;
    const auto near = [](float a, float b) {
        return std::abs(a - b) < 0.01f;
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const UIVertex& vertex = vertices[i];
        const Vector2 corner = corners[i];
        if (!(vertex.uv0 == corner) || !(vertex.color == vertices[0].color) ||
            !near(vertex.position.x, corner.x == 0 ? low.x : high.x) ||
            !near(vertex.position.y, corner.y == 0 ? low.y : high.y))
            return std::nullopt;
    }
    const auto within = [](float coordinate) {
        return std::abs(coordinate) < 1e5f;
    };
    if (!within(low.x) || !within(low.y) || !within(high.x) || !within(high.y) || !(high.x > low.x) ||
        !(high.y > low.y))
        return std::nullopt;
    const int left = static_cast<int>(std::lround(low.x));
    const int top = outputHeight - static_cast<int>(std::lround(high.y));
    return SDL_Rect{left, top, static_cast<int>(std::lround(high.x)) - left,
                    outputHeight - static_cast<int>(std::lround(low.y)) - top};
}

// A texel in a corner's colour, as SDL modulates a texture by it.
SDL_Color Modulated(Color32 texel, const SDL_Color& color) {
    const auto times = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a * b / 255);
    };
    return {times(texel.r, color.r), times(texel.g, color.g), times(texel.b, color.b),
            times(texel.a, color.a)};
}

bool HasSoftEdges(const DrawCommand& command) {
    return command.clip && (command.clipFadeTop > 0.0f || command.clipFadeBottom > 0.0f);
}

bool SameClip(const DrawCommand& a, const DrawCommand& b) {
    return a.clip == b.clip && a.clipFadeTop == b.clipFadeTop && a.clipFadeBottom == b.clipFadeBottom;
}

// A fade length in whole output rows; the soft edge holds it within the clip.
int FadeRows(float pixels) {
    return pixels > 0.0f ? static_cast<int>(std::lround(std::min(pixels, 65536.0f))) : 0;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, Quads quads, PixelsAfterUpload afterUpload)
    : m_Renderer(renderer), m_Quads(quads), m_SoftEdge(SdlSoftEdge::For(renderer)) {
    SDL_RendererInfo info;
    m_Software = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    m_ReleaseUploaded = afterUpload == PixelsAfterUpload::Release || !m_Software;
}

void SdlRenderer::Draw(std::span<const DrawCommand> commands, Color clearColor) {
    ++m_Frame;
    SDL_Point output{0, 0};
    SDL_GetRendererOutputSize(&m_Renderer, &output.x, &output.y);
    SDL_RenderSetClipRect(&m_Renderer, nullptr);
    const Color32 clear = clearColor.ToColor32();
    SDL_SetRenderDrawColor(&m_Renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(&m_Renderer);
    for (std::size_t i = 0; i < commands.size();) {
        if (HasSoftEdges(commands[i])) {
            i = DrawSoftEdged(commands, i, output);
        } else {
            DrawOne(commands[i], output);
            ++i;
        }
    }
    SDL_RenderSetClipRect(&m_Renderer, nullptr);
    DropUnused();
}

std::size_t SdlRenderer::DrawSoftEdged(std::span<const DrawCommand> commands, std::size_t first,
                                       SDL_Point output) {
    const DrawCommand& lead = commands[first];
    std::size_t end = first + 1;
    while (end < commands.size() && SameClip(commands[end], lead))
        ++end;
    m_SoftEdge.Begin(m_Renderer, ToOutputRect(*lead.clip, output), FadeRows(lead.clipFadeTop),
                     FadeRows(lead.clipFadeBottom));
    for (std::size_t i = first; i < end; ++i)
        DrawOne(commands[i], output);
    m_SoftEdge.End(m_Renderer);
    return end;
}

void SdlRenderer::DrawOne(const DrawCommand& command, SDL_Point output) {
    if (!command.vertices || !command.indices || command.indices->empty())
        return;
    if (command.clip) {
        const SDL_Rect clip = ToOutputRect(*command.clip, output);
        if (clip.w == 0 || clip.h == 0)
            return;
        SDL_RenderSetClipRect(&m_Renderer, &clip);
    } else {
        SDL_RenderSetClipRect(&m_Renderer, nullptr);
    }
    const auto& vertices = *command.vertices;
    if (command.texture)
        if (const auto rect = UprightQuadRect(vertices, *command.indices, output.y);
            rect && rect->w == command.texture->Width() && rect->h == command.texture->Height()) {
            Copy(command, *rect);
            return;
        }
    m_Vertices.clear();
    for (const UIVertex& vertex : vertices)
        m_Vertices.push_back({{vertex.position.x, static_cast<float>(output.y) - vertex.position.y},
                              TintedColor(vertex.color, command.tint),
                              {vertex.uv0.x, vertex.uv0.y}});
    const auto& indices = *command.indices;
    if (std::any_of(indices.begin(), indices.end(),
                    [&](std::uint32_t index) { return index >= vertices.size(); }))
        return; // a broken mesh is skipped rather than read out of bounds
    m_Triangles.clear();
    const SdlTriangleSplitter splitter(output.x, output.y);
    for (std::size_t i = 0; i + 2 < indices.size();) {
        if (const auto quad = QuadAt(command, i); quad && DrawRectangle(command, *quad)) {
            i += 6;
            continue;
        }
        splitter.Append(m_Vertices[indices[i]], m_Vertices[indices[i + 1]], m_Vertices[indices[i + 2]],
                        m_Triangles);
        i += 3;
    }
    DrawTriangles(command);
}

std::optional<SdlAxisQuad> SdlRenderer::QuadAt(const DrawCommand& command, std::size_t first) const {
    const auto& indices = *command.indices;
    if (m_Quads != Quads::AsRectangles || !command.texture || first + 6 > indices.size())
        return std::nullopt;
    // VertexHelper's quads: corners 0 to 3 around, as the triangles 0 1 2 and 2 3 0.
    const std::uint32_t base = indices[first];
    constexpr std::uint32_t steps[6] = {0, 1, 2, 2, 3, 0};
    for (std::size_t k = 0; k < 6; ++k)
        if (indices[first + k] != base + steps[k])
            return std::nullopt;
    return SdlAxisQuad::Find(std::span<const SDL_Vertex, 4>(m_Vertices.data() + base, 4));
}

bool SdlRenderer::DrawRectangle(const DrawCommand& command, const SdlAxisQuad& quad) {
    const Texture2D& source = *command.texture;
    if (source.Width() == 1 && source.Height() == 1) {
        // One texel (the white texture, above all): every coordinate samples it.
        const std::vector<Color32>& pixels = source.Pixels();
        if (pixels.empty())
            return true; // not drawn, as the triangles would not be
        DrawTriangles(command);
        Fill(Modulated(pixels[0], quad.color), quad.target);
        return true;
    }
    const auto from = quad.SourceIn({source.Width(), source.Height()});
    if (!from)
        return false;
    DrawTriangles(command);
    CopyRect(command.texture, from->upright, from->rect, quad.target, quad.color);
    return true;
}

void SdlRenderer::CopyRect(const std::shared_ptr<Texture2D>& texture, bool upright, const SDL_Rect& source,
                           const SDL_Rect& target, const SDL_Color& color) {
    const bool plain = source.w == target.w && source.h == target.h && color.r == 255 && color.g == 255 &&
                       color.b == 255 && color.a == 255;
    if (m_Software && !plain) {
        SDL_Rect visible{0, 0, 0, 0};
        SDL_GetRendererOutputSize(&m_Renderer, &visible.w, &visible.h);
        if (SDL_RenderIsClipEnabled(&m_Renderer))
            SDL_RenderGetClipRect(&m_Renderer, &visible);
        m_Baker.Copy(m_Renderer, *texture, upright, source, target, color, visible);
        return;
    }
    const CachedTexture* uploaded = Upload(texture, upright);
    if (!uploaded)
        return;
    SDL_Texture* drawn = uploaded->texture.get();
    SDL_SetTextureBlendMode(drawn, BlendFor(uploaded->opaque && color.a == 255));
    SDL_SetTextureColorMod(drawn, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(drawn, color.a);
    SDL_RenderCopy(&m_Renderer, drawn, &source, &target);
}

// Blending an opaque pixel leaves it as it is, and a GL renderer writes it for much less without
// blending (Mesa's llvmpipe above all, where every frame's pixels are the CPU's work). SDL's
// software renderer keeps blending: its arithmetic at full alpha differs from a straight write by
// a level, and its frames are the reference the tests hold.
SDL_BlendMode SdlRenderer::BlendFor(bool opaque) const {
    return opaque && !m_Software ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void SdlRenderer::Fill(const SDL_Color& color, const SDL_Rect& rect) {
    SDL_SetRenderDrawBlendMode(&m_Renderer, BlendFor(color.a == 255));
    SDL_SetRenderDrawColor(&m_Renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(&m_Renderer, &rect);
    // Untextured triangles take the renderer's blend mode: they stay as SDL draws them by default.
    SDL_SetRenderDrawBlendMode(&m_Renderer, SDL_BLENDMODE_NONE);
}

void SdlRenderer::DrawTriangles(const DrawCommand& command) {
    if (m_Triangles.empty())
        return;
    if (DrawsAsUntextured(command)) {
        // The vertices' colours are what the white texel shows: SDL's software triangles take a
        // third of the time without a texture to sample, and cover the same pixels.
        SDL_SetRenderDrawBlendMode(&m_Renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(&m_Renderer, nullptr, m_Triangles.data(), static_cast<int>(m_Triangles.size()),
                           nullptr, 0);
        SDL_SetRenderDrawBlendMode(&m_Renderer, SDL_BLENDMODE_NONE);
        m_Triangles.clear();
        return;
    }
    const CachedTexture* uploaded = command.texture ? Upload(command.texture, false) : nullptr;
    SDL_Texture* texture = uploaded ? uploaded->texture.get() : nullptr;
    // Drawn without its texture it would be a plain box where a picture should be.
    if (!command.texture || texture) {
        if (texture) { // the colour is the vertices' here, not what a copy of the texture last set
            const bool opaque = uploaded->opaque &&
                                std::all_of(m_Triangles.begin(), m_Triangles.end(),
                                            [](const SDL_Vertex& vertex) { return vertex.color.a == 255; });
            SDL_SetTextureBlendMode(texture, BlendFor(opaque));
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        SDL_RenderGeometry(&m_Renderer, texture, m_Triangles.data(), static_cast<int>(m_Triangles.size()),
                           nullptr, 0);
    }
    m_Triangles.clear();
}

bool SdlRenderer::DrawsAsUntextured(const DrawCommand& command) const {
    if (!m_Software || m_Quads != Quads::AsRectangles || !command.texture || command.texture->Width() != 1 ||
        command.texture->Height() != 1 || command.texture->Pixels().size() != 1)
        return false;
    const Color32 texel = command.texture->Pixels()[0];
    return texel.r == 255 && texel.g == 255 && texel.b == 255 && texel.a == 255;
}

const SdlRenderer::CachedTexture* SdlRenderer::Upload(const std::shared_ptr<Texture2D>& texture,
                                                      bool upright) {
    // Each orientation has its own copy: a picture drawn both ways is not uploaded twice a frame.
    CachedTexture& cached = m_Textures[{texture->Id(), upright}];
    cached.lastFrame = m_Frame;
    const bool sameSource = cached.source.lock() == texture;
    // A version that could not be uploaded stays without a texture (and is reported once).
    if (sameSource && cached.version == texture->Version())
        return cached.texture ? &cached : nullptr;
    cached.source = texture;
    cached.version = texture->Version();
    // A picture that failed to decode has no pixels: it is not drawn at all.
    const std::vector<Color32>& pixels = texture->Pixels();
    if (pixels.empty()) {
        cached.texture.reset();
        return nullptr;
    }
    if (!cached.texture || !sameSource) {
        cached.texture.reset(SDL_CreateTexture(&m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               texture->Width(), texture->Height()));
        if (!cached.texture) {
            Log::ErrorFormat("Could not create a {} x {} texture: {}", texture->Width(), texture->Height(),
                             SDL_GetError());
            return nullptr;
        }
    }
    cached.opaque =
        std::all_of(pixels.begin(), pixels.end(), [](const Color32& pixel) { return pixel.a == 255; });
    const int width = texture->Width();
    const int pitch = width * static_cast<int>(sizeof(Color32));
    if (upright) {
        // SDL's rows run top to bottom: each row goes to its mirror.
        const int height = texture->Height();
        for (int row = 0; row < height; ++row) {
            const SDL_Rect line{0, height - 1 - row, width, 1};
            SDL_UpdateTexture(cached.texture.get(), &line,
                              &pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)],
                              pitch);
        }
    } else {
        // Rows go up as they are (bottom row first), so texture coordinate v = 0 samples the bottom.
        SDL_UpdateTexture(cached.texture.get(), nullptr, pixels.data(), pitch);
    }
    ++m_Uploads;
    if (m_ReleaseUploaded)
        texture->ReleasePixels();
    return &cached;
}

void SdlRenderer::Copy(const DrawCommand& command, const SDL_Rect& rect) {
    CopyRect(command.texture, true, {0, 0, command.texture->Width(), command.texture->Height()}, rect,
             TintedColor((*command.vertices)[0].color, command.tint));
}

void SdlRenderer::DropUnused() {
    m_Baker.DropUnused();
    std::erase_if(m_Textures, [this](const auto& entry) { return entry.second.lastFrame != m_Frame; });
}

SdlSurfacePtr SdlRenderer::ReadFrame() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&m_Renderer, &width, &height);
    SdlSurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!frame)
        return nullptr;
    if (SDL_RenderReadPixels(&m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) !=
        0) {
        Log::Error(std::string("Could not read the frame back: ") + SDL_GetError());
        return nullptr;
    }
    // The screen is opaque whatever was blended onto it; SDL's software blending leaves alpha
    // short of full in the output, which would make a screenshot see-through.
    auto* bytes = static_cast<std::uint8_t*>(frame->pixels);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            bytes[row * frame->pitch + column * 4 + 3] = 255;
    return frame;
}

FramePixels SdlRenderer::ToPixels(const SDL_Surface& frame) {
    FramePixels pixels{frame.w, frame.h, {}};
    pixels.rgba.resize(static_cast<std::size_t>(frame.w) * static_cast<std::size_t>(frame.h) * 4);
    const auto* rows = static_cast<const std::uint8_t*>(frame.pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(frame.w) * 4;
    for (int row = 0; row < frame.h; ++row)
        std::copy_n(rows + static_cast<std::ptrdiff_t>(row) * frame.pitch, rowBytes,
                    pixels.rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
    return pixels;
}

} // namespace Engine
