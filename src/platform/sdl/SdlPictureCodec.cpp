#include "platform/sdl/SdlPictureCodec.h"

#include "platform/core/AtomicFileWriter.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlHandles.h"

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

SdlPictureCodec::SdlPictureCodec() {
    // SDL_image starts each format's library on its first load; started here, once, on the thread
    // that makes the codec, the decoders that run on workers find them started.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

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

SdlSurfacePtr SdlPictureCodec::DecodeSurface(std::span<const std::uint8_t> bytes,
                                             const PictureHeader& header) {
    if (header.format == PictureHeader::Format::Png && !PngChunksWithinBytes(bytes))
        return nullptr;
    const SdlStreamPtr stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream)
        return nullptr;
    SdlSurfacePtr surface(LoadAs(header.format, *stream));
    // A picture that decodes to another size than its header said is as broken as one that
    // does not decode: its size was never checked.
    if (!surface || surface->w != header.width || surface->h != header.height)
        return nullptr;
    return surface;
}

SdlSurfacePtr SdlPictureCodec::DecodeSurface(std::span<const std::uint8_t> bytes) {
    const auto header = AcceptedHeader(bytes);
    return header ? DecodeSurface(bytes, *header) : nullptr;
}

std::optional<SdlPictureCodec::Decoded> SdlPictureCodec::DecodeRgba(std::span<const std::uint8_t> bytes,
                                                                    const PictureHeader& header) {
    const SdlSurfacePtr surface = DecodeSurface(bytes, header);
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
    const auto header = AcceptedHeader(bytes);
    auto decoded = header ? DecodeRgba(bytes, *header) : std::nullopt;
    return decoded ? std::make_shared<Texture2D>(decoded->width, decoded->height, std::move(decoded->pixels))
                   : nullptr;
}

std::shared_ptr<Texture2D> SdlPictureCodec::DecodeOnFirstUse(std::vector<std::uint8_t> bytes) {
    const auto header = AcceptedHeader(bytes);
    if (!header)
        return nullptr;
    // The texture logs a picture that fails to decode. The decoder holds its own copy of the bytes
    // and header, so it may run on any thread.
    return std::make_shared<Texture2D>(
        header->width, header->height,
        [bytes = std::move(bytes), header] {
            auto decoded = DecodeRgba(bytes, *header);
            return decoded ? std::move(decoded->pixels) : std::vector<Color32>{};
        },
        Texture2D::DecoderThreads::Any);
}

std::vector<Color32> SdlPictureCodec::DecodePixels(std::span<const std::uint8_t> bytes,
                                                   const PictureHeader& header) const {
    auto decoded = DecodeRgba(bytes, header);
    return decoded ? std::move(decoded->pixels) : std::vector<Color32>{};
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

namespace {

// Encodes the surface into the writer; then `commit` moves it into place.
template <class Commit>
bool EncodePng(SDL_Surface& surface, AtomicFileWriter& writer, const std::filesystem::path& file,
               Commit commit) {
    SDL_RWops* stream = writer.Error().empty() ? StreamInto(writer) : nullptr;
    const bool encoded = stream && IMG_SavePNG_RW(&surface, stream, 1) == 0;
    // A picture the encoder gave up on is never moved into place; the writer removes it.
    if (encoded && commit())
        return true;
    Log::Error("Could not write " + file.string() + ": " +
               (writer.Error().empty() ? std::string(IMG_GetError()) : writer.Error()));
    return false;
}

} // namespace

bool SdlPictureCodec::WritePng(SDL_Surface& surface, const std::filesystem::path& file) {
    AtomicFileWriter writer(file);
    return EncodePng(surface, writer, file, [&] { return writer.Commit(); });
}

std::optional<std::filesystem::path> SdlPictureCodec::WriteNewPng(SDL_Surface& surface,
                                                                  const std::filesystem::path& file) {
    AtomicFileWriter writer(file);
    std::filesystem::path placed;
    if (EncodePng(surface, writer, file, [&] { return writer.CommitWithoutReplacing(placed); }))
        return placed;
    return std::nullopt;
}

} // namespace Engine
