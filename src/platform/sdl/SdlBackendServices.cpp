/*
 * Registers the SDL text, codec and painter services under their interface types, the keys
 * World::Service looks up; installing again replaces the earlier ones.
 */
#include "platform/sdl/SdlBackendServices.h"

#include "platform/sdl/SdlPictureCodec.h"
#include "platform/sdl/SdlPicturePainter.h"
#include "platform/sdl/SdlTextRasterizer.h"

namespace Engine {

void SdlBackendServices::Install(World& world) {
    world.Provide<TextRasterizer>(std::make_unique<SdlTextRasterizer>());
    world.Provide<PictureCodec>(std::make_unique<SdlPictureCodec>());
    world.Provide<PicturePainter>(std::make_unique<SdlPicturePainter>());
}

} // namespace Engine
