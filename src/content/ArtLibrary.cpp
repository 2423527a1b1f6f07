#include "content/ArtLibrary.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/PictureCodec.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture2D.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace Corvane::Quintara::Content {

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return {};
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

std::shared_ptr<Engine::Sprite> ArtLibrary::Sprite(std::string_view name, Engine::Vector4 border) const {
    const std::filesystem::path file = m_Directory / (std::string(name) + ".png");
    Engine::World* world = Engine::World::Current();
    Engine::PictureCodec* codec = world ? world->Service<Engine::PictureCodec>() : nullptr;
    if (!codec) {
        Engine::Log::Error("No picture codec to decode " + file.string() + "; drawn as a plain colour");
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes = ReadBytes(file);
    if (bytes.empty()) {
        Engine::Log::Error("Picture " + file.string() + " is missing; drawn as a plain colour");
        return nullptr;
    }
    std::shared_ptr<Engine::Texture2D> texture = codec->Decode(bytes);
    if (!texture) {
        Engine::Log::Error("Picture " + file.string() + " cannot be decoded; drawn as a plain colour");
        return nullptr;
    }
    return Engine::Sprite::Create(std::move(texture), border);
}

} // namespace Corvane::Quintara::Content
