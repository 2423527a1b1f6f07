/*
 * Builds a page from only a plain MenuScreen, the lead text looked up by the row's name, and an
 * empty body that fills the space left above the footer rows.
 */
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
    context.ui.Lead(page, text.lead, leadHeight);
    // The body starts at 1.6 header heights: a header of 200 gives a lead of 120 and a top of 320.
    context.ui.Body(page, "Body", layout.headerHeight + leadHeight, row.FooterRows());
    return screen;
}

} // namespace Corvane::Quintara::Content
