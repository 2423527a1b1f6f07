/*
 * Reads the service addresses, size caps and time limits from a JSON file and lets environment
 * variables replace some of them. Load and FromJson produce the authored values; WithOverrides
 * then returns an adjusted copy, and only that step guarantees base addresses without a trailing
 * '/'. The geocoding key and the CA file are not read from the JSON, so they keep their initial
 * values until an override sets them.
 */
#include "content/ServiceSettings.h"

#include "content/JsonFile.h"
#include "content/SettingOverrides.h"

namespace Corvane::Quintara::Content {

namespace {

// The fraction is dropped after the check, so 1.9 becomes 1 while 0.5 is rejected rather than
// turned into a cap of 0.
std::size_t ByteCount(const JsonFile& file, const nlohmann::json& object, std::string_view key,
                      std::string_view where) {
    const float bytes = file.Number(object, key, where);
    if (bytes < 1.0f)
        file.Fail(JsonFile::Join(where, key), "must be at least one byte");
    return static_cast<std::size_t>(bytes);
}

// Zero is refused as well as negative values; fractions such as 0.5 are accepted.
double Seconds(const JsonFile& file, const nlohmann::json& object, std::string_view key,
               std::string_view where) {
    const float seconds = file.Number(object, key, where);
    if (seconds <= 0.0f)
        file.Fail(JsonFile::Join(where, key), "must be above 0 seconds");
    return seconds;
}

} // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file) {
    return FromJson(JsonFile::Read(file));
}

ServiceSettings ServiceSettings::FromJson(const JsonFile& file) {
    const nlohmann::json& root = file.Root();
    const nlohmann::json& ads = file.Object(root, "ads", "");
    const nlohmann::json& web = file.Object(root, "web", "");
    ServiceSettings settings;
    settings.adListUrl = file.Text(ads, "listUrl", "ads");
    settings.smallAdMarker = file.String(ads, "smallAdMarker", "ads");
    settings.listBodyCap = ByteCount(file, ads, "listBodyCap", "ads");
    settings.pictureBodyCap = ByteCount(file, ads, "pictureBodyCap", "ads");
    settings.geocodingBase = file.Text(file.Object(root, "geocoding", ""), "base", "geocoding");
    settings.ipServiceBase = file.Text(file.Object(root, "ipService", ""), "base", "ipService");
    settings.web.connectTimeoutSeconds = Seconds(file, web, "connectTimeoutSeconds", "web");
    settings.web.totalTimeoutSeconds = Seconds(file, web, "totalTimeoutSeconds", "web");
    settings.web.maxRedirects = static_cast<long>(file.Number(web, "maxRedirects", "web"));
    return settings;
}

ServiceSettings ServiceSettings::WithOverrides(const LinkAddresses::Lookup& lookup) const {
    // Works on a copy, so the authored settings remain available unchanged.
    ServiceSettings result = *this;
    SettingOverrides::Apply(result.adListUrl, lookup, AdListUrlVariable);
    SettingOverrides::Apply(result.smallAdMarker, lookup, SmallAdMarkerVariable);
    SettingOverrides::Apply(result.geocodingBase, lookup, GeocodingBaseVariable);
    SettingOverrides::Apply(result.geocodingKey, lookup, GeocodingKeyVariable);
    SettingOverrides::Apply(result.ipServiceBase, lookup, IpServiceBaseVariable);
    SettingOverrides::Apply(result.web.caFile, lookup, CaFileVariable);
    // Trimming comes after the overrides so that it covers authored and replaced values alike. The
    // list address is left as written, since it is not a base to join paths to.
    result.geocodingBase = SettingOverrides::WithoutTrailingSlashes(std::move(result.geocodingBase));
    result.ipServiceBase = SettingOverrides::WithoutTrailingSlashes(std::move(result.ipServiceBase));
    return result;
}

} // namespace Corvane::Quintara::Content
