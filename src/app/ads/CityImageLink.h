#pragma once

#include <string>
#include <string_view>

namespace Engine {
class JsonObject;
}

namespace Corvane::Quintara::Ads {

// One ad of the server's list: its picture's address (also its identity in the catalogue) and
// what a tap on it opens.
struct CityImageLink {
    static constexpr std::string_view FullTypeName = "Corvane.Quintara.Ads.CityImageLink";

    std::string url;
    std::string link;

    static CityImageLink FromJson(const Engine::JsonObject& object);

    friend bool operator==(const CityImageLink&, const CityImageLink&) = default;
};

} // namespace Corvane::Quintara::Ads
