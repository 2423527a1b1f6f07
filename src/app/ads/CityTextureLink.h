#pragma once

#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Corvane::Quintara::Ads {

// A downloaded ad: its picture (none when the download or the decoding failed) and its link.
class CityTextureLink {
public:
    CityTextureLink(std::shared_ptr<Engine::Texture2D> texture, std::string link)
        : m_Texture(std::move(texture)), m_Link(std::move(link)) {}

    const std::shared_ptr<Engine::Texture2D>& Texture() const { return m_Texture; }
    const std::string& Link() const { return m_Link; }

private:
    std::shared_ptr<Engine::Texture2D> m_Texture;
    std::string m_Link;
};

} // namespace Corvane::Quintara::Ads
