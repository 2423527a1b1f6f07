#pragma once

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlSoftEdge.h"
#include "platform/ui/drawing/DrawCommand.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {

// Draws the canvas's commands with an SDL renderer it does not own. World coordinates have y up
// and the origin at the bottom-left; SDL's have y down, so every y is flipped against the output
// height. A run of commands under one clip with soft edges is faded toward them as a whole (see
// SdlSoftEdge). Each texture is uploaded once per version and dropped after a frame that did not
// use it.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer& renderer) : m_Renderer(renderer) {}

    void Draw(std::span<const DrawCommand> commands, Color clearColor = {0, 0, 0, 1});
    // The last drawn frame, read back from the output (RGBA, top row first).
    SdlSurfacePtr ReadFrame() const;

    std::size_t CachedTextureCount() const { return m_Textures.size(); }
    std::uint64_t UploadCount() const { return m_Uploads; }

private:
    struct CachedTexture {
        std::weak_ptr<const Texture2D> source;
        std::uint64_t version = 0;
        SdlTexturePtr texture;
        std::uint64_t lastFrame = 0;
        bool upright = false; // rows top to bottom, as a straight copy needs them
    };

    // The texture's SDL copy, uploaded once per version and orientation: bottom row first for
    // triangles (v = 0 samples the bottom), or upright for a straight copy.
    SDL_Texture* Upload(const std::shared_ptr<Texture2D>& texture, bool upright);
    // Draws the run of commands from `first` that share its soft-edged clip; returns its end.
    std::size_t DrawSoftEdged(std::span<const DrawCommand> commands, std::size_t first, SDL_Point output);
    void DrawOne(const DrawCommand& command, SDL_Point output);
    // Draws a quad that shows its texture pixel for pixel as a straight copy to `rect`.
    void Copy(const DrawCommand& command, const SDL_Rect& rect);
    void DropUnused();

    SDL_Renderer& m_Renderer;
    std::unordered_map<std::uint64_t, CachedTexture> m_Textures;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<SDL_Vertex> m_Triangles;
    SdlSoftEdge m_SoftEdge;
    std::uint64_t m_Frame = 0;
    std::uint64_t m_Uploads = 0;
};

} // namespace Engine
