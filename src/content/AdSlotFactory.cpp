/*
 * Builds the banner slots of a page as scene objects under a column. The constructor loads the two
 * default pictures once; each slot then gets a default banner and a switched-off ad banner over
 * the same band, and both are handed to the slot's FillAd component once they exist. Chaining is a
 * separate last step, because it numbers finished slots and gives each one the whole list.
 */
#include "content/AdSlotFactory.h"

#include "app/LinkSettings.h"
#include "content/ArtLibrary.h"
#include "content/WidgetFactory.h"
#include "platform/core/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/widgets/AltText.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/TouchTarget.h"

namespace Corvane::Quintara::Content {

namespace {

constexpr float BigHeight = 360.0f;
constexpr float SmallHeight = 150.0f;

// A full-size banner: a picture over the slot that answers a tap.
Engine::Button& Banner(WidgetFactory& ui, Engine::Transform& slot, std::string name,
                       const std::shared_ptr<Engine::Sprite>& sprite, std::string words) {
    Engine::GameObject& banner = ui.Container(std::move(name), slot);
    banner.AddComponent<Engine::AltText>().SetText(std::move(words));
    auto& image = banner.AddComponent<Engine::Image>();
    image.SetPreserveAspect(true);
    // Without a sprite the image stays in place but is painted clear, so it can still take the tap
    // and no coloured block shows. The ad's banner relies on this, as it passes none.
    if (sprite)
        image.SetSprite(sprite);
    else
        image.SetColor(Engine::Color::Clear());
    return banner.AddComponent<Engine::Button>();
}

// The settings are looked up at each tap, so the link is not fixed when the slot is built.
void OpenBlog() {
    LinkSettings::Current().OpenBlog();
}

} // namespace

AdSlotFactory::AdSlotFactory(WidgetFactory& ui, const std::filesystem::path& artDirectory, BannerWords words)
    : m_Ui(ui), m_Words(std::move(words)) {
    // The library lives only inside this constructor. The shared pointers keep the sprites alive
    // after it, and the slots of this factory draw the same two.
    const ArtLibrary art(artDirectory);
    m_DefaultBig = art.Sprite("ad-default-big");
    m_DefaultSmall = art.Sprite("ad-default-small");
}

float AdSlotFactory::Height(Ads::FillAd::AdType type) {
    return type == Ads::FillAd::AdType::BIG ? BigHeight : SmallHeight;
}

Ads::FillAd& AdSlotFactory::Slot(Engine::Transform& column, int index, Ads::FillAd::AdType type,
                                 Engine::Action<> defaultTap) {
    Engine::GameObject& slot = m_Ui.Container("AdSlot" + std::to_string(index), column);
    auto& row = slot.AddComponent<Engine::LayoutElement>();
    row.SetPreferredHeight(Height(type));
    // The banners fill the slot, so a taller row is a larger target.
    slot.AddComponent<UI::TouchTarget>().ForRow(&row, nullptr, Height(type), 0.0f);
    auto& fill = slot.AddComponent<Ads::FillAd>();

    const bool big = type == Ads::FillAd::AdType::BIG;
    Engine::Button& defaultAd =
        Banner(m_Ui, slot.GetTransform(), "Default", big ? m_DefaultBig : m_DefaultSmall, m_Words.blog);
    defaultAd.onClick.Subscribe(defaultTap);

    // The ad's picture sits on a clear hit surface the size of the band, so a tap beside a
    // narrower picture still reaches the ad.
    Engine::Button& customAd = Banner(m_Ui, slot.GetTransform(), "Custom", nullptr, m_Words.ad);
    customAd.onClick.Subscribe<&Ads::FillAd::OpenLink>(fill);
    Engine::GameObject& picture = m_Ui.Container("Image", customAd.GetGameObject().GetTransform());
    auto& image = picture.AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    customAd.GetGameObject().SetActive(false);

    fill.SetAdType(type);
    fill.SetBanners(defaultAd.GetGameObject(), customAd.GetGameObject(), image);
    return fill;
}

Ads::FillAd& AdSlotFactory::ResultSlot(Engine::Transform& parent) {
    // Index 0 names the band AdSlot0. The slot is not chained here, so its priority stays as
    // FillAd starts it.
    return Slot(parent, 0, Ads::FillAd::AdType::BIG, Engine::Action<>::Bind(&OpenBlog));
}

void AdSlotFactory::Chain(const std::vector<Ads::FillAd*>& slots) {
    // Each slot receives the full list, itself included. Three slots get priorities 0, 1 and 2; an
    // empty list does nothing. The pointers are dereferenced unchecked, so none may be null.
    std::vector<Engine::Handle<Ads::FillAd>> fellows(slots.begin(), slots.end());
    for (std::size_t priority = 0; priority < slots.size(); ++priority) {
        slots[priority]->SetPriority(static_cast<std::int32_t>(priority));
        slots[priority]->SetFilledAds(fellows);
    }
}

} // namespace Corvane::Quintara::Content
