#include "content/ReadingPage.h"

#include "app/screen/MenuScreenAds.h"
#include "app/screen/intro/MenuScreenHowToPlay.h"
#include "app/screen/intro/MenuScreenIntro.h"
#include "content/AdSlotFactory.h"
#include "content/PageTexts.h"
#include "platform/scene/GameObject.h"

#include <functional>

namespace Corvane::Quintara::Content {

namespace {

// The lead and sections of a reading page, in a column that scrolls; `afterLead` adds the page's
// banners where they are seen without scrolling.
Engine::RectTransform& ReadingColumn(PageContext& context, Engine::GameObject& page, const PageRow& row,
                                     bool withIllustration,
                                     const std::function<void(Engine::RectTransform&)>& afterLead = {}) {
    const PageText& text = context.texts.Page(row.name);
    Engine::RectTransform& content = context.ui.ScrollView(page, row.FooterRows());
    if (withIllustration)
        context.ui.Illustration(content, "Illustration");
    if (!text.lead.empty())
        context.ui.Paragraph(content, "Lead", text.lead, WidgetFactory::TextRole::Lead);
    if (afterLead)
        afterLead(content);
    for (std::size_t index = 0; index < text.sections.size(); ++index)
        context.ui.Section(content, "Section" + std::to_string(index), text.sections[index]);
    return content;
}

} // namespace

Screen::MenuScreen& ReadingPage::Intro(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    auto& screen = page.AddComponent<Screen::MenuScreenIntro>();
    // The small banner's default invites to the blog, as the page's own link does.
    const auto openBlog = Engine::Action<>::Bind<&Screen::MenuScreenIntro::OpenBlog>(screen);
    screen.SetContent(&ReadingColumn(context, page, row, true, [&](Engine::RectTransform& column) {
        context.adSlots.Slot(column, 0, Ads::FillAd::AdType::SMALL, openBlog);
    }));
    return screen;
}

Screen::MenuScreen& ReadingPage::HowToPlay(PageContext& context, Engine::GameObject& page,
                                           const PageRow& row) {
    auto& screen = page.AddComponent<Screen::MenuScreenHowToPlay>();
    screen.SetContent(&ReadingColumn(context, page, row, false));
    return screen;
}

Screen::MenuScreen& ReadingPage::Ads(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    auto& screen = page.AddComponent<Screen::MenuScreenAds>();
    // Two big banners in a chain, so the page never shows one picture twice.
    const auto openBlog = Engine::Action<>::Bind<&Screen::MenuScreenAds::OpenBlog>(screen);
    ReadingColumn(context, page, row, false, [&](Engine::RectTransform& column) {
        Ads::FillAd& first = context.adSlots.Slot(column, 0, Ads::FillAd::AdType::BIG, openBlog);
        Ads::FillAd& second = context.adSlots.Slot(column, 1, Ads::FillAd::AdType::BIG, openBlog);
        AdSlotFactory::Chain({&first, &second});
    });
    return screen;
}

} // namespace Corvane::Quintara::Content
