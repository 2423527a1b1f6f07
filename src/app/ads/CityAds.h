#pragma once

#include "app/ads/CityImageLink.h"

#include <string_view>
#include <vector>

namespace Corvane::Quintara::Ads {

// The ads of one place, in the server's order.
struct CityAds {
    static constexpr std::string_view FullTypeName = "Corvane.Quintara.Ads.CityAds";

    std::vector<CityImageLink> ads;

    // The server's JSON answer. A text that is no JSON object counts as a list without ads.
    static CityAds FromJson(std::string_view text, std::size_t maxBytes);
};

} // namespace Corvane::Quintara::Ads
