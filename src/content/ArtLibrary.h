#pragma once

#include "platform/core/Vector4.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Sprite;
class Texture2D;
} // namespace Engine

namespace Corvane::Quintara::Content {

// The rendered art of the content folder, decoded with the platform's picture codec when first
// drawn. A picture that is missing or whose header is no picture is logged and answered as none,
// so its image is drawn as a plain colour and the app goes on; one whose pixels fail to decode
// later is drawn transparent (see Texture2D). Sprites of one picture share its texture while any
// of them lives, so the pins of a page hold and upload one copy of their art, not one each.
class ArtLibrary {
public:
    explicit ArtLibrary(std::filesystem::path directory) : m_Directory(std::move(directory)) {}

    // "<directory>/<name>.png" as a sprite over the whole picture; `border` (left, bottom,
    // right, top, in picture pixels) marks the edges a sliced image keeps unstretched.
    std::shared_ptr<Engine::Sprite> Sprite(std::string_view name, Engine::Vector4 border = {}) const;

private:
    std::shared_ptr<Engine::Texture2D> Texture(std::string_view name) const;

    std::filesystem::path m_Directory;
    // By picture name; a sprite asked for is the same picture however often it is asked.
    mutable std::map<std::string, std::weak_ptr<Engine::Texture2D>, std::less<>> m_Textures;
};

} // namespace Corvane::Quintara::Content
