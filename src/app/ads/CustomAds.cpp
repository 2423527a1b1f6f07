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

namespace Corvane::Quintara::Ads {

namespace {

using Engine::Log;
using Geolocalization::GeolocalizationHelper;

} // namespace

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
}

void CustomAds::Start() {
    StartCoroutine(RequestAds());
}

Engine::Task CustomAds::RequestAds() {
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
    if (!request.text().empty()) {
        const CityAds cityAds = CityAds::FromJson(request.text(), m_ListBodyCap);
        Log::Info(Extensions::TextForm::Of(cityAds));
        Log::Info(Extensions::TextForm::Of(cityAds.ads));
        Sort(cityAds.ads);
    }
    Log::Info(Extensions::ListExtensions::ToCommaSeparateList(m_OriginalAvailableSmallAdsUrl));
    Log::Info(Extensions::ListExtensions::ToCommaSeparateList(m_OriginalAvailableBigAdsUrl));
    m_AvailableSmallAds = m_OriginalAvailableSmallAdsUrl;
    m_AvailableBigAds = m_OriginalAvailableBigAdsUrl;
    if (!m_OriginalAvailableSmallAdsUrl.empty())
        StartCoroutine(LoadAllSmallTexture());
    if (!m_OriginalAvailableBigAdsUrl.empty())
        StartCoroutine(LoadAllBigTexture());
}

void CustomAds::Sort(const AdList& ads) {
    for (const CityImageLink& ad : ads)
        (ad.url.find(m_SmallAdSufix) != std::string::npos ? m_OriginalAvailableSmallAdsUrl
                                                          : m_OriginalAvailableBigAdsUrl)
            .push_back(ad);
}

Engine::Task CustomAds::LoadAllSmallTexture() {
    return LoadAll(m_AvailableSmallAds);
}

Engine::Task CustomAds::LoadAllBigTexture() {
    return LoadAll(m_AvailableBigAds);
}

Engine::Task CustomAds::LoadAll(AdList ads) {
    Engine::WebRequestOptions options;
    options.bodyCap = m_PictureBodyCap;
    for (const CityImageLink& ad : ads) {
        // A list may name one picture twice; its first download serves both entries.
        if (m_LoadedAds.contains(ad.url))
            continue;
        const Engine::WebRequest request = Engine::WebRequest::Get(ad.url, options);
        co_await request;
        m_LoadedAds.emplace(ad.url, CityTextureLink(request.texture(), ad.link));
    }
}

bool CustomAds::IsReady(const AdList& available, std::string& next) {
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
    const CityTextureLink ad = m_LoadedAds.at(next);
    const auto first = std::find_if(available.begin(), available.end(),
                                    [&](const CityImageLink& entry) { return entry.url == next; });
    if (first != available.end())
        available.erase(first);
    if (available.empty())
        available = original;
    return ad;
}

std::optional<CityTextureLink> CustomAds::GetBigAd() {
    return HandOut(IsBigAdReady(), m_OriginalAvailableBigAdsUrl, m_AvailableBigAds, m_NextBigAd);
}

std::optional<CityTextureLink> CustomAds::GetSmallAd() {
    return HandOut(IsSmallAdReady(), m_OriginalAvailableSmallAdsUrl, m_AvailableSmallAds, m_NextSmallAd);
}

} // namespace Corvane::Quintara::Ads
