/*
 * Fetches the ad list for the user's place, downloads the pictures and hands the ads out in
 * rotation. RequestAds waits for the geolocation, splits the answer into small and big ads and
 * starts one loading coroutine for each size that has any. Each size has an original list, which
 * holds the full cycle, and an available list, which holds what is left of it. The loaded ads and
 * the count of decoded bytes are shared by both sizes. GetBigAd and GetSmallAd can be called while
 * loading goes on, as they pick only from ads already loaded.
 */
#include "app/ads/CustomAds.h"

#include "app/ads/CityAds.h"
#include "app/geolocalization/GeolocalizationHelper.h"
#include "app/geolocalization/URLCleaner.h"
#include "extensions/ListExtensions.h"
#include "extensions/TextForm.h"
#include "platform/core/Log.h"
#include "platform/net/PercentEncoding.h"
#include "platform/net/WebRequest.h"
#include "platform/tasks/Awaitables.h"

#include <algorithm>
#include <fmt/format.h>

namespace Corvane::Quintara::Ads {

namespace {

using Engine::Log;
using Geolocalization::GeolocalizationHelper;

bool ContainsUrl(const std::vector<CityImageLink>& ads, const std::string& url) {
    return std::any_of(ads.begin(), ads.end(), [&url](const CityImageLink& ad) { return ad.url == url; });
}

// Four bytes a pixel: 912 x 360 takes 1,313,280 bytes. The casts come before the multiplication so
// that it is not done in int.
std::size_t DecodedBytes(const Engine::PictureHeader& header) {
    return static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height) * 4;
}

} // namespace

// The caps are read when the request options are built, so a change does not reach requests
// already under way.
void CustomAds::SetBodyCaps(std::size_t listCap, std::size_t pictureCap) {
    m_ListBodyCap = listCap;
    m_PictureBodyCap = pictureCap;
}

void CustomAds::Forget() {
    m_OriginalAvailableBigAdsUrl.clear();
    m_OriginalAvailableSmallAdsUrl.clear();
    m_AvailableBigAds.clear();
    m_AvailableSmallAds.clear();
    m_NextBigAd.clear();
    m_NextSmallAd.clear();
    m_LoadedAds.clear();
    // Goes with clearing m_LoadedAds: a count left standing would charge new pictures for ones no
    // longer kept.
    m_DecodedPictureBytes = 0;
}

void CustomAds::Start() {
    StartCoroutine(RequestAds());
}

Engine::Task CustomAds::RequestAds() {
    // State and city make up the search key, so it is built only once the lookup reports that it
    // is done.
    while (!GeolocalizationHelper::IsDone())
        co_await Engine::NextFrame{};
    const std::string cityToSearch = GeolocalizationHelper::State() + GeolocalizationHelper::City();
    // The cleaned key keeps what the cleaning does not touch; only what a path segment cannot carry
    // as it is (a letter outside the table, a slash, a '?') is percent-encoded.
    const std::string cityUrl =
        m_Url + Engine::PercentEncoding::Encode(Geolocalization::URLCleaner::Clean(cityToSearch),
                                                Engine::PercentEncoding::PathSegmentPunctuation);
    Engine::WebRequestOptions options;
    options.bodyCap = m_ListBodyCap;
    const Engine::WebRequest request = Engine::WebRequest::Get(cityUrl, options);
    Log::Info("Searching city: " + cityUrl);
    co_await request;
    Log::Info(request.text());
    // An empty answer skips the parsing and adds nothing to either list.
    if (!request.text().empty()) {
        const CityAds cityAds = CityAds::FromJson(request.text(), m_ListBodyCap);
        Log::Info(Extensions::TextForm::Of(cityAds));
        Log::Info(Extensions::TextForm::Of(cityAds.ads));
        Sort(cityAds.ads);
    }
    Log::Info(Extensions::ListExtensions::ToCommaSeparateList(m_OriginalAvailableSmallAdsUrl));
    Log::Info(Extensions::ListExtensions::ToCommaSeparateList(m_OriginalAvailableBigAdsUrl));
    // Copied only after Sort has filled and shortened the originals, so both lists start the cycle
    // with the same ads.
    m_AvailableSmallAds = m_OriginalAvailableSmallAdsUrl;
    m_AvailableBigAds = m_OriginalAvailableBigAdsUrl;
    if (!m_OriginalAvailableSmallAdsUrl.empty())
        StartCoroutine(LoadAllSmallTexture());
    if (!m_OriginalAvailableBigAdsUrl.empty())
        StartCoroutine(LoadAllBigTexture());
}

void CustomAds::Sort(const AdList& ads) {
    // The marker counts wherever it stands in the address, not just at its end. Ads without it are
    // big.
    for (const CityImageLink& ad : ads)
        (ad.url.find(m_SmallAdSufix) != std::string::npos ? m_OriginalAvailableSmallAdsUrl
                                                          : m_OriginalAvailableBigAdsUrl)
            .push_back(ad);
    KeepFirstAds(m_OriginalAvailableSmallAdsUrl, "small");
    KeepFirstAds(m_OriginalAvailableBigAdsUrl, "big");
}

void CustomAds::KeepFirstAds(AdList& ads, const char* size) const {
    if (ads.size() <= m_PictureLimits.adsPerSize)
        return;
    // With a limit of 8, a list of 11 keeps its first 8 in order and logs 3 as skipped.
    Log::InfoFormat("The ad list names {} {} ads; only the first {} are loaded, {} skipped", ads.size(), size,
                    m_PictureLimits.adsPerSize, ads.size() - m_PictureLimits.adsPerSize);
    ads.resize(m_PictureLimits.adsPerSize);
}

// Gives the reason for leaving a picture out, or an empty string when it may be decoded.
std::string CustomAds::Refusal(const Engine::PictureHeader& header) const {
    if (header.width > m_PictureLimits.maxWidth || header.height > m_PictureLimits.maxHeight)
        return fmt::format("its {} x {} picture is larger than the {} x {} a banner can use", header.width,
                           header.height, m_PictureLimits.maxWidth, m_PictureLimits.maxHeight);
    // Reaching the limit exactly is allowed. At 1824 x 720 a picture takes 5,253,120 bytes: four
    // fit into 24 MiB (25,165,824 bytes), a fifth would make 26,265,600 and is refused.
    if (m_DecodedPictureBytes + DecodedBytes(header) > m_PictureLimits.decodedBytes)
        return fmt::format("its {} x {} picture would take the decoded ad pictures over {} MiB", header.width,
                           header.height, m_PictureLimits.decodedBytes / (1024 * 1024));
    return {};
}

void CustomAds::Drop(const std::string& url, AdList& original, AdList& available) {
    const auto named = [&url](const CityImageLink& ad) {
        return ad.url == url;
    };
    // Both lists lose every entry with this address; one left in the original would come back with
    // the next refill. The url must not refer into either list, since erasing would invalidate it;
    // LoadAll passes one from its own copy.
    std::erase_if(original, named);
    std::erase_if(available, named);
    // As after a hand-out: a cycle with nothing left begins anew.
    if (available.empty())
        available = original;
}

Engine::Task CustomAds::LoadAllSmallTexture() {
    return LoadAll(m_AvailableSmallAds, m_OriginalAvailableSmallAdsUrl, m_AvailableSmallAds);
}

Engine::Task CustomAds::LoadAllBigTexture() {
    return LoadAll(m_AvailableBigAds, m_OriginalAvailableBigAdsUrl, m_AvailableBigAds);
}

// The ads are taken by value because the available list shrinks and refills through hand-outs
// while this coroutine waits, which would upset a loop over it. The two lists come by reference so
// that a dropped ad leaves the real rotation; they must outlive the coroutine.
Engine::Task CustomAds::LoadAll(AdList ads, AdList& original, AdList& available) {
    Engine::WebRequestOptions options;
    options.bodyCap = m_PictureBodyCap;
    for (const CityImageLink& ad : ads) {
        // A list may name one picture twice; its first download serves both entries, and a
        // picture left out once is not fetched again.
        if (m_LoadedAds.contains(ad.url) || !ContainsUrl(original, ad.url))
            continue;
        const Engine::WebRequest request = Engine::WebRequest::Get(ad.url, options);
        co_await request;
        // Told from the header, before a pixel is decoded. A body that is no picture is no such
        // case: its ad is handed out without a picture, as after a failed download.
        const auto header = request.pictureHeader();
        const std::string refusal = header ? Refusal(*header) : std::string();
        if (!refusal.empty()) {
            Log::Info("Ad " + ad.url + " skipped: " + refusal);
            Drop(ad.url, original, available);
            continue;
        }
        const std::size_t reserved = header ? DecodedBytes(*header) : 0;
        // Reserved before the wait, because the other size's loader may check the budget
        // meanwhile. With 20 MiB taken, a first picture of 3 MiB raises the count to 23 and a
        // second is refused at 26; counted only after decoding, both would pass.
        m_DecodedPictureBytes += reserved;
        const Engine::PictureDecode picture = request.DecodePicture();
        co_await picture;
        // A failed decode keeps no pixels, so its reservation is given back.
        if (!picture.texture())
            m_DecodedPictureBytes -= reserved;
        // Stored even without a texture, which marks the address as done: it is not fetched again
        // and its turn in the rotation can come.
        m_LoadedAds.emplace(ad.url, CityTextureLink(picture.texture(), ad.link));
    }
}

bool CustomAds::IsReady(const AdList& available, std::string& next) {
    // Finds the first ad in order whose loading has finished, so a slow one at the front does not
    // hold up those behind it. The lambda can name m_LoadedAds without a capture only because that
    // member is static.
    const auto loaded = std::find_if(available.begin(), available.end(),
                                     [](const CityImageLink& ad) { return m_LoadedAds.contains(ad.url); });
    if (loaded == available.end())
        return false;
    next = loaded->url;
    return true;
}

std::optional<CityTextureLink> CustomAds::HandOut(bool ready, const AdList& original, AdList& available,
                                                  const std::string& next) {
    if (!ready)
        return std::nullopt;
    // Throws if next was never loaded, so ready may be true only when next names a loaded ad. The
    // copy shares the picture instead of duplicating its pixels.
    const CityTextureLink ad = m_LoadedAds.at(next);
    const auto first = std::find_if(available.begin(), available.end(),
                                    [&](const CityImageLink& entry) { return entry.url == next; });
    // Only one entry goes, so an ad listed twice gets two turns in a cycle.
    if (first != available.end())
        available.erase(first);
    // With ads A and B, the list refills once both have been handed out. While B is still loading
    // after A's turn, there is no ad to give, as A does not return early.
    if (available.empty())
        available = original;
    return ad;
}

std::optional<CityTextureLink> CustomAds::GetBigAd() {
    // m_NextBigAd is passed by reference, so HandOut reads it after the readiness check has run.
    return HandOut(IsBigAdReady(), m_OriginalAvailableBigAdsUrl, m_AvailableBigAds, m_NextBigAd);
}

std::optional<CityTextureLink> CustomAds::GetSmallAd() {
    return HandOut(IsSmallAdReady(), m_OriginalAvailableSmallAdsUrl, m_AvailableSmallAds, m_NextSmallAd);
}

} // namespace Corvane::Quintara::Ads
