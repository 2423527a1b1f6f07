/*
 * Fades what is drawn between Begin and End near the top and bottom of a clip. Begin saves the
 * pixels of both bands as they stand before the run; End reads the same pixels again, mixes the
 * two copies row by row in Blend and puts the result back through Write. m_Bands carries the state
 * from one call to the other, so each run needs its Begin before the first draw and its End after
 * the last, on the same renderer. A band with an empty rect takes no part in the run.
 */
#include "platform/sdl/SdlSoftEdge.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Engine {

namespace {

constexpr auto Format = SDL_PIXELFORMAT_RGBA32;

std::uint32_t Mix(std::uint32_t behind, std::uint32_t drawn, float share) {
    std::uint8_t from[4], to[4], out[4];
    std::memcpy(from, &behind, 4);
    std::memcpy(to, &drawn, 4);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(static_cast<float>(from[i]) +
                                           (static_cast<float>(to[i]) - static_cast<float>(from[i])) * share +
                                           0.5f);
    std::uint32_t mixed;
    std::memcpy(&mixed, out, 4);
    return mixed;
}

} // namespace

// Measured at the row's centre, so a band of 4 rows keeps 0.125, 0.375, 0.625 and 0.875. A band
// without rows keeps everything, which also avoids a division by zero.
float SdlSoftEdge::Share(int rowFromEdge, int bandRows) {
    if (bandRows <= 0)
        return 1.0f;
    return std::clamp((static_cast<float>(rowFromEdge) + 0.5f) / static_cast<float>(bandRows), 0.0f, 1.0f);
}

void SdlSoftEdge::Begin(SDL_Renderer& renderer, const SDL_Rect& clip, int topRows, int bottomRows) {
    SDL_Point output{0, 0};
    SDL_GetRendererOutputSize(&renderer, &output.x, &output.y);
    SDL_Rect visible;
    const SDL_Rect screen{0, 0, output.x, output.y};
    if (!SDL_IntersectRect(&clip, &screen, &visible))
        visible = {};
    // Bands meet at most in the middle of the clip.
    const int half = clip.h / 2;
    // A clip 5 rows high allows 2 rows at the top and 3 at the bottom. Were the bands to overlap,
    // the shared rows would be faded twice.
    const int top = std::clamp(topRows, 0, half);
    const int bottom = std::clamp(bottomRows, 0, clip.h - half);
    const SDL_Rect wanted[2] = {{clip.x, clip.y, clip.w, top},
                                {clip.x, clip.y + clip.h - bottom, clip.w, bottom}};
    // Taken from the clip before it is cut to the output, because Blend measures distances from
    // here.
    const int edgeRows[2] = {clip.y, clip.y + clip.h - 1};
    const int rows[2] = {top, bottom};
    for (int i = 0; i < 2; ++i) {
        Band& band = m_Bands[i];
        band.edgeRow = edgeRows[i];
        band.rows = rows[i];
        // A band that is out of sight or cannot be read is emptied, so End leaves that edge as
        // drawn.
        if (!SDL_IntersectRect(&wanted[i], &visible, &band.rect) || !Read(renderer, band.rect, band.behind))
            band.rect = {};
    }
}

void SdlSoftEdge::End(SDL_Renderer& renderer) {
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
    // A band cut by the output keeps its rows' distances from the edge.
    for (int row = 0; row < band.rect.h; ++row) {
        // With the clip starting 3 rows above the output and a band of 10, the first visible row
        // is 3 rows from the edge and keeps 0.35.
        const float share = Share(std::abs(band.rect.y + row - band.edgeRow), band.rows);
        const std::size_t start = static_cast<std::size_t>(row) * static_cast<std::size_t>(band.rect.w);
        for (std::size_t i = start; i < start + static_cast<std::size_t>(band.rect.w); ++i)
            band.drawn[i] = Mix(band.behind[i], band.drawn[i], share);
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

} // namespace Engine
