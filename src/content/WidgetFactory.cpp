/*
 * Makes the scene objects that pages are put together from, styled with one theme, one set of
 * pictures and one page animation. Nearly every method creates its object through UiObject, places
 * it with SetOffsets or Fill, then adds components. Optional pictures fall back to plain theme
 * colours. Some methods rely on each other: FadeSlideAnimator fades through the CanvasGroup that
 * Page adds, and ScrollView, Body and PlaceInFooter share FooterHeight, so they must be given the
 * same number of rows for content and buttons to meet without overlapping.
 */
#include "content/WidgetFactory.h"

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/CanvasScaler.h"
#include "platform/ui/drawing/RectMask2D.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/FocusRing.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "ui/TouchTarget.h"

namespace Corvane::Quintara::Content {

namespace {

using Engine::Vector2;

// How far a scroll view's content fades out toward the viewport's top and bottom edges, in
// reference pixels: a little over one line of body text, so that a row cut by an edge dissolves.
constexpr float ScrollEdgeFade = 64.0f;
// The focus ring's bands, in reference pixels: 2 and 3 screen pixels at phone size.
constexpr float FocusRingInner = 5.0f;
constexpr float FocusRingOuter = 7.0f;

// Used by both the canvas scaler and the phone frame, and the theme's measures are pixels of this
// same canvas; the three have to agree.
constexpr Vector2 ReferenceSize{1080.0f, 1920.0f};
constexpr float ButtonLabelInset = 20.0f;

// Stretches between the anchors with edge offsets measured as the anchor model does (a top
// offset of -10 lies 10 below the top anchor).
void SetOffsets(Engine::RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin,
                Vector2 offsetMax) {
    // Stretch wants the far corner as an inset, positive inward, while callers here give an
    // offset, negative inward. An offsetMax of (-84, -90) therefore becomes an inset of (84, 90).
    rect.Stretch(anchorMin, anchorMax, offsetMin, -offsetMax);
}

void Fill(Engine::RectTransform& rect) {
    SetOffsets(rect, {0, 0}, {1, 1}, {}, {});
}

// The setter the clips' alpha tracks call. On an object without a CanvasGroup it does nothing, so
// such a page would slide but not fade.
void SetCanvasGroupAlpha(Engine::GameObject& object, float alpha) {
    if (auto* group = object.GetComponent<Engine::CanvasGroup>())
        group->SetAlpha(alpha);
}

// A clip that holds the page still at one alpha: the resting states have a clip too, so that
// every state reports one clip and the page's open and close waits are the same second.
Engine::AnimationClip HoldClip(float alpha) {
    Engine::AnimationClip clip(0.1f);
    clip.AddPropertyTrack(Engine::AnimationCurve::Constant(0.0f, 0.1f, alpha), SetCanvasGroupAlpha);
    return clip;
}

// The move curve yields a fraction that scales the slide vector: with a slide of -60, a curve
// value of 0.5 puts the page 30 pixels below its rest position, and 0 puts it at rest.
Engine::AnimationClip PhaseClip(const ScreenAnimation::Phase& phase) {
    Engine::AnimationClip clip(phase.duration);
    clip.AddPropertyTrack(phase.fade, SetCanvasGroupAlpha);
    clip.AddOffsetTrack(phase.move, {0.0f, phase.slide, 0.0f});
    return clip;
}

} // namespace

WidgetFactory::WidgetFactory(Engine::Scene& scene, Theme theme, ScreenAnimation animation, Art art)
    : m_Scene(scene), m_Theme(std::move(theme)), m_Animation(std::move(animation)), m_Art(std::move(art)) {}

// The common way to create a child object. Callers use its RectTransform without a check, so
// whatever creates it must supply one.
Engine::GameObject& WidgetFactory::UiObject(std::string name, Engine::Transform& parent) {
    return m_Scene.CreateUiObject(std::move(name), &parent);
}

Engine::GameObject& WidgetFactory::Canvas(std::string name) {
    Engine::GameObject& canvas = m_Scene.CreateUiObject(std::move(name));
    canvas.AddComponent<Engine::Canvas>();
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // A 1920 x 1080 window is scaled by the smaller ratio, 1080 / 1920 = 0.5625, and its canvas
    // measures about 3413 x 1920 units. A 1080 x 2400 phone is scaled by 1 and gets 2400 units of
    // height.
    scaler.SetReferenceResolution(ReferenceSize);
    // The whole reference always fits: a taller phone gives the pages more height, and a wider
    // window (a tablet, landscape) more room at the sides, which the phone frame leaves to the
    // backdrop. So every page lays out on the width it was drawn for, at least as tall.
    scaler.SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    canvas.AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

Engine::GameObject& WidgetFactory::Container(std::string name, Engine::Transform& parent) {
    Engine::GameObject& container = UiObject(std::move(name), parent);
    // Covers the whole parent by default; a caller that wants another place sets it afterwards,
    // which replaces this one.
    Fill(*container.GetRectTransform());
    return container;
}

Engine::GameObject& WidgetFactory::PhoneFrame(std::string name, Engine::Transform& canvas) {
    Engine::GameObject& frame = UiObject(std::move(name), canvas);
    // Both anchors sit on the canvas's vertical centre line, so the width between them is zero.
    // The negative insets push each side out by 540, which makes the frame 1080 wide on any
    // canvas, while its height follows the canvas.
    frame.GetRectTransform()->Stretch({0.5f, 0}, {0.5f, 1}, {-ReferenceSize.x * 0.5f, 0},
                                      {-ReferenceSize.x * 0.5f, 0});
    return frame;
}

Engine::GameObject& WidgetFactory::Backdrop(Engine::Transform& canvas) {
    Engine::GameObject& background = Container("Background", canvas);
    auto& image = background.AddComponent<Engine::Image>();
    // Purely decorative, so it must not catch presses.
    image.SetRaycastTarget(false);
    if (m_Art.background)
        image.SetSprite(m_Art.background);
    else
        image.SetColor(m_Theme.palette.background);
    return background;
}

Engine::GameObject& WidgetFactory::Page(std::string name, Engine::Transform& parent) {
    Engine::GameObject& page = Container(std::move(name), parent);
    // FadeSlideAnimator's clips set their alpha on this group, which fades the page and everything
    // in it together.
    page.AddComponent<Engine::CanvasGroup>();
    return page;
}

Engine::Text& WidgetFactory::Title(Engine::GameObject& page, std::string text) {
    Engine::GameObject& title = UiObject("Title", page.GetTransform());
    const Theme::Layout& layout = m_Theme.layout;
    // The band below the top edge that a phone keeps for its status bar stays free.
    const float statusBar = layout.headerHeight * 0.3f;
    // With the default header height of 300 the title's box runs from 90 to 300 units below the
    // page's top, and its text is centred in those 210 units.
    SetOffsets(*title.GetRectTransform(), {0, 1}, {1, 1}, {layout.margin, -layout.headerHeight},
               {-layout.margin, -statusBar});
    auto& label = title.AddComponent<Engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(m_Theme.sizes.title);
    label.SetBold(true);
    label.SetColor(m_Theme.palette.title);
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    label.SetLineSpacing(0.95f);
    label.SetRaycastTarget(false);
    return label;
}

Engine::Text& WidgetFactory::Lead(Engine::GameObject& page, std::string text, float height) {
    const Theme::Layout& layout = m_Theme.layout;
    Engine::Text& lead = Paragraph(page.GetTransform(), "Lead", std::move(text), TextRole::Lead);
    // Replaces the placeholder box Paragraph made. With a header of 300 and a height of 76 the
    // lead fills the band from 300 to 376 below the top, so whatever follows has to start at 376
    // or lower.
    SetOffsets(lead.GetRectTransform(), {0, 1}, {1, 1}, {layout.margin, -(layout.headerHeight + height)},
               {-layout.margin, -layout.headerHeight});
    return lead;
}

Engine::Text& WidgetFactory::Paragraph(Engine::Transform& parent, std::string name, std::string text,
                                       TextRole role) {
    Engine::GameObject& object = UiObject(std::move(name), parent);
    // A provisional box, 100 high, at the parent's top. Inside a layout column the column arranges
    // it; anywhere else the caller has to place the text itself, as Lead and MakeButton do.
    SetOffsets(*object.GetRectTransform(), {0, 1}, {1, 1}, {0, -100}, {0, 0});
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(std::move(text));
    label.SetRaycastTarget(false);
    const Theme::Palette& palette = m_Theme.palette;
    switch (role) {
    case TextRole::Title:
        label.SetFontSize(m_Theme.sizes.title);
        label.SetBold(true);
        label.SetColor(palette.title);
        label.SetAlignment(Engine::TextAnchor::MiddleCenter);
        break;
    case TextRole::Lead:
        label.SetFontSize(m_Theme.sizes.lead);
        label.SetColor(palette.heading);
        label.SetAlignment(Engine::TextAnchor::UpperCenter);
        label.SetLineSpacing(1.1f);
        break;
    // Heading and Body set no alignment and keep the text's default, unlike the centred roles.
    case TextRole::Heading:
        label.SetFontSize(m_Theme.sizes.heading);
        label.SetBold(true);
        label.SetColor(palette.heading);
        break;
    case TextRole::Body:
        label.SetFontSize(m_Theme.sizes.body);
        label.SetColor(palette.text);
        label.SetLineSpacing(1.15f);
        break;
    // Sets no colour, because that depends on the button's style and is chosen in MakeButton.
    // Overflow keeps a long label on one line instead of wrapping it inside the button.
    case TextRole::ButtonLabel:
        label.SetFontSize(m_Theme.sizes.button);
        label.SetBold(true);
        label.SetAlignment(Engine::TextAnchor::MiddleCenter);
        label.SetHorizontalOverflow(Engine::Text::WrapMode::Overflow);
        break;
    }
    return label;
}

Engine::GameObject& WidgetFactory::Section(Engine::Transform& parent, std::string name,
                                           const PageText::Section& section) {
    Engine::GameObject& block = UiObject(std::move(name), parent);
    SetOffsets(*block.GetRectTransform(), {0, 1}, {1, 1}, {0, -100}, {0, 0});
    auto& column = block.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(m_Theme.layout.paragraphGap);
    // Without this the column would hand spare height to its children, and the heading and body
    // would drift apart.
    column.SetChildForceExpandHeight(false);
    // An empty heading gets no object at all; an empty text would still take part in the column
    // and add one paragraph gap above the body.
    if (!section.heading.empty())
        Paragraph(block.GetTransform(), "Heading", section.heading, TextRole::Heading);
    Paragraph(block.GetTransform(), "Body", section.body, TextRole::Body);
    return block;
}

Engine::Image& WidgetFactory::Surface(Engine::Transform& parent, std::string name) {
    Engine::GameObject& object = Container(std::move(name), parent);
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(m_Theme.palette.surface);
    if (m_Art.card) {
        image.SetSprite(m_Art.card);
        // Sliced drawing stretches only the middle of the picture, so the card's corners keep
        // their shape at any size.
        image.SetType(Engine::Image::Type::Sliced);
    }
    return image;
}

Engine::VerticalLayoutGroup& WidgetFactory::Column(Engine::GameObject& object, float spacing,
                                                   const Engine::RectOffset& padding) {
    auto& column = object.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(spacing);
    column.SetPadding(padding);
    column.SetChildForceExpandHeight(false);
    return column;
}

Engine::LayoutElement& WidgetFactory::ControlRow(Engine::GameObject& row, float height) {
    auto& layout = row.AddComponent<Engine::LayoutElement>();
    layout.SetPreferredHeight(height);
    // The touch target is given the same height as the layout element. It gets no graphic and no
    // gap, since the row has neither a face of its own nor a known spacing to its neighbours.
    row.AddComponent<UI::TouchTarget>().ForRow(&layout, nullptr, height, 0.0f);
    return layout;
}

Engine::GameObject& WidgetFactory::Illustration(Engine::Transform& parent, std::string name) {
    Engine::GameObject& object = UiObject(std::move(name), parent);
    auto& image = object.AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    // Only the height is fixed here and the width is left to the parent, so the picture has to
    // keep its own proportions to avoid being stretched.
    image.SetPreserveAspect(true);
    if (m_Art.brand)
        image.SetSprite(m_Art.brand);
    else
        image.SetColor(m_Theme.palette.secondary);
    auto& size = object.AddComponent<Engine::LayoutElement>();
    size.SetPreferredHeight(m_Theme.layout.illustrationSize);
    return object;
}

float WidgetFactory::FooterHeight(int rows) const {
    const Theme::Layout& layout = m_Theme.layout;
    // The first row is already part of footerHeight; each further one adds a button and a gap.
    // With the defaults one row needs 260 and two rows need 260 + 150 + 36 = 446.
    return layout.footerHeight + static_cast<float>(rows - 1) * (layout.buttonHeight + layout.buttonGap);
}

// Builds Scroll, Viewport and Content nested in that order and returns the innermost, so that
// callers add their rows straight to the column. Callers may also climb from it to the outer
// objects, so the nesting is part of the contract.
Engine::RectTransform& WidgetFactory::ScrollView(Engine::GameObject& page, int footerRows) {
    const Theme::Layout& layout = m_Theme.layout;
    Engine::GameObject& scroll = UiObject("Scroll", page.GetTransform());
    SetOffsets(*scroll.GetRectTransform(), {0, 0}, {1, 1}, {0, FooterHeight(footerRows)},
               {0, -layout.headerHeight});
    // An invisible surface, so that a drag between the paragraphs still scrolls.
    scroll.AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
    auto& scrollRect = scroll.AddComponent<Engine::ScrollRect>();

    Engine::GameObject& viewport = UiObject("Viewport", scroll.GetTransform());
    Engine::RectTransform& viewportRect = *viewport.GetRectTransform();
    viewportRect.SetPivot({0.5f, 1.0f});
    Fill(viewportRect);
    viewport.AddComponent<Engine::RectMask2D>().SetSoftness(ScrollEdgeFade);

    Engine::GameObject& content = UiObject("Content", viewport.GetTransform());
    Engine::RectTransform& contentRect = *content.GetRectTransform();
    // With the pivot on the top edge, content that changes its height grows or shrinks downward
    // and its first row stays put.
    contentRect.SetPivot({0.5f, 1.0f});
    // This height is only a starting value; the size fitter below replaces it with the height the
    // column's rows need.
    SetOffsets(contentRect, {0, 1}, {1, 1}, {0, -layout.headerHeight}, {0, 0});
    auto& column = content.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetPadding({layout.margin, layout.margin, layout.sectionGap * 0.5f, layout.sectionGap});
    column.SetSpacing(layout.sectionGap);
    column.SetChildForceExpandHeight(false);
    // Keeps the content as tall as its rows and padding together, which is what gives the scroll
    // view its range.
    content.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);

    scrollRect.SetViewport(&viewportRect);
    scrollRect.SetContent(&contentRect);
    return contentRect;
}

Engine::GameObject& WidgetFactory::Body(Engine::GameObject& page, std::string name, float topInset,
                                        int footerRows) {
    Engine::GameObject& body = UiObject(std::move(name), page.GetTransform());
    const Theme::Layout& layout = m_Theme.layout;
    // topInset counts from the page's top edge, not from below the header, so the caller includes
    // the header's height. The side margins are applied here, whereas ScrollView puts them into
    // its column's padding.
    SetOffsets(*body.GetRectTransform(), {0, 0}, {1, 1}, {layout.margin, FooterHeight(footerRows)},
               {-layout.margin, -topInset});
    return body;
}

Engine::Button& WidgetFactory::MakeButton(Engine::Transform& parent, std::string name, std::string label,
                                          ButtonStyle style) {
    const Theme::Palette& palette = m_Theme.palette;
    Engine::GameObject& object = UiObject(std::move(name), parent);
    auto& image = object.AddComponent<Engine::Image>();
    if (m_Art.button) {
        // The picture's colour is set by the style below and tints it, so one picture serves all
        // the styles.
        image.SetSprite(m_Art.button);
        image.SetType(Engine::Image::Type::Sliced);
    }
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    Engine::Text& text = Paragraph(object.GetTransform(), "Label", std::move(label), TextRole::ButtonLabel);
    // A little room at the ends, so that a label grown to fit never touches the rounded edge.
    SetOffsets(text.GetRectTransform(), {0, 0}, {1, 1}, {ButtonLabelInset, 0}, {-ButtonLabelInset, 0});
    // Each style sets face and label colour as a pair; a new style must set both, because the
    // ButtonLabel role leaves the label's colour alone.
    switch (style) {
    case ButtonStyle::Primary:
        image.SetColor(palette.primary);
        text.SetColor(palette.onPrimary);
        break;
    case ButtonStyle::Secondary:
        image.SetColor(palette.secondary);
        text.SetColor(palette.onSecondary);
        break;
    case ButtonStyle::Link:
        image.SetColor(palette.surface);
        text.SetColor(palette.primary);
        break;
    }
    return button;
}

// Rows count upward from 0 at the bottom, and indexes run from 0 at the left. Both count and rows
// are divisors and must be at least 1.
void WidgetFactory::PlaceInFooter(Engine::Button& button, int row, int index, int count, int rows) const {
    const Theme::Layout& layout = m_Theme.layout;
    const float share = 1.0f / static_cast<float>(count);
    // An outer side keeps the page margin and an inner side half the gap, so two neighbours
    // together leave one whole gap. On a 1080 wide page two buttons are each 540 - 84 - 18 = 438
    // wide with 36 between them; a single one is 912 wide.
    const float left = index == 0 ? layout.margin : layout.buttonGap * 0.5f;
    const float right = index == count - 1 ? layout.margin : layout.buttonGap * 0.5f;
    // Centres a button in a footer of one row and lifts each further row by a button and a gap.
    // With the defaults row 0 starts at 55 and row 1 at 241, whose top at 391 again leaves 55
    // below the 446 of a two-row footer.
    const float bottom = (layout.footerHeight - layout.buttonHeight) * 0.5f +
                         static_cast<float>(row) * (layout.buttonHeight + layout.buttonGap);
    SetOffsets(*button.GetGameObject().GetRectTransform(), {share * static_cast<float>(index), 0},
               {share * static_cast<float>(index + 1), 0}, {left, bottom},
               {-right, bottom + layout.buttonHeight});
    // The button takes presses over its whole share of the footer, edge to edge with its
    // neighbours, so that a small screen still gives a finger room and no press falls between.
    const float band = FooterHeight(rows) / static_cast<float>(rows);
    const float cellBottom = band * static_cast<float>(row);
    // Negative padding enlarges the area that takes presses beyond the drawn face. It is set on
    // the image, so a button without one on its own object is only placed.
    if (auto* face = button.GetGameObject().GetComponent<Engine::Image>())
        face->SetRaycastPadding(
            {-left, -(bottom - cellBottom), -right, -(cellBottom + band - bottom - layout.buttonHeight)});
}

Engine::FocusRing& WidgetFactory::FocusRing(Engine::Transform& canvas) {
    // Belongs to the canvas and not to a page, so a page's fade and slide do not carry the ring
    // along.
    auto& ring = UiObject("FocusRing", canvas).AddComponent<Engine::FocusRing>();
    ring.SetBands({m_Theme.palette.title, m_Theme.palette.surface, FocusRingInner, FocusRingOuter});
    return ring;
}

Engine::Animator& WidgetFactory::FadeSlideAnimator(Engine::GameObject& page) const {
    Engine::AnimatorController controller;
    // A page rests in "Hidden" or "Shown" and passes through "In" or "Out" between them. The
    // lowercase names further down are the triggers that start a phase, the capitalised ones are
    // states.
    controller.AddState("Hidden", HoldClip(0.0f));
    controller.AddState("In", PhaseClip(m_Animation.in));
    controller.AddState("Shown", HoldClip(1.0f));
    controller.AddState("Out", PhaseClip(m_Animation.out));
    // A new page starts at alpha 0 and stays invisible until "in" is triggered.
    controller.SetDefaultState("Hidden");
    // From any state, so that a page asked to leave while it still enters (or the reverse)
    // turns round at once instead of keeping the trigger for later.
    controller.AddAnyStateTransition("in", "In");
    controller.AddAnyStateTransition("out", "Out");
    // Needs no trigger: when a phase's clip has ended, the page moves on to the resting state that
    // holds the alpha.
    controller.AddExitTransition("In", "Shown");
    controller.AddExitTransition("Out", "Hidden");
    auto& animator = page.AddComponent<Engine::Animator>();
    // Each call builds a controller of its own and moves it into the animator, so no two pages
    // share one.
    animator.SetController(std::move(controller));
    return animator;
}

} // namespace Corvane::Quintara::Content
