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

// A channel times a colour channel over 255, rounded down as SDL modulates it; exact for every
// pair of bytes, in 16-bit steps that the compiler spreads across vector lanes.
std::uint8_t Times(std::uint8_t channel, std::uint8_t factor) {
    const auto product = static_cast<std::uint16_t>(channel * factor);
    return static_cast<std::uint8_t>((product + 1 + (product >> 8)) >> 8);
}

static_assert(sizeof(Color32) == 4, "a texel is its four channels, red first");

// The modulation of texels by a colour, per channel.
class Modulation {
public:
    explicit Modulation(const SDL_Color& color) {
        const std::uint8_t channels[4] = {color.r, color.g, color.b, color.a};
        for (std::size_t i = 0; i < m_Factors.size(); ++i)
            m_Factors[i] = channels[i % 4];
    }

    // Colours `count` texels one to one into `out` (which may be where they are), channel by
    // channel, a block of texels at a time; returns the lowest alpha written.
    std::uint8_t Row(const Color32* texels, Color32* out, int count) const {
        const auto* from = reinterpret_cast<const std::uint8_t*>(texels);
        auto* to = reinterpret_cast<std::uint8_t*>(out);
        const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(Color32);
        std::size_t i = 0;
        for (; i + m_Factors.size() <= bytes; i += m_Factors.size())
            for (std::size_t k = 0; k < m_Factors.size(); ++k)
                to[i + k] = Times(from[i + k], m_Factors[k]);
        for (; i < bytes; ++i)
            to[i] = Times(from[i], m_Factors[i % 4]);
        std::uint8_t alphaFloor = 255;
        for (int x = 0; x < count; ++x)
            alphaFloor = std::min(alphaFloor, out[x].a);
        return alphaFloor;
    }

private:
    std::array<std::uint8_t, 4 * sizeof(Color32)> m_Factors; // each channel's, four texels long
};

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
        if (!Bake(renderer, baked, texture, upright, source, target, part, color,
                  {std::min(target.w, visible.w), std::min(target.h, visible.h)})) {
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
                        const SDL_Color& color, SDL_Point room) {
    if (!baked.texture || baked.size.x < part.w || baked.size.y < part.h) {
        baked.size = {std::max(part.w, room.x), std::max(part.h, room.y)};
        baked.texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                              baked.size.x, baked.size.y));
        if (!baked.texture) {
            Log::ErrorFormat("Could not create a {} x {} texture: {}", baked.size.x, baked.size.y,
                             SDL_GetError());
            return false;
        }
    }
    const std::vector<Color32>& texels = texture.Pixels();
    const int width = texture.Width();
    const int height = texture.Height();
    // Which texel of a row each column samples, worked out once; none when they run one to one.
    const bool oneToOne = source.w == target.w;
    m_Columns.resize(oneToOne ? 0 : static_cast<std::size_t>(part.w));
    for (std::size_t x = 0; x < m_Columns.size(); ++x)
        m_Columns[x] = source.x + Sampled(part.x + static_cast<int>(x), target.w, source.w);
    const Modulation modulated(color);
    void* locked = nullptr;
    int pitch = 0;
    const SDL_Rect region{0, 0, part.w, part.h};
    if (SDL_LockTexture(baked.texture.get(), &region, &locked, &pitch) != 0) {
        Log::Error(std::string("Could not prepare a copy: ") + SDL_GetError());
        return false;
    }
    int lastRow = -1;
    std::uint8_t alphaFloor = 255; // the lowest alpha baked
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
        if (oneToOne) {
            alphaFloor = std::min(alphaFloor, modulated.Row(line + source.x + part.x, out, part.w));
            continue;
        }
        // The texels the pixels sample, gathered first and then coloured where they landed.
        for (std::size_t x = 0; x < m_Columns.size(); ++x)
            out[x] = line[m_Columns[x]];
        alphaFloor = std::min(alphaFloor, modulated.Row(out, out, part.w));
    }
    SDL_UnlockTexture(baked.texture.get());
    // Blending an opaque pixel leaves it as it is, and a straight copy takes a third of the time
    // (the full-screen background above all).
    SDL_SetTextureBlendMode(baked.texture.get(),
                            alphaFloor == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    ++m_Bakes;
    return true;
}

void SdlCopyBaker::DropUnused() {
    for (auto entry = m_Baked.begin(); entry != m_Baked.end();)
        entry = std::exchange(entry->second.used, false) ? std::next(entry) : m_Baked.erase(entry);
}

} // namespace Engine
