#include "content/PyramidPage.h"

#include "app/AdjustAlphaThreshold.h"
#include "app/DraggableUIObject.h"
#include "app/PinGrip.h"
#include "app/PinTray.h"
#include "app/StressorWithPin.h"
#include "app/screen/reduce/MenuScreenReduce.h"
#include "app/screen/reduce/ReduceStressor.h"
#include "app/screen/stress/MenuScreenStress.h"
#include "app/screen/stress/StressStressor.h"
#include "content/ArtLibrary.h"
#include "content/ContentSettings.h"
#include "content/PageTexts.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/widgets/AltText.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/TouchTarget.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Quintara::Content {

namespace {

using Engine::Vector2;

// The page's measures in reference pixels, from the bottom edge up: the footer, the tray of
// pins, the word for the bottom of the scale, the pyramid (its picture 640 x 560, apex at the
// top centre) and the instruction under the title.
constexpr float TrayInset = 40;
constexpr float TrayGap = 20;
constexpr float TrayHeight = 405;
constexpr float ScaleWordHeight = 60;
// The smallest size the app sets a text at: 12 px on a phone 320 px wide.
constexpr int ScaleWordSize = 42;
// Between the pyramid's base and the word under it: room for the badge of a pin placed at the
// very bottom, so that it never covers the word.
constexpr float BadgeClearance = 52;
constexpr float PyramidHeight = 560;
constexpr float PyramidWidth = PyramidHeight * 800.0f / 700.0f;
constexpr float LeadHeight = 150;
// The words beside the apex fill the top corners that the triangle leaves free; the tutorial's
// hint takes two lines over the apex.
constexpr float HintHeight = 110;
constexpr float CornerWidth = 330;

// A pin is drawn 96 x 120 with its point's tip as pivot; its round head's centre lies 75 above
// the tip. The keyword's badge hangs under the tip.
constexpr Vector2 PinSize{96, 120};
constexpr float PinHeadCentre = 75;
constexpr float HighlightSize = 144;
constexpr Vector2 BadgeSize{380, 64};
constexpr int BadgeTextSize = ScaleWordSize;
// The pins rest in three staggered rows, two, one and two, so that labels of the longest keyword
// ("SEDENTARISMO") never meet: the heights of the rows' tips above the tray's bottom. Each row's
// labels clear the bodies and labels of the row below.
constexpr float LowerTip = 76;
constexpr float MiddleTip = 150;
constexpr float UpperTip = 276;

// The tutorial's hand points with its fingertip, which lies at (64, 26) of its drawing's 160 x 210
// units (the picture is rendered at the size it is shown). It touches the top of the pin's head,
// small enough that the palm stays above the label under the pin.
constexpr Vector2 HandSize{100, 131};
constexpr float HandTouch = 112;
constexpr Vector2 HandFingertip{64.0f / 160.0f, 1.0f - 26.0f / 210.0f};
// How far up the pyramid the tutorial's drag ends, and how long one showing of it lasts.
constexpr float TutorialDropHeight = 0.55f;
constexpr float TutorialLoop = 2.8f;

// The measures above are for a page of the reference height. On a taller one the tray, the
// pyramid and its words keep together and stand in the middle of the room the page has over the
// reference: each is anchored at the page's middle, this far above it.
constexpr float ReferenceMiddle = 1920.0f * 0.5f;
constexpr float Middle = 0.5f;
float AboveMiddle(float fromBottom) {
    return fromBottom - ReferenceMiddle;
}

float FooterTop(const PageContext& context, const PageRow& row) {
    return context.ui.FooterHeight(row.FooterRows());
}
float TrayBottom(const PageContext& context, const PageRow& row) {
    return FooterTop(context, row) + TrayGap;
}
float PyramidBottom(const PageContext& context, const PageRow& row) {
    return TrayBottom(context, row) + TrayHeight + ScaleWordHeight + BadgeClearance;
}

// Where pin N rests: its anchor across the tray and its tip's height above the tray's bottom: the
// first two at the quarters of the upper row, the third in the middle, the last two at the
// quarters below.
Vector2 PinRest(int index) {
    static_assert(PyramidPage::PinCount == 5, "the tray's rows hold five pins");
    constexpr std::array<Vector2, PyramidPage::PinCount> rests{
        {{0.25f, UpperTip}, {0.75f, UpperTip}, {0.5f, MiddleTip}, {0.25f, LowerTip}, {0.75f, LowerTip}}};
    return rests.at(static_cast<std::size_t>(index));
}

Engine::GameObject& UiObject(Engine::GameObject& parent, std::string name) {
    return parent.GetScene().CreateUiObject(std::move(name), &parent.GetTransform());
}

// The tray's rectangle: the page's width less the insets, above the footer.
void StretchOverTray(Engine::RectTransform& rect, const PageContext& context, const PageRow& row) {
    const float bottom = TrayBottom(context, row);
    rect.Stretch({0, Middle}, {1, Middle}, {TrayInset, AboveMiddle(bottom)},
                 {TrayInset, -AboveMiddle(bottom + TrayHeight)});
}

Engine::Image& Picture(Engine::GameObject& object, std::shared_ptr<Engine::Sprite> sprite, bool hit) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetRaycastTarget(hit);
    return image;
}

// Behind everything: takes the taps that land beside the page's widgets.
void Backdrop(Engine::GameObject& page) {
    Engine::GameObject& backdrop = UiObject(page, "Backdrop");
    backdrop.GetRectTransform()->Stretch({0, 0}, {1, 1});
    backdrop.AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
}

void Lead(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    const Theme::Layout& layout = context.ui.GetTheme().layout;
    Engine::Text& lead = context.ui.Paragraph(page.GetTransform(), "Lead", context.texts.Page(row.name).lead,
                                              WidgetFactory::TextRole::Lead);
    lead.GetRectTransform().Stretch({0, 1}, {1, 1}, {layout.margin, -(layout.headerHeight + LeadHeight)},
                                    {layout.margin, layout.headerHeight});
}

// The drop target: scored by height between its bottom and top edges, hit only where drawn.
void Pyramid(PageContext& context, Engine::GameObject& page, const PageRow& row, std::string_view art) {
    Engine::GameObject& pyramid = UiObject(page, "Pyramid");
    pyramid.GetRectTransform()->Place({0.5f, Middle}, {0.5f, 0}, {PyramidWidth, PyramidHeight},
                                      {0, AboveMiddle(PyramidBottom(context, row))});
    Engine::Image& image = Picture(pyramid, context.art.Sprite(art), true);
    if (!image.GetSprite())
        image.SetColor(context.ui.GetTheme().palette.secondary);
    pyramid.SetTag(std::string(PyramidPage::DropTag));
    pyramid.AddComponent<AdjustAlphaThreshold>();
    pyramid.AddComponent<Engine::AltText>().SetText(context.texts.Label(row.name, "Pyramid"));
}

Engine::Text& Word(PageContext& context, Engine::GameObject& page, const PageRow& row, std::string name,
                   int size, Engine::TextAnchor alignment) {
    const Theme& theme = context.ui.GetTheme();
    Engine::Text& word = context.ui.Paragraph(page.GetTransform(), name, context.texts.Label(row.name, name),
                                              WidgetFactory::TextRole::Body);
    word.SetFontSize(size);
    word.SetBold(true);
    word.SetColor(theme.palette.heading);
    word.SetAlignment(alignment);
    return word;
}

// The words at the scale's ends: under the pyramid's base, and beside its apex in the top-left
// corner that the triangle leaves free.
void ScaleWords(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    const Theme::Layout& layout = context.ui.GetTheme().layout;
    const float pyramidBottom = PyramidBottom(context, row);
    Engine::Text& bottom =
        Word(context, page, row, "ScaleBottom", ScaleWordSize, Engine::TextAnchor::MiddleCenter);
    bottom.GetRectTransform().Place({0.5f, Middle}, {0.5f, 1}, {PyramidWidth, ScaleWordHeight},
                                    {0, AboveMiddle(pyramidBottom - BadgeClearance)});
    Engine::Text& top = Word(context, page, row, "ScaleTop", ScaleWordSize, Engine::TextAnchor::UpperLeft);
    top.GetRectTransform().Place({0, Middle}, {0, 1}, {CornerWidth, 3 * ScaleWordHeight},
                                 {layout.margin, AboveMiddle(pyramidBottom + PyramidHeight)});
}

// The keyword's badge under the pin's tip; the text is the pin's label.
Engine::Text& Badge(PageContext& context, Engine::GameObject& pin) {
    const Theme& theme = context.ui.GetTheme();
    Engine::GameObject& badge = UiObject(pin, "Badge");
    badge.GetRectTransform()->Place({0.5f, 0}, {0.5f, 1}, BadgeSize, {0, -6});
    Engine::Image& image = Picture(badge, context.art.Sprite("button", {56, 56, 56, 56}), true);
    image.SetType(Engine::Image::Type::Sliced);
    image.SetPixelsPerUnitMultiplier(2.0f);
    image.SetColor(theme.palette.primary);
    Engine::Text& label =
        context.ui.Paragraph(badge.GetTransform(), "Label", {}, WidgetFactory::TextRole::Body);
    label.GetRectTransform().Stretch({0, 0}, {1, 1});
    label.SetFontSize(BadgeTextSize);
    label.SetBold(true);
    label.SetColor(theme.palette.onPrimary);
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    label.SetHorizontalOverflow(Engine::Text::WrapMode::Overflow);
    return label;
}

Engine::GameObject& Highlight(PageContext& context, Engine::GameObject& pin) {
    Engine::GameObject& highlight = UiObject(pin, "Highlight");
    highlight.GetRectTransform()->Place({0.5f, 0}, {0.5f, 0.5f}, {HighlightSize, HighlightSize},
                                        {0, PinHeadCentre});
    Picture(highlight, context.art.Sprite("pin-highlight"), false);
    highlight.SetActive(false);
    return highlight;
}

// The pin's own object is its draggable picture, so a press anywhere on it (or on its badge)
// starts the drag.
template <class Pin>
StressorWithPin& MakePin(PageContext& context, Engine::GameObject& tray, PinTray& arranger, int index) {
    Engine::GameObject& object = UiObject(tray, "Pin" + std::to_string(index));
    const Vector2 rest = PinRest(index);
    object.GetRectTransform()->Place({rest.x, 0}, {0.5f, 0}, PinSize, {0, rest.y});
    Engine::Image& body = Picture(object, context.art.Sprite("pin"), true);
    body.SetPreserveAspect(true);
    object.AddComponent<UI::TouchTarget>().ForGraphic(&body);
    auto& pin = object.AddComponent<Pin>();
    object.AddComponent<DraggableUIObject>().SetDropTag(std::string(PyramidPage::DropTag));
    pin.SetHighlight(&Highlight(context, object));
    pin.SetLabel(&Badge(context, object));
    auto& grip = object.AddComponent<PinGrip>();
    grip.SetTray(&arranger);
    grip.SetPin(&pin);
    return pin;
}

template <class Pin>
std::vector<Engine::Handle<StressorWithPin>> Tray(PageContext& context, Engine::GameObject& page,
                                                  const PageRow& row) {
    Engine::GameObject& tray = UiObject(page, "Pins");
    StretchOverTray(*tray.GetRectTransform(), context, row);
    Engine::Image& card = Picture(tray, context.art.Sprite("card", {64, 64, 64, 64}), false);
    card.SetType(Engine::Image::Type::Sliced);
    auto& arranger = tray.AddComponent<PinTray>();
    arranger.SetCard(&card);
    arranger.SetBounds(page.GetRectTransform());
    std::vector<Engine::Handle<Engine::RectTransform>> words;
    for (const char* name : {"Title", "Lead", "ScaleTop", "ScaleBottom"})
        if (Engine::Transform* word = page.GetTransform().Find(name))
            words.emplace_back(dynamic_cast<Engine::RectTransform*>(word));
    arranger.SetObstacles(std::move(words));
    std::vector<Engine::Handle<StressorWithPin>> pins;
    for (int index = 0; index < PyramidPage::PinCount; ++index)
        pins.emplace_back(&MakePin<Pin>(context, tray, arranger, index));
    arranger.SetPins(pins);
    return pins;
}

void SetGroupAlpha(Engine::GameObject& object, float alpha) {
    if (auto* group = object.GetComponent<Engine::CanvasGroup>())
        group->SetAlpha(alpha);
}

// One showing of the drag, over and over: the hand fades in on the first pin, carries a faint pin
// up the pyramid, holds, and fades out. Under reduced motion it does not travel: it fades out on
// the pin and in again on the pyramid, moving only while it is unseen.
void AnimateDrag(Engine::GameObject& drag, Vector2 travel, bool reducedMotion) {
    Engine::AnimationClip clip(TutorialLoop);
    const Engine::AnimationCurve way =
        reducedMotion ? Engine::AnimationCurve{{0, 0}, {1.0f, 0}, {1.05f, 1}, {TutorialLoop, 1}}
                      : Engine::AnimationCurve{{0, 0}, {0.5f, 0}, {1.7f, 1}, {TutorialLoop, 1}};
    const Engine::AnimationCurve shown =
        reducedMotion ? Engine::AnimationCurve{{0, 0},     {0.3f, 1}, {0.8f, 1}, {1.0f, 0},        {1.05f, 0},
                                               {1.35f, 1}, {2.2f, 1}, {2.6f, 0}, {TutorialLoop, 0}}
                      : Engine::AnimationCurve{{0, 0}, {0.3f, 1}, {2.2f, 1}, {2.6f, 0}, {TutorialLoop, 0}};
    clip.AddOffsetTrack(way, {travel.x, travel.y, 0});
    clip.AddPropertyTrack(shown, SetGroupAlpha);
    Engine::AnimatorController controller;
    controller.AddState("Demo", std::move(clip));
    controller.SetDefaultState("Demo");
    controller.AddExitTransition("Demo", "Demo");
    drag.AddComponent<Engine::Animator>().SetController(std::move(controller));
}

// The hand and the faint pin it carries, from the first pin's rest (over a copy of the tray's
// rectangle) towards a point a little right of the pyramid's axis.
void TutorialDrag(PageContext& context, Engine::GameObject& tutorial, const PageRow& row) {
    Engine::GameObject& track = UiObject(tutorial, "Track");
    StretchOverTray(*track.GetRectTransform(), context, row);
    const Vector2 rest = PinRest(0);
    Engine::GameObject& drag = UiObject(track, "Drag");
    drag.GetRectTransform()->Place({rest.x, 0}, {0.5f, 0.5f}, {1, 1}, {0, rest.y});
    drag.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& ghost = UiObject(drag, "Pin");
    ghost.GetRectTransform()->Place({0.5f, 0.5f}, {0.5f, 0}, PinSize);
    Engine::Image& ghostImage = Picture(ghost, context.art.Sprite("pin"), false);
    ghostImage.SetPreserveAspect(true);
    ghostImage.SetColor({1, 1, 1, 0.6f});
    Engine::GameObject& hand = UiObject(drag, "Hand");
    hand.GetRectTransform()->Place({0.5f, 0.5f}, HandFingertip, HandSize, {0, HandTouch});
    Picture(hand, context.art.Sprite("hand"), false).SetPreserveAspect(true);
    // The way is measured on the reference canvas's width.
    const Vector2 start{TrayInset + (1080.0f - 2 * TrayInset) * rest.x, TrayBottom(context, row) + rest.y};
    const Vector2 end{540.0f + PyramidWidth * 0.08f,
                      PyramidBottom(context, row) + PyramidHeight * TutorialDropHeight};
    AnimateDrag(drag, end - start, context.settings.ReducedMotion());
}

// The hint over the apex, across the page, in the band between the instruction and the pyramid.
void TutorialHint(PageContext& context, Engine::GameObject& tutorial, const PageRow& row) {
    const Theme& theme = context.ui.GetTheme();
    Engine::Text& hint = Word(context, tutorial, row, "Hint", ScaleWordSize, Engine::TextAnchor::LowerCenter);
    hint.SetBold(false);
    hint.SetColor(theme.palette.text);
    hint.GetRectTransform().Place({0.5f, Middle}, {0.5f, 0}, {1080.0f - 2 * theme.layout.margin, HintHeight},
                                  {0, AboveMiddle(PyramidBottom(context, row) + PyramidHeight)});
}

// The overlay shown while no pin is placed. Nothing in it takes the pointer.
Engine::GameObject& Tutorial(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    Engine::GameObject& tutorial = UiObject(page, "Tutorial");
    tutorial.GetRectTransform()->Stretch({0, 0}, {1, 1});
    tutorial.AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);
    TutorialDrag(context, tutorial, row);
    TutorialHint(context, tutorial, row);
    return tutorial;
}

template <class PageScreen, class Pin>
Screen::MenuScreen& Build(PageContext& context, Engine::GameObject& page, const PageRow& row,
                          std::string_view art) {
    // The page wakes when it is first opened, on a canvas that has its size by then: a pin takes
    // its position at that moment as its home.
    page.SetActive(false);
    auto& screen = page.AddComponent<PageScreen>();
    Backdrop(page);
    Lead(context, page, row);
    Pyramid(context, page, row, art);
    ScaleWords(context, page, row);
    screen.SetStressorsWithPin(Tray<Pin>(context, page, row));
    screen.SetTutorial(&Tutorial(context, page, row));
    return screen;
}

} // namespace

Screen::MenuScreen& PyramidPage::Stress(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    return Build<Screen::Stress::MenuScreenStress, Screen::Stress::StressStressor>(context, page, row,
                                                                                   "pyramid-stress");
}

Screen::MenuScreen& PyramidPage::Reduce(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    return Build<Screen::Reduce::MenuScreenReduce, Screen::Reduce::ReduceStressor>(context, page, row,
                                                                                   "pyramid-reduce");
}

void PyramidPage::HandNextButton(Screen::MenuScreen& screen, Engine::GameObject& page) {
    const Engine::Transform* next = page.GetTransform().Find("Next");
    auto& pyramid = dynamic_cast<Screen::MenuScreenPyramid&>(screen);
    pyramid.SetNextButton(next ? next->GetGameObject().GetComponent<Engine::Button>() : nullptr);
}

} // namespace Corvane::Quintara::Content
