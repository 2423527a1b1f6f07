#pragma once

#include "app/ads/FillAd.h"
#include "platform/core/Action.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Corvane::Quintara::Content {

class WidgetFactory;

// The banner slots of the pages. A slot is a band of a page's column named AdSlotN, with two
// children: Default, the app's own banner (a tap runs the page's own link), and Custom, the ad's
// picture (its Image child is the slot's m_CustomAdImage; a tap opens the ad's link). A new slot
// shows its default banner until it first fills.
class AdSlotFactory {
public:
    // What a screen reader says of a banner: the blog's own, and an ad (whose picture has no words
    // of ours).
    struct BannerWords {
        std::string blog;
        std::string ad;
    };

    AdSlotFactory(WidgetFactory& ui, const std::filesystem::path& artDirectory, BannerWords words);

    Ads::FillAd& Slot(Engine::Transform& column, int index, Ads::FillAd::AdType type,
                      Engine::Action<> defaultTap);
    // A result page's one big banner, at the end of `parent` (the page's content); its default
    // invites to the blog.
    Ads::FillAd& ResultSlot(Engine::Transform& parent);
    // Slots of one page: priorities 0, 1, ... in this order, each coordinating with all of them.
    static void Chain(const std::vector<Ads::FillAd*>& slots);

    // The band's height in reference units.
    static float Height(Ads::FillAd::AdType type);

private:
    WidgetFactory& m_Ui;
    std::shared_ptr<Engine::Sprite> m_DefaultBig;
    std::shared_ptr<Engine::Sprite> m_DefaultSmall;
    BannerWords m_Words;
};

} // namespace Corvane::Quintara::Content
