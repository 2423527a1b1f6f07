#pragma once

#include "platform/core/Color.h"
#include "platform/ui/drawing/DrawCommand.h"

#include <filesystem>
#include <optional>
#include <span>

namespace Engine {

// Draws a list of commands into a picture of its own, away from the screen, and writes it as a
// PNG file: for pictures the app makes to be kept or sent (a shared result). The commands are in
// world coordinates with the picture's bottom-left at the origin. The backend provides it.
class PicturePainter {
public:
    enum class Placement {
        Replace, // over any file of that name
        NewFile, // never over a file: the name, else the first free one with "-2", "-3"...
    };

    virtual ~PicturePainter() = default;

    // The file written, or none (logged).
    virtual std::optional<std::filesystem::path> WritePng(std::span<const DrawCommand> commands, int width,
                                                          int height, Color background,
                                                          const std::filesystem::path& file,
                                                          Placement placement) = 0;
};

} // namespace Engine
