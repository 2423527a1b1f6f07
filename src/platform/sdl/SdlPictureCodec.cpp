#include "platform/sdl/SdlPictureCodec.h"

#include "platform/core/Log.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/ui/drawing/PictureHeader.h"

#include <SDL_image.h>
#include <cstring>

namespace Engine {

namespace {

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

// libpng skips a chunk it does not want by reading and checksumming its declared length, and
// the reader SDL_image gives it goes on past the end of the bytes: one chunk declaring 1.7 GB in
// a 2 KB file kept the decoder busy for a minute. So every chunk must lie within the bytes
// (length, type, data and checksum), up to the closing IEND.
bool PngChunksWithinBytes(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t SignatureSize = 8;
    constexpr std::size_t ChunkFrame = 12; // length, type and checksum around the data
    std::size_t at = SignatureSize;
    while (bytes.size() - at >= ChunkFrame) {
        const std::uint32_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - ChunkFrame)
            return false;
        const bool end = std::memcmp(&bytes[at + 4], "IEND", 4) == 0;
        at += ChunkFrame + length;
        if (end)
            return true;
    }
    return false;
}

// The format's own loader: SDL_image's typed load still sniffs every format it knows (the type
// names only formats without a signature), and bytes that passed for a JPEG here but not for its
// own check went on to its SVG reader.
SDL_Surface* LoadAs(PictureHeader::Format format, SDL_RWops& stream) {
    return format == PictureHeader::Format::Png ? IMG_LoadPNG_RW(&stream) : IMG_LoadJPG_RW(&stream);
}

} // namespace

std::optional<SdlPictureCodec::Decoded> SdlPictureCodec::DecodePixels(std::span<const std::uint8_t> bytes) {
    const auto header = PictureHeader::Read(bytes);
    if (!header || bytes.size() > static_cast<std::size_t>(INT32_MAX))
        return std::nullopt;
    if (header->format == PictureHeader::Format::Png && !PngChunksWithinBytes(bytes))
        return std::nullopt;
    const SdlStreamPtr stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream)
        return std::nullopt;
    const SdlSurfacePtr surface(LoadAs(header->format, *stream));
    return surface ? ToPixels(*surface) : std::nullopt;
}

std::optional<SdlPictureCodec::Decoded> SdlPictureCodec::ToPixels(SDL_Surface& surface) {
    // Decoded pictures are mostly RGBA already; only other layouts pay for a conversion.
    const bool needsConversion = surface.format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(&surface);
    const SdlSurfacePtr converted(
        needsConversion ? SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    const SDL_Surface* rgba = needsConversion ? converted.get() : &surface;
    if (!rgba || rgba->w <= 0 || rgba->h <= 0)
        return std::nullopt;
    const auto width = static_cast<std::size_t>(rgba->w);
    const auto height = static_cast<std::size_t>(rgba->h);
    Decoded decoded{rgba->w, rgba->h, std::vector<Color32>(width * height)};
    // SDL surfaces run top to bottom; textures bottom to top.
    static_assert(sizeof(Color32) == 4, "pixels are copied as RGBA bytes");
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (std::size_t row = 0; row < height; ++row)
        std::memcpy(&decoded.pixels[(height - 1 - row) * width],
                    source + row * static_cast<std::size_t>(rgba->pitch), width * sizeof(Color32));
    return decoded;
}

std::shared_ptr<Texture2D> SdlPictureCodec::Decode(std::span<const std::uint8_t> bytes) {
    auto decoded = DecodePixels(bytes);
    return decoded ? std::make_shared<Texture2D>(decoded->width, decoded->height, std::move(decoded->pixels))
                   : nullptr;
}

std::shared_ptr<Texture2D> SdlPictureCodec::DecodeOnFirstUse(std::vector<std::uint8_t> bytes) {
    const auto header = PictureHeader::Read(bytes);
    if (!header)
        return nullptr;
    const int width = header->width;
    const int height = header->height;
    return std::make_shared<Texture2D>(width, height, [bytes = std::move(bytes), width, height] {
        // A picture that decodes to another size than its header said is as broken as one that
        // does not decode; the texture logs either.
        auto decoded = DecodePixels(bytes);
        return decoded && decoded->width == width && decoded->height == height ? std::move(decoded->pixels)
                                                                               : std::vector<Color32>{};
    });
}

bool SdlPictureCodec::WritePng(SDL_Surface& surface, const std::filesystem::path& file) {
    if (IMG_SavePNG(&surface, file.string().c_str()) == 0)
        return true;
    Log::Error("Could not write " + file.string() + ": " + IMG_GetError());
    return false;
}

} // namespace Engine
