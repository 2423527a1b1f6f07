#pragma once

#include "platform/sdl/SdlHandles.h"

#include <SDL.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Fades what a run of draw commands adds near the top and bottom edges of their clip, from nothing
// on the edge to all of it at the band's inner end, leaving every pixel outside the bands as drawn.
// Two ways, one result:
// - ReadBack (the software renderer): the rows of each band are read before the run (what lies
//   behind it) and after it, and written back as the mix of the two by the row's distance from
//   the edge. Exact, and cheap where the pixels are in memory anyway.
// - RenderTarget (a GPU renderer, where reading pixels back stalls the GPU every frame): the run
//   is drawn into a texture of the output's size, which then goes over what lies behind through
//   triangles whose alpha runs across each band, composited as the premultiplied pixels the run
//   left there.
class SdlSoftEdge {
public:
    enum class Method { ReadBack, RenderTarget };

    // The share of the run's pixels kept on a band's row `rowFromEdge` (0: the edge's own row).
    static float Share(int rowFromEdge, int bandRows);
    // RenderTarget where the renderer draws into textures on a GPU; ReadBack on the software
    // renderer and on a GL driver that rasterises on the CPU in this process (Mesa's llvmpipe, as
    // in a virtual machine), where a read-back is a copy from memory and cheaper than drawing the
    // run twice (a fifth less CPU in an animated page).
    static Method For(SDL_Renderer& renderer);
    // The renderer draws into textures and composites premultiplied pixels.
    static bool CanDrawThroughTargets(SDL_Renderer& renderer);
    // The GL driver named so (GL_RENDERER) rasterises on the CPU, in this process.
    static bool RasterisesInProcess(std::string_view glRenderer);

    explicit SdlSoftEdge(Method method = Method::ReadBack) : m_Method(method) {}

    // Starts a run clipped to `clip` (output pixels) with bands of the given rows at its top and
    // bottom (0: a hard edge); the bands are held within the clip and the output.
    void Begin(SDL_Renderer& renderer, const SDL_Rect& clip, int topRows, int bottomRows);
    // Ends the run: writes the faded bands back.
    void End(SDL_Renderer& renderer);

private:
    struct Band {
        SDL_Rect rect{}; // the part of the band within the clip and the output
        int edgeRow = 0; // the output row on the clip's edge
        int rows = 0;
        std::vector<std::uint32_t> behind;
        std::vector<std::uint32_t> drawn;
    };

    // GL_RENDERER of the renderer's GL context; empty when it draws otherwise or in the page.
    static std::string GlRendererName(SDL_Renderer& renderer);
    static bool Read(SDL_Renderer& renderer, const SDL_Rect& rect, std::vector<std::uint32_t>& pixels);
    static void Blend(Band& band);
    bool Write(SDL_Renderer& renderer, const Band& band);
    // RenderTarget: false (and the run is drawn as it comes) when no target could be made.
    bool BeginTarget(SDL_Renderer& renderer, SDL_Point output);
    void EndTarget(SDL_Renderer& renderer);

    Method m_Method;
    Band m_Bands[2];
    SdlTexturePtr m_Texture;
    SDL_Point m_TextureSize{0, 0};
    // RenderTarget: the run's texture, and the clip and bands of the run being drawn into it.
    SdlTexturePtr m_Target;
    SDL_Point m_TargetSize{0, 0};
    SDL_Rect m_Clip{};
    SDL_Rect m_Visible{}; // the clip within the output
    int m_TopRows = 0;
    int m_BottomRows = 0;
    bool m_Targeting = false;
};

} // namespace Engine
