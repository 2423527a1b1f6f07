#pragma once

#include "platform/sdl/FramePixels.h"
#include "platform/sdl/SdlAxisQuad.h"
#include "platform/sdl/SdlCopyBaker.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlSoftEdge.h"
#include "platform/ui/drawing/DrawCommand.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Engine {

// Draws the canvas's commands with an SDL renderer it does not own. World coordinates have y up
// and the origin at the bottom-left; SDL's have y down, so every y is flipped against the output
// height. A run of commands under one clip with soft edges is faded toward them as a whole (see
// SdlSoftEdge). Each texture is uploaded once per version and dropped after a frame that did not
// use it. Axis-aligned quads in one colour are filled or copied as rectangles (see SdlAxisQuad),
// everything else goes through SDL's triangles.
class SdlRenderer {
public:
    // AsTriangles draws every quad through the triangles: the reference the rectangles are held to.
    enum class Quads { AsRectangles, AsTriangles };
    // What becomes of a texture's CPU pixels once uploaded. By the renderer: an accelerated one
    // holds its own copy, so pixels that can be decoded again go (Texture2D::ReleasePixels); the
    // software renderer reads them to bake its copies (SdlCopyBaker), so there they stay. Release
    // lets them go on any renderer.
    enum class PixelsAfterUpload { ByRenderer, Release };

    explicit SdlRenderer(SDL_Renderer& renderer, Quads quads = Quads::AsRectangles,
                         PixelsAfterUpload afterUpload = PixelsAfterUpload::ByRenderer);

    void Draw(std::span<const DrawCommand> commands, Color clearColor = {0, 0, 0, 1});
    // The last drawn frame, read back from the output (RGBA, top row first, opaque).
    SdlSurfacePtr ReadFrame() const;
    // A frame read back (RGBA32) as plain bytes.
    static FramePixels ToPixels(const SDL_Surface& frame);

    std::size_t CachedTextureCount() const { return m_Textures.size() + m_Baker.CachedCount(); }
    std::uint64_t UploadCount() const { return m_Uploads + m_Baker.BakeCount(); }

private:
    struct CachedTexture {
        std::weak_ptr<const Texture2D> source;
        std::uint64_t version = 0;
        SdlTexturePtr texture;
        bool opaque = false; // every texel's alpha is full
        std::uint64_t lastFrame = 0;
    };

    // The texture's SDL copy, uploaded once per version and orientation: bottom row first for
    // triangles (v = 0 samples the bottom), or upright for a straight copy. None when it has no
    // pixels or could not be created.
    const CachedTexture* Upload(const std::shared_ptr<Texture2D>& texture, bool upright);
    // The blend mode for drawing pixels that are all opaque or not.
    SDL_BlendMode BlendFor(bool opaque) const;
    // Draws the run of commands from `first` that share its soft-edged clip; returns its end.
    std::size_t DrawSoftEdged(std::span<const DrawCommand> commands, std::size_t first, SDL_Point output);
    void DrawOne(const DrawCommand& command, SDL_Point output);
    // The quad of the command's triangles from index `first` on, if they make one a rectangle
    // can draw.
    std::optional<SdlAxisQuad> QuadAt(const DrawCommand& command, std::size_t first) const;
    // Draws the quad as a fill or a copy, after the triangles gathered before it; false when its
    // texture coordinates need the triangles.
    bool DrawRectangle(const DrawCommand& command, const SdlAxisQuad& quad);
    void Fill(const SDL_Color& color, const SDL_Rect& rect);
    // Copies texels of the texture (rows top to bottom when `upright`) to `target` in `color`.
    void CopyRect(const std::shared_ptr<Texture2D>& texture, bool upright, const SDL_Rect& source,
                  const SDL_Rect& target, const SDL_Color& color);
    // Draws the triangles gathered so far with the command's texture.
    void DrawTriangles(const DrawCommand& command);
    // Whether the command's triangles show one opaque white texel, which the software renderer
    // draws as the vertices' own colours, without the texture (not the reference triangles).
    bool DrawsAsUntextured(const DrawCommand& command) const;
    // Draws a quad that shows its texture pixel for pixel as a straight copy to `rect`.
    void Copy(const DrawCommand& command, const SDL_Rect& rect);
    void DropUnused();

    SDL_Renderer& m_Renderer;
    Quads m_Quads;
    // SDL's software renderer scales and colours copies pixel by pixel in a generic loop.
    bool m_Software = false;
    bool m_ReleaseUploaded = false;
    // By texture id and orientation (upright or not).
    std::map<std::pair<std::uint64_t, bool>, CachedTexture> m_Textures;
    SdlCopyBaker m_Baker;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<SDL_Vertex> m_Triangles;
    SdlSoftEdge m_SoftEdge;
    std::uint64_t m_Frame = 0;
    std::uint64_t m_Uploads = 0;
};

} // namespace Engine
