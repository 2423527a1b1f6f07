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

// The output rectangle of a quad that shows its whole texture pixel for pixel, upright and in one
// colour (text, above all): SDL's triangle rasteriser samples such a quad on the texels' edges
// and so doubles or drops whole columns, which reads as uneven letter spacing; a copy is exact.
// The corners run as VertexHelper's quads do: bottom-left, top-left, top-right, bottom-right.
std::optional<SDL_Rect> PixelExactRect(const std::vector<UIVertex>& vertices,
                                       const std::vector<std::uint32_t>& indices, const Texture2D& texture,
                                       int outputHeight) {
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
    if (!near(high.x - low.x, static_cast<float>(texture.Width())) ||
        !near(high.y - low.y, static_cast<float>(texture.Height())) || !(std::abs(low.x) < 1e6f) ||
        !(std::abs(high.y) < 1e6f))
        return std::nullopt;
    return SDL_Rect{static_cast<int>(std::lround(low.x)),
                    outputHeight - static_cast<int>(std::lround(high.y)), texture.Width(), texture.Height()};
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
        if (const auto rect = PixelExactRect(vertices, *command.indices, *command.texture, output.y)) {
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
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        splitter.Append(m_Vertices[indices[i]], m_Vertices[indices[i + 1]], m_Vertices[indices[i + 2]],
                        m_Triangles);
    SDL_Texture* texture = command.texture ? Upload(command.texture, false) : nullptr;
    if (command.texture && !texture)
        return;    // drawn without its texture it would be a plain box where a picture should be
    if (texture) { // the colour is the vertices' here, not what a copy of the texture last set
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(&m_Renderer, texture, m_Triangles.data(), static_cast<int>(m_Triangles.size()),
                       nullptr, 0);
}

SDL_Texture* SdlRenderer::Upload(const std::shared_ptr<Texture2D>& texture, bool upright) {
    CachedTexture& cached = m_Textures[texture->Id()];
    cached.lastFrame = m_Frame;
    const bool sameSource = cached.source.lock() == texture;
    // A version that could not be uploaded stays without a texture (and is reported once).
    if (sameSource && cached.version == texture->Version() && cached.upright == upright)
        return cached.texture.get();
    cached.source = texture;
    cached.version = texture->Version();
    cached.upright = upright;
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
        SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
    }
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
    return cached.texture.get();
}

void SdlRenderer::Copy(const DrawCommand& command, const SDL_Rect& rect) {
    SDL_Texture* texture = Upload(command.texture, true);
    if (!texture)
        return;
    const SDL_Color color = TintedColor((*command.vertices)[0].color, command.tint);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(&m_Renderer, texture, nullptr, &rect);
}

void SdlRenderer::DropUnused() {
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
    return frame;
}

} // namespace Engine
