#include "platform/sdl/SdlSoftEdge.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {

namespace {

constexpr auto Format = SDL_PIXELFORMAT_RGBA32;

// A channel of what lay behind mixed toward the drawn one by `share`, rounded to the nearest.
std::uint8_t Mix(std::uint8_t behind, std::uint8_t drawn, float share) {
    const auto from = static_cast<float>(behind);
    return static_cast<std::uint8_t>(from + (static_cast<float>(drawn) - from) * share + 0.5f);
}

} // namespace

// Measured at the row's centre, so a band of 4 rows keeps 0.125, 0.375, 0.625 and 0.875. A band
// without rows keeps everything, which also avoids a division by zero.
float SdlSoftEdge::Share(int rowFromEdge, int bandRows) {
    if (bandRows <= 0)
        return 1.0f;
    return std::clamp((static_cast<float>(rowFromEdge) + 0.5f) / static_cast<float>(bandRows), 0.0f, 1.0f);
}

SdlSoftEdge::Method SdlSoftEdge::For(SDL_Renderer& renderer) {
    return CanDrawThroughTargets(renderer) && !RasterisesInProcess(GlRendererName(renderer))
               ? Method::RenderTarget
               : Method::ReadBack;
}

bool SdlSoftEdge::CanDrawThroughTargets(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0 &&
           (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

bool SdlSoftEdge::RasterisesInProcess(std::string_view glRenderer) {
    return glRenderer.find("llvmpipe") != std::string_view::npos ||
           glRenderer.find("softpipe") != std::string_view::npos;
}

std::string SdlSoftEdge::GlRendererName([[maybe_unused]] SDL_Renderer& renderer) {
#if defined(__EMSCRIPTEN__)
    // WebGL draws in the browser's GPU process, whatever rasteriser a browser names: a read-back
    // waits for it there.
    return {};
#else
    constexpr unsigned GlRenderer = 0x1F01; // GL_RENDERER
    using GetString = const unsigned char* (*)(unsigned);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0 ||
        !SDL_GL_GetCurrentContext())
        return {};
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
#endif
}

void SdlSoftEdge::Begin(SDL_Renderer& renderer, const SDL_Rect& clip, int topRows, int bottomRows) {
    SDL_Point output{0, 0};
    SDL_GetRendererOutputSize(&renderer, &output.x, &output.y);
    SDL_Rect visible{};
    const SDL_Rect screen{0, 0, output.x, output.y};
    const bool shows = SDL_IntersectRect(&clip, &screen, &visible);
    // Bands meet at most in the middle of the clip.
    const int half = clip.h / 2;
    const int top = std::clamp(topRows, 0, half);
    const int bottom = std::clamp(bottomRows, 0, clip.h - half);
    if (m_Method == Method::RenderTarget) {
        m_Clip = clip;
        m_Visible = visible;
        m_TopRows = top;
        m_BottomRows = bottom;
        m_Targeting = shows && BeginTarget(renderer, output);
        return;
    }
    if (!shows)
        visible = {};
    const SDL_Rect wanted[2] = {{clip.x, clip.y, clip.w, top},
                                {clip.x, clip.y + clip.h - bottom, clip.w, bottom}};
    const int edgeRows[2] = {clip.y, clip.y + clip.h - 1};
    const int rows[2] = {top, bottom};
    for (int i = 0; i < 2; ++i) {
        Band& band = m_Bands[i];
        band.edgeRow = edgeRows[i];
        band.rows = rows[i];
        if (!SDL_IntersectRect(&wanted[i], &visible, &band.rect) || !Read(renderer, band.rect, band.behind))
            band.rect = {};
    }
}

void SdlSoftEdge::End(SDL_Renderer& renderer) {
    if (m_Method == Method::RenderTarget) {
        if (m_Targeting)
            EndTarget(renderer);
        m_Targeting = false;
        return;
    }
    for (Band& band : m_Bands) {
        if (band.rect.w <= 0 || band.rect.h <= 0 || !Read(renderer, band.rect, band.drawn))
            continue;
        Blend(band);
        Write(renderer, band);
        band.rect = {};
    }
}

bool SdlSoftEdge::Read(SDL_Renderer& renderer, const SDL_Rect& rect, std::vector<std::uint32_t>& pixels) {
    pixels.resize(static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h));
    // The pitch is exactly one row of 4-byte pixels, so Blend can find a row at row * width.
    if (SDL_RenderReadPixels(&renderer, &rect, Format, pixels.data(), rect.w * 4) != 0) {
        Log::Error(std::string("Could not read a soft edge back: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlSoftEdge::Blend(Band& band) {
    // Channel by channel along a row, which the compiler spreads across vector lanes.
    const std::size_t rowBytes = static_cast<std::size_t>(band.rect.w) * sizeof(std::uint32_t);
    const auto* behind = reinterpret_cast<const std::uint8_t*>(band.behind.data());
    auto* drawn = reinterpret_cast<std::uint8_t*>(band.drawn.data());
    // A band cut by the output keeps its rows' distances from the edge.
    for (int row = 0; row < band.rect.h; ++row) {
        const float share = Share(std::abs(band.rect.y + row - band.edgeRow), band.rows);
        const std::size_t start = static_cast<std::size_t>(row) * rowBytes;
        for (std::size_t i = start; i < start + rowBytes; ++i)
            drawn[i] = Mix(behind[i], drawn[i], share);
    }
}

bool SdlSoftEdge::Write(SDL_Renderer& renderer, const Band& band) {
    // Both bands share one texture that grows in each direction as needed: 300 x 20 followed by
    // 200 x 40 makes it 300 x 40.
    if (!m_Texture || m_TextureSize.x < band.rect.w || m_TextureSize.y < band.rect.h) {
        m_TextureSize = {std::max(m_TextureSize.x, band.rect.w), std::max(m_TextureSize.y, band.rect.h)};
        m_Texture.reset(SDL_CreateTexture(&renderer, Format, SDL_TEXTUREACCESS_STREAMING, m_TextureSize.x,
                                          m_TextureSize.y));
        if (!m_Texture) {
            Log::Error(std::string("Could not create a soft edge texture: ") + SDL_GetError());
            m_TextureSize = {0, 0};
            return false;
        }
        // The mix is already final, so it replaces the output's pixels instead of being blended
        // over them.
        SDL_SetTextureBlendMode(m_Texture.get(), SDL_BLENDMODE_NONE);
    }
    const SDL_Rect source{0, 0, band.rect.w, band.rect.h};
    SDL_UpdateTexture(m_Texture.get(), &source, band.drawn.data(), band.rect.w * 4);
    // The band already lies within the run's clip. The renderer is left without a clip, so the
    // next draw has to set its own.
    SDL_RenderSetClipRect(&renderer, nullptr);
    return SDL_RenderCopy(&renderer, m_Texture.get(), &source, &band.rect) == 0;
}

bool SdlSoftEdge::BeginTarget(SDL_Renderer& renderer, SDL_Point output) {
    if (!m_Target || m_TargetSize.x != output.x || m_TargetSize.y != output.y) {
        m_Target.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                         output.x, output.y));
        m_TargetSize = m_Target ? output : SDL_Point{0, 0};
        if (!m_Target) {
            Log::Error(std::string("Could not create a soft edge target: ") + SDL_GetError());
            return false;
        }
        // Copied one to one; the pixels it holds are premultiplied by their alpha (see EndTarget).
        SDL_SetTextureScaleMode(m_Target.get(), SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(
            m_Target.get(),
            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                       SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                       SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    }
    if (SDL_SetRenderTarget(&renderer, m_Target.get()) != 0) {
        Log::Error(std::string("Could not draw into a soft edge target: ") + SDL_GetError());
        return false;
    }
    // Nothing behind the run in its clip: drawn over transparent black with the usual blending,
    // what the run leaves there is premultiplied by its own coverage.
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(&renderer, &m_Visible);
    return true;
}

// The clip's column of the target over what lies behind (as far as the output shows it), in three
// strips: the top band, whose alpha runs from nothing on the edge row to all of it at the band's
// inner end, the middle, and the bottom band. Alpha at the vertices is interpolated across each row's pixel
// centres as Share weighs the rows.
void SdlSoftEdge::EndTarget(SDL_Renderer& renderer) {
    SDL_SetRenderTarget(&renderer, nullptr);
    SDL_RenderSetClipRect(&renderer, &m_Visible);
    const float left = static_cast<float>(m_Clip.x);
    const float right = static_cast<float>(m_Clip.x + m_Clip.w);
    const float top = static_cast<float>(m_Clip.y);
    const float bottom = static_cast<float>(m_Clip.y + m_Clip.h);
    const float rows[4] = {top, top + static_cast<float>(m_TopRows),
                           bottom - static_cast<float>(m_BottomRows), bottom};
    const Uint8 shares[4] = {static_cast<Uint8>(m_TopRows > 0 ? 0 : 255), 255, 255,
                             static_cast<Uint8>(m_BottomRows > 0 ? 0 : 255)};
    SDL_Vertex vertices[8];
    for (int i = 0; i < 4; ++i) {
        // Premultiplied pixels fade with every channel alike.
        const SDL_Color color{shares[i], shares[i], shares[i], shares[i]};
        const float v = rows[i] / static_cast<float>(m_TargetSize.y);
        vertices[2 * i] = {{left, rows[i]}, color, {left / static_cast<float>(m_TargetSize.x), v}};
        vertices[2 * i + 1] = {{right, rows[i]}, color, {right / static_cast<float>(m_TargetSize.x), v}};
    }
    const int indices[18] = {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4, 4, 5, 6, 5, 7, 6};
    if (SDL_RenderGeometry(&renderer, m_Target.get(), vertices, 8, indices, 18) != 0)
        Log::Error(std::string("Could not draw a soft edge: ") + SDL_GetError());
}

} // namespace Engine
