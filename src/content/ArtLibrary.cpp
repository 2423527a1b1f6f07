/*
 * Turns a picture name into a sprite: the file's bytes go to the current world's PictureCodec, and
 * the resulting texture is wrapped with the given border. No codec, no bytes or a refused picture
 * each log their own error and return null instead of throwing, so callers must test the result.
 * The world and its codec have to be in place before the first picture is requested.
 */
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

// A file that is absent, unreadable or empty gives an empty vector, so the caller needs only one
// test. The size is used only after the error check, because file_size returns no usable value on
// failure.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream)
        return {};
    std::vector<std::uint8_t> bytes(size);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return {};
    return bytes;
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
    std::vector<std::uint8_t> bytes = ReadBytes(file);
    if (bytes.empty()) {
        Engine::Log::Error("Picture " + file.string() + " is missing; drawn as a plain colour");
        return nullptr;
    }
    // Only the header is read now: a run that never draws a picture never pays for decoding it.
    std::shared_ptr<Engine::Texture2D> texture = codec->DecodeOnFirstUse(std::move(bytes));
    if (!texture) {
        Engine::Log::Error("Picture " + file.string() + " cannot be decoded; drawn as a plain colour");
        return nullptr;
    }
    auto sprite = Engine::Sprite::Create(std::move(texture), border);
    sprite->SetName(std::string(name));
    return sprite;
}

} // namespace Corvane::Quintara::Content
