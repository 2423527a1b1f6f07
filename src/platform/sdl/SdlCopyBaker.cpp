#include "platform/sdl/SdlCopyBaker.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <utility>

namespace Engine {

namespace {

std::uint32_t Packed(const SDL_Color& color) {
    std::uint32_t packed;
    std::memcpy(&packed, &color, sizeof packed);
    return packed;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The texel a pixel centre `offset` pixels into a run of `pixels` samples among `texels`.
int Sampled(int offset, int pixels, int texels) {
    return static_cast<int>((2 * static_cast<std::int64_t>(offset) + 1) * texels /
                            (2 * static_cast<std::int64_t>(pixels)));
}

} // namespace

void SdlCopyBaker::Copy(SDL_Renderer& renderer, const Texture2D& texture, bool upright,
                        const SDL_Rect& source, const SDL_Rect& target, const SDL_Color& color,
                        const SDL_Rect& visible) {
    SDL_Rect shown;
    if (texture.Pixels().empty() || !SDL_IntersectRect(&target, &visible, &shown))
        return;
    Baked& baked =
        m_Baked[{texture.Id(), upright, source.x, source.y, source.w, source.h, target.w, target.h}];
    baked.used = true;
    const SDL_Rect part{shown.x - target.x, shown.y - target.y, shown.w, shown.h};
    if (!baked.texture || baked.version != texture.Version() || !SameRect(baked.shown, part) ||
        baked.color != Packed(color)) {
        if (!Bake(renderer, baked, texture, upright, source, target, part, color)) {
            m_Baked.erase(
                {texture.Id(), upright, source.x, source.y, source.w, source.h, target.w, target.h});
            return;
        }
        baked.version = texture.Version();
        baked.shown = part;
        baked.color = Packed(color);
    }
    const SDL_Rect from{0, 0, shown.w, shown.h};
    SDL_RenderCopy(&renderer, baked.texture.get(), &from, &shown);
}

bool SdlCopyBaker::Bake(SDL_Renderer& renderer, Baked& baked, const Texture2D& texture, bool upright,
                        const SDL_Rect& source, const SDL_Rect& target, const SDL_Rect& part,
                        const SDL_Color& color) {
    if (!baked.texture || baked.size.x < part.w || baked.size.y < part.h) {
        baked.size = {std::max(baked.size.x, part.w), std::max(baked.size.y, part.h)};
        baked.texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                              baked.size.x, baked.size.y));
        if (!baked.texture) {
            Log::ErrorFormat("Could not create a {} x {} texture: {}", baked.size.x, baked.size.y,
                             SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(baked.texture.get(), SDL_BLENDMODE_BLEND);
    }
    const std::vector<Color32>& texels = texture.Pixels();
    const int width = texture.Width();
    const int height = texture.Height();
    // Which texel of a row each column samples, worked out once.
    m_Columns.resize(static_cast<std::size_t>(part.w));
    for (int x = 0; x < part.w; ++x)
        m_Columns[static_cast<std::size_t>(x)] = source.x + Sampled(part.x + x, target.w, source.w);
    // Each channel's modulation as a table, as SDL computes it: texel * colour / 255.
    std::array<std::array<std::uint8_t, 256>, 4> times;
    const std::uint8_t channels[4] = {color.r, color.g, color.b, color.a};
    for (std::size_t channel = 0; channel < 4; ++channel)
        for (int value = 0; value < 256; ++value)
            times[channel][static_cast<std::size_t>(value)] =
                static_cast<std::uint8_t>(value * channels[channel] / 255);
    void* locked = nullptr;
    int pitch = 0;
    const SDL_Rect region{0, 0, part.w, part.h};
    if (SDL_LockTexture(baked.texture.get(), &region, &locked, &pitch) != 0) {
        Log::Error(std::string("Could not prepare a copy: ") + SDL_GetError());
        return false;
    }
    int lastRow = -1;
    for (int y = 0; y < part.h; ++y) {
        auto* out = reinterpret_cast<Color32*>(static_cast<std::uint8_t*>(locked) +
                                               static_cast<std::ptrdiff_t>(y) * pitch);
        const int row = source.y + Sampled(part.y + y, target.h, source.h);
        if (row == lastRow) { // a picture drawn taller repeats its rows
            std::memcpy(out, reinterpret_cast<const std::uint8_t*>(out) - pitch,
                        static_cast<std::size_t>(part.w) * sizeof(Color32));
            continue;
        }
        lastRow = row;
        // Texture2D keeps its bottom row first.
        const Color32* line = &texels[static_cast<std::size_t>(upright ? height - 1 - row : row) *
                                      static_cast<std::size_t>(width)];
        // A picture drawn wider repeats its texels along the row.
        int lastColumn = -1;
        Color32 coloured;
        for (int x = 0; x < part.w; ++x) {
            const int column = m_Columns[static_cast<std::size_t>(x)];
            if (column != lastColumn) {
                const Color32 texel = line[column];
                coloured = {times[0][texel.r], times[1][texel.g], times[2][texel.b], times[3][texel.a]};
                lastColumn = column;
            }
            out[x] = coloured;
        }
    }
    SDL_UnlockTexture(baked.texture.get());
    ++m_Bakes;
    return true;
}

void SdlCopyBaker::DropUnused() {
    for (auto entry = m_Baked.begin(); entry != m_Baked.end();)
        entry = std::exchange(entry->second.used, false) ? std::next(entry) : m_Baked.erase(entry);
}

} // namespace Engine
