#include "platform/sdl/SdlPictureCodec.h"

#include "platform/core/AtomicFileWriter.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlHandles.h"

#include <SDL_image.h>
#include <cstring>

namespace Engine {

std::optional<PictureHeader> SdlPictureCodec::AcceptedHeader(std::span<const std::uint8_t> bytes) {
    const auto header = PictureHeader::Read(bytes);
    if (!header || bytes.size() > static_cast<std::size_t>(INT32_MAX))
        return std::nullopt;
    if (header->width > MaxSide || header->height > MaxSide) {
        Log::ErrorFormat("A {} x {} picture is larger than {} x {}; it is refused", header->width,
                         header->height, MaxSide, MaxSide);
        return std::nullopt;
    }
    return header;
}

std::optional<SdlPictureCodec::Decoded> SdlPictureCodec::DecodePixels(std::span<const std::uint8_t> bytes,
                                                                      const PictureHeader& header) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return std::nullopt;
    const char* type = header.format == PictureHeader::Format::Png ? "PNG" : "JPG";
    const SdlSurfacePtr surface(IMG_LoadTyped_RW(stream, 1, type));
    // A picture that decodes to another size than its header said is as broken as one that
    // does not decode: its size was never checked.
    if (!surface || surface->w != header.width || surface->h != header.height)
        return std::nullopt;
    return ToPixels(*surface);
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
    const auto header = AcceptedHeader(bytes);
    auto decoded = header ? DecodePixels(bytes, *header) : std::nullopt;
    return decoded ? std::make_shared<Texture2D>(decoded->width, decoded->height, std::move(decoded->pixels))
                   : nullptr;
}

std::shared_ptr<Texture2D> SdlPictureCodec::DecodeOnFirstUse(std::vector<std::uint8_t> bytes) {
    const auto header = AcceptedHeader(bytes);
    if (!header)
        return nullptr;
    // The texture logs a picture that fails to decode.
    return std::make_shared<Texture2D>(header->width, header->height, [bytes = std::move(bytes), header] {
        auto decoded = DecodePixels(bytes, *header);
        return decoded ? std::move(decoded->pixels) : std::vector<Color32>{};
    });
}

namespace {

// The encoder's output stream: every chunk goes to the writer, which keeps the first failure
// (the encoder itself does not look at what a write returns).
SDL_RWops* StreamInto(AtomicFileWriter& writer) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &writer;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& target = *static_cast<AtomicFileWriter*>(self->hidden.unknown.data1);
        return target.Write(data, size * count) ? count : 0;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

bool SdlPictureCodec::WritePng(SDL_Surface& surface, const std::filesystem::path& file) {
    AtomicFileWriter writer(file);
    SDL_RWops* stream = writer.Error().empty() ? StreamInto(writer) : nullptr;
    const bool encoded = stream && IMG_SavePNG_RW(&surface, stream, 1) == 0;
    // A picture the encoder gave up on is never moved into place; the writer removes it.
    if (encoded && writer.Commit())
        return true;
    Log::Error("Could not write " + file.string() + ": " +
               (writer.Error().empty() ? std::string(IMG_GetError()) : writer.Error()));
    return false;
}

} // namespace Engine
