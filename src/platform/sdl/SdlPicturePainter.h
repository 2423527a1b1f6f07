#pragma once

#include "platform/ui/drawing/PicturePainter.h"

namespace Engine {

// Paints with SDL's software renderer into a surface of the picture's size, whatever renders the
// screen, and encodes it with SDL_image.
class SdlPicturePainter final : public PicturePainter {
public:
    std::optional<std::filesystem::path> WritePng(std::span<const DrawCommand> commands, int width,
                                                  int height, Color background,
                                                  const std::filesystem::path& file,
                                                  Placement placement) override;
};

} // namespace Engine
