#pragma once

#include "platform/core/Notification.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Image;
class Texture2D;
} // namespace Engine

namespace Corvane::Quintara::Ads {

// One banner place on a page. Each time it becomes active it takes the next ad of its size from
// the catalogue and shows its picture, or its default banner when there is no ad, no picture, or
// a fellow slot already shows that picture. Slots of one page fill in priority order: a slot
// waits for its predecessor (priority - 1) so it can see what that one shows.
class FillAd : public Engine::Behaviour {
public:
    enum class AdType { BIG = 0, SMALL = 1 };

    // Run at the end of every fill; later slots of the chain add their fill here.
    Engine::Notification<> OnFill;

    // Authored settings.
    void SetAdType(AdType type) { m_AdType = type; }
    void SetBanners(Engine::GameObject& defaultAd, Engine::GameObject& customAd,
                    Engine::Image& customAdImage);
    void SetFilledAds(std::vector<Engine::Handle<FillAd>> fellows) { m_FilledAds = std::move(fellows); }
    void SetPriority(std::int32_t priority) { m_Priority = priority; }

    std::int32_t Priority() const { return m_Priority; }
    const std::shared_ptr<Engine::Texture2D>& FilledTexture() const { return m_FilledTexture; }
    const std::string& AdLink() const { return m_AdLink; }

    // The banner's tap: opens the last ad's link (web addresses and "tel://" numbers only).
    void OpenLink();

    // A whole decimal number within 32 bits, sign and white space around it allowed: such a link
    // is a telephone number.
    static bool ReadsAsWholeNumber(std::string_view link);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fill();
    FillAd* Predecessor() const;
    std::shared_ptr<Engine::Texture2D> WithoutRepeat(std::shared_ptr<Engine::Texture2D> picture) const;
    void Show(const std::shared_ptr<Engine::Texture2D>& picture);

    AdType m_AdType = AdType::BIG;
    Engine::Handle<Engine::GameObject> m_DefaultAd;
    Engine::Handle<Engine::GameObject> m_CustomAd;
    Engine::Handle<Engine::Image> m_CustomAdImage;
    std::vector<Engine::Handle<FillAd>> m_FilledAds;
    std::shared_ptr<Engine::Texture2D> m_FilledTexture;
    std::string m_AdLink;
    std::int32_t m_Priority = 0;
};

} // namespace Corvane::Quintara::Ads
