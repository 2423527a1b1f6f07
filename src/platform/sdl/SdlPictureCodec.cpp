#include "platform/sdl/SdlPictureCodec.h"

#include "platform/core/Log.h"
#include "platform/sdl/SdlHandles.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cstring>

namespace Engine {

namespace {

const char* PictureType(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 8> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr std::array<std::uint8_t, 3> jpeg{0xFF, 0xD8, 0xFF};
    const auto startsWith = [&](const auto& signature) {
        return bytes.size() >= signature.size() &&
               std::equal(signature.begin(), signature.end(), bytes.begin());
    };
    if (startsWith(png))
        return "PNG";
    if (startsWith(jpeg))
        return "JPG";
    return nullptr;
}

} // namespace

std::shared_ptr<Texture2D> SdlPictureCodec::Decode(std::span<const std::uint8_t> bytes) {
    const char* type = PictureType(bytes);
    if (!type || bytes.size() > static_cast<std::size_t>(INT32_MAX))
        return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return nullptr;
    const SdlSurfacePtr surface(IMG_LoadTyped_RW(stream, 1, type));
    return surface ? ToTexture(*surface) : nullptr;
}

std::shared_ptr<Texture2D> SdlPictureCodec::ToTexture(SDL_Surface& surface) {
    // Decoded pictures are mostly RGBA already; only other layouts pay for a conversion.
    const bool needsConversion = surface.format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(&surface);
    const SdlSurfacePtr converted(
        needsConversion ? SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    const SDL_Surface* rgba = needsConversion ? converted.get() : &surface;
    if (!rgba || rgba->w <= 0 || rgba->h <= 0)
        return nullptr;
    const auto width = static_cast<std::size_t>(rgba->w);
    const auto height = static_cast<std::size_t>(rgba->h);
    std::vector<Color32> pixels(width * height);
    // SDL surfaces run top to bottom; textures bottom to top.
    static_assert(sizeof(Color32) == 4, "pixels are copied as RGBA bytes");
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (std::size_t row = 0; row < height; ++row)
        std::memcpy(&pixels[(height - 1 - row) * width], source + row * static_cast<std::size_t>(rgba->pitch),
                    width * sizeof(Color32));
    return std::make_shared<Texture2D>(rgba->w, rgba->h, std::move(pixels));
}

bool SdlPictureCodec::WritePng(SDL_Surface& surface, const std::filesystem::path& file) {
    if (IMG_SavePNG(&surface, file.string().c_str()) == 0)
        return true;
    Log::Error("Could not write " + file.string() + ": " + IMG_GetError());
    return false;
}

} // namespace Engine
