#include "content/ReadingPage.h"

#include "app/screen/MenuScreenAds.h"
#include "app/screen/intro/MenuScreenHowToPlay.h"
#include "app/screen/intro/MenuScreenIntro.h"
#include "content/PageTexts.h"
#include "platform/scene/GameObject.h"

namespace Corvane::Quintara::Content {

namespace {

// The lead and sections of a reading page, in a column that scrolls.
Engine::RectTransform& ReadingColumn(PageContext& context, Engine::GameObject& page, const PageRow& row,
                                     bool withIllustration) {
    const PageText& text = context.texts.Page(row.name);
    Engine::RectTransform& content = context.ui.ScrollView(page, row.FooterRows());
    if (withIllustration)
        context.ui.Illustration(content, "Illustration");
    if (!text.lead.empty())
        context.ui.Paragraph(content, "Lead", text.lead, WidgetFactory::TextRole::Lead);
    for (std::size_t index = 0; index < text.sections.size(); ++index)
        context.ui.Section(content, "Section" + std::to_string(index), text.sections[index]);
    return content;
}

} // namespace

Screen::MenuScreen& ReadingPage::Intro(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    auto& screen = page.AddComponent<Screen::MenuScreenIntro>();
    screen.SetContent(&ReadingColumn(context, page, row, true));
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
    ReadingColumn(context, page, row, false);
    return screen;
}

} // namespace Corvane::Quintara::Content
