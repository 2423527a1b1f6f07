/*
 * Runs one banner slot from enabling to its picture. OnEnable either calls Fill at once or
 * subscribes it to the predecessor's OnFill. Fill takes an ad from CustomAds, rejects a picture
 * that a fellow shows, switches the two banners and raises OnFill, which sets off the next waiting
 * slot. Type, priority and fellows must be set before the slot is enabled, since OnEnable acts on
 * them.
 */
#include "app/ads/FillAd.h"

#include "app/ads/CustomAds.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/widgets/Image.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace Corvane::Quintara::Ads {

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

bool FillAd::ReadsAsWholeNumber(std::string_view link) {
    std::string_view number = Trimmed(link);
    // from_chars takes a '-' but no '+', and a '+' must be followed by a digit.
    if (number.starts_with('+')) {
        // " +123 " reads as 123, while "+" alone and "+-5" are refused here.
        number.remove_prefix(1);
        if (number.empty() || !std::isdigit(static_cast<unsigned char>(number.front())))
            return false;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must use up the whole text: "12a" stops at the 'a', and 2147483648 is out of
    // range, so both stay ordinary links.
    return error == std::errc{} && end == number.data() + number.size();
}

void FillAd::SetBanners(Engine::GameObject& defaultAd, Engine::GameObject& customAd,
                        Engine::Image& customAdImage) {
    m_DefaultAd = &defaultAd;
    m_CustomAd = &customAd;
    m_CustomAdImage = &customAdImage;
}

void FillAd::OpenLink() {
    if (!m_AdLink.empty())
        Engine::Application::OpenURL(m_AdLink);
}

FillAd* FillAd::Predecessor() const {
    // Empty handles are skipped, and of several fellows with the wanted priority the first in the
    // list counts.
    const auto found =
        std::find_if(m_FilledAds.begin(), m_FilledAds.end(), [this](const Engine::Handle<FillAd>& fellow) {
            return fellow && fellow->Priority() == m_Priority - 1;
        });
    return found == m_FilledAds.end() ? nullptr : found->Get();
}

void FillAd::OnEnable() {
    // Slots with priority 0 or less start the chain and wait for nobody.
    if (m_Priority <= 0) {
        Fill();
        return;
    }
    FillAd* predecessor = Predecessor();
    if (!predecessor)
        return;
    if (!predecessor->FilledTexture())
        predecessor->OnFill.Subscribe<&FillAd::Fill>(*this);
    else
        Fill();
}

void FillAd::OnDisable() {
    // Giving up the texture lets fellow slots show that picture, and makes a successor enabled
    // later wait for this slot's next fill.
    m_FilledTexture.reset();
}

void FillAd::OnDestroy() {
    // A predecessor that outlives this slot must not call into it.
    if (FillAd* predecessor = Predecessor())
        predecessor->OnFill.Unsubscribe<&FillAd::Fill>(*this);
}

void FillAd::Fill() {
    // A subscription serves one fill; OnEnable makes a new one when the slot has to wait again.
    if (m_Priority > 0)
        if (FillAd* predecessor = Predecessor())
            predecessor->OnFill.Unsubscribe<&FillAd::Fill>(*this);
    const auto ad = m_AdType == AdType::BIG ? CustomAds::GetBigAd() : CustomAds::GetSmallAd();
    std::shared_ptr<Engine::Texture2D> shown;
    if (ad) {
        m_AdLink = ReadsAsWholeNumber(ad->Link()) ? "tel://" + ad->Link() : ad->Link();
        // The repeat check comes before m_FilledTexture is set: if this slot is itself listed in
        // m_FilledAds, it would otherwise match its own new picture.
        shown = WithoutRepeat(ad->Texture());
        Show(shown);
        m_FilledTexture = shown;
    }
    if (m_DefaultAd)
        m_DefaultAd->SetActive(!shown);
    if (m_CustomAd)
        m_CustomAd->SetActive(static_cast<bool>(shown));
    // Raised last, so the next slot's repeat check already sees this slot's texture, and raised
    // without an ad too, so that waiting slots go on.
    OnFill.Raise();
}

std::shared_ptr<Engine::Texture2D> FillAd::WithoutRepeat(std::shared_ptr<Engine::Texture2D> picture) const {
    if (!picture)
        return picture;
    const bool repeated =
        std::any_of(m_FilledAds.begin(), m_FilledAds.end(), [&](const Engine::Handle<FillAd>& fellow) {
            // Comparing pointers is enough for one address, because the catalogue hands out the
            // same shared texture each time.
            return fellow && fellow->FilledTexture() == picture;
        });
    return repeated ? nullptr : picture;
}

void FillAd::Show(const std::shared_ptr<Engine::Texture2D>& picture) {
    if (!picture || !m_CustomAdImage)
        return;
    const Engine::Rect whole{0.0f, 0.0f, static_cast<float>(picture->Width()),
                             static_cast<float>(picture->Height())};
    m_CustomAdImage->SetSprite(Engine::Sprite::Create(picture, whole, {0.5f, 0.5f}));
    m_CustomAdImage->SetPreserveAspect(true);
}

} // namespace Corvane::Quintara::Ads
