#include "content/PlaceholderPage.h"

#include "app/screen/MenuScreen.h"
#include "content/PageTexts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/widgets/Text.h"

namespace Corvane::Quintara::Content {

Screen::MenuScreen& PlaceholderPage::Build(PageContext& context, Engine::GameObject& page,
                                           const PageRow& row) {
    auto& screen = page.AddComponent<Screen::MenuScreen>();
    const PageText& text = context.texts.Page(row.name);
    const Theme::Layout& layout = context.ui.GetTheme().layout;
    const float leadHeight = layout.headerHeight * 0.6f;
    Engine::Text& lead =
        context.ui.Paragraph(page.GetTransform(), "Lead", text.lead, WidgetFactory::TextRole::Lead);
    lead.GetRectTransform().Stretch({0, 1}, {1, 1}, {layout.margin, -(layout.headerHeight + leadHeight)},
                                    {layout.margin, layout.headerHeight});
    context.ui.Body(page, "Body", layout.headerHeight + leadHeight, row.FooterRows());
    return screen;
}

} // namespace Corvane::Quintara::Content
