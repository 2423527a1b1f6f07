/*
 * Renders draw commands off screen with a surface, renderer and texture cache that live for one
 * call, then encodes the frame read back as a PNG.
 */
#include "platform/sdl/SdlPicturePainter.h"

#include "platform/core/Log.h"
#include "platform/sdl/SdlPictureCodec.h"
#include "platform/sdl/SdlRenderer.h"

namespace Engine {

std::optional<std::filesystem::path> SdlPicturePainter::WritePng(std::span<const DrawCommand> commands,
                                                                 int width, int height, Color background,
                                                                 const std::filesystem::path& file,
                                                                 Placement placement) {
    // Declared before the renderer and painter, so destroyed last: the renderer draws into these
    // pixels, and the painter's textures belong to the renderer.
    const SdlSurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    const SdlRendererPtr renderer(target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr);
    // Also catches a surface that could not be made.
    if (!renderer) {
        Log::Error(std::string("Could not paint a picture: ") + SDL_GetError());
        return std::nullopt;
    }
    DecodeTexturesAhead(commands);
    SdlRenderer painter(*renderer);
    painter.Draw(commands, background);
    // The copy read back has every alpha set to 255, so even a translucent background gives an
    // opaque picture.
    const SdlSurfacePtr frame = painter.ReadFrame();
    if (!frame)
        return std::nullopt;
    if (placement == Placement::Replace)
        return SdlPictureCodec::WritePng(*frame, file) ? std::optional(file) : std::nullopt;
    // Callers must use the returned path: it is where the picture was placed, not necessarily
    // `file`.
    return SdlPictureCodec::WriteNewPng(*frame, file);
}

} // namespace Engine
