#include "content/ArtLibrary.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/PictureCodec.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/drawing/Texture2D.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace Corvane::Quintara::Content {

namespace {

// The largest picture file read: far above any authored art (a few hundred KiB), far below what
// would strain memory. A larger file is refused before a byte of it is held.
constexpr std::uintmax_t MaxPictureFileBytes = std::uintmax_t{32} << 20;

// The file's bytes, or none with a line saying why.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!error && size > MaxPictureFileBytes) {
        Engine::Log::ErrorFormat(
            "Picture {} has {} bytes, more than the {} MiB a picture may have; drawn as a "
            "plain colour",
            file.string(), size, MaxPictureFileBytes >> 20);
        return {};
    }
    std::ifstream stream(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(error ? 0 : size);
    if (error || !stream || bytes.empty() ||
        !stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Engine::Log::Error("Picture " + file.string() + " is missing; drawn as a plain colour");
        return {};
    }
    return bytes;
}

} // namespace

std::shared_ptr<Engine::Texture2D> ArtLibrary::Texture(std::string_view name) const {
    const auto known = m_Textures.find(name);
    if (known != m_Textures.end())
        if (auto texture = known->second.lock())
            return texture;
    const std::filesystem::path file = m_Directory / (std::string(name) + ".png");
    Engine::World* world = Engine::World::Current();
    Engine::PictureCodec* codec = world ? world->Service<Engine::PictureCodec>() : nullptr;
    if (!codec) {
        Engine::Log::Error("No picture codec to decode " + file.string() + "; drawn as a plain colour");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes = ReadBytes(file);
    if (bytes.empty())
        return nullptr;
    // Only the header is read now: a run that never draws a picture never pays for decoding it.
    std::shared_ptr<Engine::Texture2D> texture = codec->DecodeOnFirstUse(std::move(bytes));
    if (!texture) {
        Engine::Log::Error("Picture " + file.string() + " cannot be decoded; drawn as a plain colour");
        return nullptr;
    }
    m_Textures.insert_or_assign(std::string(name), texture);
    return texture;
}

std::shared_ptr<Engine::Sprite> ArtLibrary::Sprite(std::string_view name, Engine::Vector4 border) const {
    std::shared_ptr<Engine::Texture2D> texture = Texture(name);
    if (!texture)
        return nullptr;
    auto sprite = Engine::Sprite::Create(std::move(texture), border);
    sprite->SetName(std::string(name));
    return sprite;
}

} // namespace Corvane::Quintara::Content
