#include "content/PentagonPage.h"

#include "app/MenuController.h"
#include "app/screen/MenuScreenPentagon.h"
#include "content/ContentSettings.h"
#include "content/PageTexts.h"
#include "content/PentagonFigure.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/CanvasGroup.h"

namespace Corvane::Quintara::Content {

namespace {

// Reference units, measured down from the top of the page.
constexpr float LeadHeight = 150.0f;
constexpr float BoardRadius = 300.0f;
constexpr float BoardCentre = 830.0f;
constexpr float ItemsCentre = 1450.0f;
constexpr float ItemPitch = 112.0f;
// Wide enough for "SEDENTARISMO" at the smallest size the app sets a text at.
constexpr PentagonFigure::ChipLook ChipSize{{350.0f, 86.0f}, {}, {}, 42};

using Rects = std::vector<Engine::Handle<Engine::RectTransform>>;

// A container without a size of its own, centred `fromTop` below the top of the page: the chips'
// places are offsets from its centre, so they stay the same whatever the page's size.
Engine::GameObject& Group(PageContext& context, Engine::GameObject& page, std::string name, float fromTop) {
    Engine::GameObject& group = context.ui.Container(std::move(name), page.GetTransform());
    group.GetRectTransform()->Place({0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, -fromTop});
    return group;
}

// The keyword chips, the same for the items and the corners so that a landing looks seamless.
PentagonFigure::ChipLook Look(const PageContext& context) {
    const Theme::Palette& palette = context.ui.GetTheme().palette;
    PentagonFigure::ChipLook look = ChipSize;
    look.fill = palette.primary;
    look.text = palette.onPrimary;
    return look;
}

Rects BuildCorners(PageContext& context, Engine::GameObject& page) {
    Engine::GameObject& corners = Group(context, page, "Corners", BoardCentre);
    PentagonFigure::Board(context, corners.GetTransform(), BoardRadius);
    Rects rects;
    for (int corner = 0; corner < PentagonFigure::Corners; ++corner)
        rects.emplace_back(
            PentagonFigure::Chip(context, corners.GetTransform(), "Corner" + std::to_string(corner),
                                 PentagonFigure::ChipCentre(corner, BoardRadius, ChipSize.size.x),
                                 Look(context))
                .GetRectTransform());
    return rects;
}

Rects BuildItems(PageContext& context, Engine::GameObject& page) {
    Engine::GameObject& items = Group(context, page, "Items", ItemsCentre);
    Rects rects;
    for (int item = 0; item < PentagonFigure::Corners; ++item) {
        const float offset = (2.0f - static_cast<float>(item)) * ItemPitch;
        Engine::RectTransform& rect =
            *PentagonFigure::Chip(context, items.GetTransform(), "Item" + std::to_string(item),
                                  {0.0f, offset}, Look(context))
                 .GetRectTransform();
        // What fades an item that does not fly.
        rect.GetGameObject().AddComponent<Engine::CanvasGroup>();
        rects.emplace_back(rect);
    }
    return rects;
}

} // namespace

Screen::MenuScreen& PentagonPage::Build(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    auto& screen = page.AddComponent<Screen::MenuScreenPentagon>();
    context.ui.Lead(page, context.texts.Page(row.name).lead, LeadHeight);
    // Drawn in this order, so the items fly over the board and the corners.
    screen.SetStressorsPentagon(BuildCorners(context, page));
    screen.SetStressorsList(BuildItems(context, page));
    const AssemblyTiming& timing = context.settings.Assembly();
    screen.SetTweenDuration(timing.tweenDuration);
    screen.SetTweenCurve(timing.tweenCurve);
    screen.SetFlies(timing.flies);
    screen.SetDelayBetweenTweens(timing.delayBetweenTweens);
    screen.SetTimeToChangeScreen(timing.timeToChangeScreen);
    screen.SetMenuController(&context.controller);
    return screen;
}

} // namespace Corvane::Quintara::Content
