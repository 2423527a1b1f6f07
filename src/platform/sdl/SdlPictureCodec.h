#pragma once

#include "platform/sdl/SdlHandles.h"
#include "platform/ui/drawing/PictureCodec.h"
#include "platform/ui/drawing/PictureHeader.h"

#include <SDL.h>
#include <filesystem>
#include <optional>

namespace Engine {

// PNG and JPEG pictures through SDL_image. Only those two formats are decoded, recognised by
// their signatures, so downloaded bytes never reach the library's other, rarer decoders; the
// size in the header is checked before the library sees the bytes.
class SdlPictureCodec final : public PictureCodec {
public:
    SdlPictureCodec();

    std::shared_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes) override;
    std::shared_ptr<Texture2D> DecodeOnFirstUse(std::vector<std::uint8_t> bytes) override;
    std::vector<Color32> DecodePixels(std::span<const std::uint8_t> bytes,
                                      const PictureHeader& header) const override;

    // The picture as an SDL surface (rows top to bottom), under the same checks as Decode; none
    // when it is no PNG or JPEG, too large, or broken.
    static SdlSurfacePtr DecodeSurface(std::span<const std::uint8_t> bytes);
    // Writes the surface as a PNG file; false (and a log line) when it cannot.
    static bool WritePng(SDL_Surface& surface, const std::filesystem::path& file);
    // The same, never over an existing file (see AtomicFileWriter::CommitWithoutReplacing); the
    // file written, or none (and a log line).
    static std::optional<std::filesystem::path> WriteNewPng(SDL_Surface& surface,
                                                            const std::filesystem::path& file);

private:
    struct Decoded {
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;
    };
    // The header, when it is a PNG or JPEG header of a size the app accepts (a refused size is logged).
    static std::optional<PictureHeader> AcceptedHeader(std::span<const std::uint8_t> bytes);
    static SdlSurfacePtr DecodeSurface(std::span<const std::uint8_t> bytes, const PictureHeader& header);
    static std::optional<Decoded> DecodeRgba(std::span<const std::uint8_t> bytes,
                                             const PictureHeader& header);
    // A surface's pixels, rows bottom to top; none when it cannot be converted.
    static std::optional<Decoded> ToPixels(SDL_Surface& surface);
};

} // namespace Engine
