#include "content/ResultsTipPopup.h"

#include "app/screen/results/MenuScreenResultsTipPopup.h"
#include "content/ContentSettings.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/events/FocusScope.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/CancelButton.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/TouchTarget.h"

namespace Corvane::Quintara::Content {

namespace {

using Screen::Results::MenuScreenResultsTipPopup;

constexpr float CardWidth = 912.0f;
constexpr float CardHeight = 940.0f;
constexpr float CardPadding = 56.0f;
constexpr float TitleHeight = 150.0f;
constexpr float InSeconds = 0.3f;
constexpr float OutSeconds = 0.22f;
// How far below its place the popup starts, and sinks to, in reference units.
constexpr float Lift = 70.0f;
// The shade reaches past the page's edges, so the lift never uncovers a strip of the page.
constexpr float ShadeOverhang = 120.0f;

// The popup's alpha; while it is fully away it lets taps through to the page below, and its
// buttons are out of the keyboard's way.
void SetPopupAlpha(Engine::GameObject& popup, float alpha) {
    if (auto* group = popup.GetComponent<Engine::CanvasGroup>()) {
        group->SetAlpha(alpha);
        group->SetBlocksRaycasts(alpha > 0.0f);
        group->SetInteractable(alpha > 0.0f);
    }
}

Engine::AnimationClip Hold(float alpha) {
    Engine::AnimationClip clip(0.1f);
    clip.AddPropertyTrack(Engine::AnimationCurve::Constant(0.0f, 0.1f, alpha), SetPopupAlpha);
    return clip;
}

Engine::AnimationClip Move(float seconds, float fromAlpha, float toAlpha, float fromLift, float toLift,
                           float lift) {
    Engine::AnimationClip clip(seconds);
    clip.AddPropertyTrack(Engine::AnimationCurve::EaseInOut(0.0f, fromAlpha, seconds, toAlpha),
                          SetPopupAlpha);
    clip.AddOffsetTrack(Engine::AnimationCurve::EaseInOut(0.0f, fromLift, seconds, toLift),
                        {0.0f, -lift, 0.0f});
    return clip;
}

// Under reduced motion the popup only fades.
void AddAnimator(Engine::GameObject& popup, bool reducedMotion) {
    const float lift = reducedMotion ? 0.0f : Lift;
    Engine::AnimatorController controller;
    controller.AddState("Hidden", Hold(0.0f));
    controller.AddState("In", Move(InSeconds, 0.0f, 1.0f, 1.0f, 0.0f, lift));
    controller.AddState("Shown", Hold(1.0f));
    controller.AddState("Out", Move(OutSeconds, 1.0f, 0.0f, 0.0f, 1.0f, lift));
    controller.SetDefaultState("Hidden");
    // A second tip while one shows comes in again; a close while it comes in turns it round.
    controller.AddAnyStateTransition("In", "In");
    controller.AddAnyStateTransition("Out", "Out");
    controller.AddExitTransition("In", "Shown");
    controller.AddExitTransition("Out", "Hidden");
    popup.AddComponent<Engine::Animator>().SetController(std::move(controller));
}

Engine::Button& Shade(PageContext& context, Engine::GameObject& popup) {
    Engine::GameObject& shade = context.ui.Container("Shade", popup.GetTransform());
    shade.GetRectTransform()->Stretch({0, 0}, {1, 1}, {-ShadeOverhang, -ShadeOverhang},
                                      {-ShadeOverhang, -ShadeOverhang});
    auto& image = shade.AddComponent<Engine::Image>();
    image.SetColor(context.ui.GetTheme().palette.title.WithAlpha(0.55f));
    // A tap beside the card closes it; the keyboard has the close button and Escape for that.
    auto& button = shade.AddComponent<Engine::Button>();
    button.SetInTabOrder(false);
    return button;
}

} // namespace

MenuScreenResultsTipPopup& ResultsTipPopup::Build(PageContext& context, Engine::GameObject& page,
                                                  std::string closeLabel) {
    Engine::GameObject& popup = context.ui.Container("TipPopup", page.GetTransform());
    popup.AddComponent<Engine::CanvasGroup>();
    auto& component = popup.AddComponent<MenuScreenResultsTipPopup>();
    Shade(context, popup).onClick.Subscribe<&MenuScreenResultsTipPopup::Hide>(component);

    Engine::Image& card = context.ui.Surface(popup.GetTransform(), "Card");
    card.GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {CardWidth, CardHeight});
    Engine::GameObject& cardObject = card.GetGameObject();

    Engine::Text& title =
        context.ui.Paragraph(cardObject.GetTransform(), "Title", "", WidgetFactory::TextRole::Heading);
    title.GetRectTransform().Stretch({0, 1}, {1, 1}, {CardPadding, -(CardPadding + TitleHeight)},
                                     {CardPadding, CardPadding});
    title.SetAlignment(Engine::TextAnchor::MiddleLeft);

    const Theme::Layout& layout = context.ui.GetTheme().layout;
    const float closeTop = CardPadding + layout.buttonHeight;
    // The card's own scroll view, between the title and the close button, from the page's kind.
    Engine::RectTransform& content = context.ui.ScrollView(cardObject, 1);
    auto& scroll = static_cast<Engine::RectTransform&>(*content.Parent()->Parent());
    scroll.Stretch({0, 0}, {1, 1}, {0, closeTop + 24.0f}, {0, CardPadding + TitleHeight});
    content.GetGameObject().GetComponent<Engine::VerticalLayoutGroup>()->SetPadding(
        {CardPadding, CardPadding, 0.0f, CardPadding});
    Engine::Text& description =
        context.ui.Paragraph(content, "Description", "", WidgetFactory::TextRole::Body);

    Engine::Button& close =
        context.ui.PrimaryButton(cardObject.GetTransform(), "Close", std::move(closeLabel));
    close.GetGameObject().GetRectTransform()->Stretch({0, 0}, {1, 0}, {CardPadding, CardPadding},
                                                      {CardPadding, -closeTop});
    close.onClick.Subscribe<&MenuScreenResultsTipPopup::Hide>(component);
    popup.AddComponent<Engine::CancelButton>().SetButton(&close);
    popup.AddComponent<Engine::FocusScope>();
    close.GetGameObject().AddComponent<UI::TouchTarget>().ForGraphic(close.TargetGraphic());

    component.SetTitle(&title);
    component.SetDescription(&description);
    component.SetContent(&content);
    AddAnimator(popup, context.settings.ReducedMotion());
    return component;
}

} // namespace Corvane::Quintara::Content
