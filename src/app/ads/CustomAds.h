#pragma once

#include "app/ads/AdPictureLimits.h"
#include "app/ads/CityImageLink.h"
#include "app/ads/CityTextureLink.h"
#include "platform/net/WebTransfer.h"
#include "platform/scene/Behaviour.h"
#include "platform/tasks/Task.h"
#include "platform/ui/drawing/PictureHeader.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Quintara::Ads {

// The run's banner ads for the person's place: once the location resolver is done it fetches the
// list for that place, sorts it into big and small ads by the picture address, downloads the
// pictures one by one per size and hands them out in rotation. The lists and loaded ads are
// process-wide; the list is fetched once per run. What is kept of the pictures is bounded
// (AdPictureLimits): an ad over a bound leaves the rotation with one log line, told from its
// picture's header before any pixel is decoded, and pictures are decoded away from the frame.
class CustomAds : public Engine::Behaviour {
public:
    // Authored settings: the ad-list address the search key is appended to, and the marker that
    // makes an ad small when its picture address contains it.
    void SetUrl(std::string url) { m_Url = std::move(url); }
    void SetSmallAdSufix(std::string marker) { m_SmallAdSufix = std::move(marker); }
    // Bounds on what a list and a picture may weigh.
    void SetBodyCaps(std::size_t listCap, std::size_t pictureCap);
    // Bounds on how many pictures are kept decoded, and how large.
    void SetPictureLimits(const AdPictureLimits& limits) { m_PictureLimits = limits; }

    // The next loaded ad of the rotation, or none.
    static std::optional<CityTextureLink> GetBigAd();
    static std::optional<CityTextureLink> GetSmallAd();

    // Back to the state before any list arrived, for a second run in one process (tests).
    static void Forget();

protected:
    void Start() override;

private:
    using AdList = std::vector<CityImageLink>;

    Engine::Task RequestAds();
    Engine::Task LoadAllSmallTexture();
    Engine::Task LoadAllBigTexture();
    // Downloads `ads` one after the other; the sequence is fixed when the task starts. An ad whose
    // picture is over the limits leaves its size's lists, `original` and `available`.
    Engine::Task LoadAll(AdList ads, AdList& original, AdList& available);
    void Sort(const AdList& ads);
    // Only the first ads of a size stay in the catalogue.
    void KeepFirstAds(AdList& ads, const char* size) const;
    // Why a picture of this size is not kept (for the log line), or an empty text.
    std::string Refusal(const Engine::PictureHeader& header) const;
    static void Drop(const std::string& url, AdList& original, AdList& available);
    static bool IsBigAdReady() { return IsReady(m_AvailableBigAds, m_NextBigAd); }
    static bool IsSmallAdReady() { return IsReady(m_AvailableSmallAds, m_NextSmallAd); }
    // The first ad of the cycle that has finished loading, noted in `next`.
    static bool IsReady(const AdList& available, std::string& next);
    static std::optional<CityTextureLink> HandOut(bool ready, const AdList& original, AdList& available,
                                                  const std::string& next);

    std::string m_Url;
    std::string m_SmallAdSufix;
    std::size_t m_ListBodyCap = Engine::WebRequestOptions::TextBodyCap;
    std::size_t m_PictureBodyCap = Engine::WebRequestOptions::PictureBodyCap;
    AdPictureLimits m_PictureLimits;

    // Each size's full list (fixed once the list arrived), what is left of the current cycle, and
    // the ad the last successful readiness check found; every finished download by address.
    static inline AdList m_OriginalAvailableBigAdsUrl;
    static inline AdList m_OriginalAvailableSmallAdsUrl;
    static inline AdList m_AvailableBigAds;
    static inline AdList m_AvailableSmallAds;
    static inline std::string m_NextBigAd;
    static inline std::string m_NextSmallAd;
    static inline std::map<std::string, CityTextureLink> m_LoadedAds;
    // The decoded size of the kept pictures and of those being decoded.
    static inline std::size_t m_DecodedPictureBytes = 0;
};

} // namespace Corvane::Quintara::Ads
