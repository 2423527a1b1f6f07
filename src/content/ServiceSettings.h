#pragma once

#include "content/LinkAddresses.h"
#include "platform/net/WebLimits.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace Corvane::Quintara::Content {

class JsonFile;

// Where the city ads come from and what their requests may take: authored defaults in
// services.json, each address replaceable by an environment variable. The geocoding key has no
// authored value at all: it is only ever read from the environment.
struct ServiceSettings {
    static constexpr const char* AdListUrlVariable = "QUINTARA_AD_LIST_URL";
    static constexpr const char* SmallAdMarkerVariable = "QUINTARA_SMALL_AD_MARKER";
    static constexpr const char* GeocodingBaseVariable = "QUINTARA_GEOCODING_BASE";
    static constexpr const char* GeocodingKeyVariable = "QUINTARA_GEOCODING_KEY";
    static constexpr const char* IpServiceBaseVariable = "QUINTARA_IP_SERVICE_BASE";
    static constexpr const char* CaFileVariable = "QUINTARA_CA_FILE";

    std::string adListUrl;
    std::string smallAdMarker;
    std::size_t listBodyCap = 0;
    std::size_t pictureBodyCap = 0;
    std::string geocodingBase; // scheme, host and port, without a trailing '/'
    std::string geocodingKey;
    std::string ipServiceBase; // scheme, host and port, without a trailing '/'
    Engine::WebLimits web;

    static ServiceSettings Load(const std::filesystem::path& file);
    static ServiceSettings FromJson(const JsonFile& file);
    // These settings with every set, non-empty variable in its place.
    ServiceSettings WithOverrides(const LinkAddresses::Lookup& lookup) const;
};

} // namespace Corvane::Quintara::Content
