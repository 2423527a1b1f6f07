#pragma once

#include "platform/sdl/SdlHandles.h"
#include "platform/ui/drawing/Texture2D.h"

#include <SDL.h>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace Engine {

// Copies for SDL's software renderer. A copy that scales its texels or modulates their colour or
// alpha runs through SDL's generic per-pixel blitter, some ten times the cost of a plain blended
// copy, which has a fast loop of its own. The baker samples and colours the visible part of the
// copy once into a texture of output pixels (nearest texel to each pixel centre, the colour
// multiplied in as SDL modulates it) and then makes the plain copy; the baked texture is kept
// while the copy stays the same, so a still picture costs the plain copy alone.
class SdlCopyBaker {
public:
    // Copies the texels `source` of `texture` (rows top to bottom when `upright`, else bottom row
    // first) onto `target` in `color`, within `visible` (output pixels).
    void Copy(SDL_Renderer& renderer, const Texture2D& texture, bool upright, const SDL_Rect& source,
              const SDL_Rect& target, const SDL_Color& color, const SDL_Rect& visible);
    // Drops what no copy since the last call used.
    void DropUnused();

    std::size_t CachedCount() const { return m_Baked.size(); }
    std::uint64_t BakeCount() const { return m_Bakes; }

private:
    // The copy's own parts; where it lands and what of it shows are the baked state.
    using Key = std::tuple<std::uint64_t, bool, int, int, int, int, int, int>;
    struct Baked {
        std::uint64_t version = 0;
        SDL_Rect shown{}; // the baked part, from the target's top-left
        std::uint32_t color = 0;
        SdlTexturePtr texture;
        SDL_Point size{0, 0};
        bool used = true;
    };

    // Bakes the part of the copy that shows into `baked`, whose texture has room for `room`
    // pixels (all the output can show of the copy), so that a copy sliding in is not given a new
    // texture each frame.
    bool Bake(SDL_Renderer& renderer, Baked& baked, const Texture2D& texture, bool upright,
              const SDL_Rect& source, const SDL_Rect& target, const SDL_Rect& part, const SDL_Color& color,
              SDL_Point room);

    std::map<Key, Baked> m_Baked;
    std::vector<int> m_Columns;
    std::uint64_t m_Bakes = 0;
};

} // namespace Engine
