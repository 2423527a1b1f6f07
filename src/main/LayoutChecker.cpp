/*
 * Judges one drawn page by its scene and its pixels. Collect walks the active objects once and
 * keeps the graphics that show, in tree order; Check then tests each kept text for placement, size
 * and contrast, and each pair for overlap. Controls are walked separately, because what takes a
 * press need not be drawn. Faults gather as sentences in the one list of the report. The frame
 * must show the page as it stands in the scene, since rects come from the scene and colours from
 * the frame.
 */
#include "main/LayoutChecker.h"

#include "app/DraggableUIObject.h"
#include "platform/core/ColorContrast.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/Graphic.h"
#include "platform/ui/drawing/RectMask2D.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <optional>

namespace Corvane::Quintara::Runner {

namespace {

using Engine::Rect;
using Engine::Vector2;

// Measures are screen pixels. Edges that meet, or cross by less than this, do not count.
constexpr float Slack = 1.5f;
// Below this alpha a graphic is fading in or out, not shown.
constexpr float ShownAlpha = 0.1f;
// Points tested across a part that two graphics share, when one of them is hit only where drawn.
constexpr int ShapeSamples = 6;

// One graphic that passed Collect, with what the later tests need to know about it. The pointers
// borrow from the scene, so an element is good only while the page's objects live. `bounds` is the
// drawn mesh before clipping, not the layout rect.
struct Element {
    const Engine::Graphic* graphic = nullptr;
    const Engine::Text* text = nullptr;
    std::string name;
    Rect bounds;
    // The part a clip leaves, and whether that clip belongs to a scroll view.
    Rect visible;
    bool scrolled = false;
    const Engine::GameObject* control = nullptr; // the Selectable or pin the graphic belongs to
    bool marker = false;                         // part of a pin a person drags
    bool switchedOff = false;                    // part of a control that is not interactable
    bool onOwnSurface = false;                   // a text wholly on a picture it belongs to (a chip)
    float alpha = 1.0f;
};

// An object counts as inside itself, so two graphics on the same object are related too.
bool IsInside(const Engine::GameObject& object, const Engine::GameObject& ancestor) {
    for (const Engine::Transform* at = &object.GetTransform(); at; at = at->Parent())
        if (&at->GetGameObject() == &ancestor)
            return true;
    return false;
}

// A parent and its descendant overlap by design, as a button and its label do, so CheckPair skips
// them. Siblings are not related, however close they are.
bool Related(const Element& a, const Element& b) {
    const auto& objectA = a.graphic->GetGameObject();
    const auto& objectB = b.graphic->GetGameObject();
    return IsInside(objectA, objectB) || IsInside(objectB, objectA);
}

// The path from just under the page down to the object, such as "Header/Title". The page itself
// would give an empty path, so it answers with its own name.
std::string NameBelow(const Engine::GameObject& object, const Engine::GameObject& page) {
    std::string name;
    for (const Engine::Transform* at = &object.GetTransform(); at && &at->GetGameObject() != &page;
         at = at->Parent())
        name = name.empty() ? at->GetGameObject().Name() : at->GetGameObject().Name() + "/" + name;
    return name.empty() ? object.Name() : name;
}

// The groups multiply: 0.5 inside 0.5 gives 0.25. A group that ignores its parents still counts
// itself, then ends the walk. A disabled group changes nothing.
float GroupAlpha(const Engine::GameObject& object) {
    float alpha = 1.0f;
    for (const Engine::Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        const auto* group = at->GetGameObject().GetComponent<Engine::CanvasGroup>();
        if (group && group->IsActiveAndEnabled()) {
            alpha *= group->Alpha();
            if (group->IgnoreParentGroups())
                break;
        }
    }
    return alpha;
}

// The control a press on this object would reach: the nearest Selectable or pin on the way up.
const Engine::GameObject* OwningControl(const Engine::GameObject& object, bool& marker) {
    // The pin is tested before the Selectable, so an object that is both counts as a pin. `marker`
    // is only ever set to true here, so the caller must start it at false.
    for (const Engine::Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        const Engine::GameObject& candidate = at->GetGameObject();
        if (candidate.GetComponent<DraggableUIObject>()) {
            marker = true;
            return &candidate;
        }
        if (candidate.GetComponent<Engine::Selectable>())
            return &candidate;
    }
    return nullptr;
}

bool UnderScrollView(const Engine::Transform& node) {
    for (const Engine::Transform* at = &node; at; at = at->Parent())
        if (at->GetGameObject().GetComponent<Engine::ScrollRect>())
            return true;
    return false;
}

// The slack applies to each side on its own: with an outer span of 0 to 100, an inner span of -1
// to 101 is still contained, while one that starts at -2 is not.
bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
           inner.x + inner.width <= outer.x + outer.width + Slack &&
           inner.y + inner.height <= outer.y + outer.height + Slack;
}

// Shared by more than the slack in both directions.
std::optional<Rect> Shared(const Rect& a, const Rect& b) {
    // Both directions must exceed the slack: a shared strip 200 wide but 1 high is only a touching
    // edge and gives nothing.
    const Rect common = Rect::Intersection(a, b);
    if (common.width <= Slack || common.height <= Slack)
        return std::nullopt;
    return common;
}

// A picture hit only where it is drawn (the pyramid) lies under a part only where some of it shows.
bool DrawnWithin(const Element& element, const Rect& part) {
    // Anything but an image with an alpha threshold above zero is taken to fill its whole rect.
    const auto* image = dynamic_cast<const Engine::Image*>(element.graphic);
    if (!image || image->AlphaHitTestMinimumThreshold() <= 0.0f)
        return true;
    for (int i = 0; i < ShapeSamples; ++i)
        for (int j = 0; j < ShapeSamples; ++j) {
            // The centre of each cell of a 6 x 6 grid: across a part 60 wide the points lie at 5,
            // 15 and so on to 55. Points on the border would say little about the part itself.
            const Vector2 point{part.x + part.width * (i + 0.5f) / ShapeSamples,
                                part.y + part.height * (j + 0.5f) / ShapeSamples};
            if (image->IsRaycastLocationValid(point))
                return true;
        }
    return false;
}

// Starts at the parent, so a graphic on the text's own object is no ground for it. The ground must
// hold the whole text; one that holds only half of it does not count.
bool OnOwnSurface(const Engine::Transform& node, const Rect& bounds) {
    for (const Engine::Transform* at = node.Parent(); at; at = at->Parent())
        for (const auto* graphic : at->GetGameObject().GetComponents<Engine::Graphic>())
            if (graphic->IsActiveAndEnabled() && !graphic->MeshTransparent() &&
                Contains(graphic->MeshBounds(), bounds))
                return true;
    return false;
}

std::vector<Element> Collect(const Engine::GameObject& page, Vector2 screen) {
    std::vector<Element> elements;
    const Rect whole{0, 0, screen.x, screen.y};
    // The lambda gets itself as an argument because it cannot name itself. It visits an object
    // before its children and siblings in their order; CheckPair takes this order as the draw
    // order, so a change here would swap what covers what.
    const auto visit = [&](const auto& self, const Engine::Transform& node) -> void {
        const Engine::GameObject& object = node.GetGameObject();
        // Leaves out the whole branch, as nothing under an inactive object is active in the
        // hierarchy.
        if (!object.ActiveInHierarchy())
            return;
        for (const auto* graphic : object.GetComponents<Engine::Graphic>()) {
            if (!graphic->IsActiveAndEnabled() || graphic->MeshTransparent())
                continue;
            Element element;
            element.graphic = graphic;
            element.text = dynamic_cast<const Engine::Text*>(graphic);
            if (element.text && element.text->GetText().empty())
                continue;
            element.bounds = graphic->MeshBounds();
            // The alphas of the colour, the renderer and the groups multiply: 0.5 x 1 x 0.15 gives
            // 0.075, which is below the shown limit, so the graphic is dropped.
            element.alpha = graphic->GetColor().a * graphic->RendererColor().a * GroupAlpha(object);
            if (element.bounds.width <= 0 || element.bounds.height <= 0 || element.alpha < ShownAlpha)
                continue;
            const std::optional<Rect> clip = Engine::RectMask2D::ClipRectFor(node);
            element.visible = clip ? Rect::Intersection(element.bounds, *clip) : element.bounds;
            element.scrolled = clip && UnderScrollView(node);
            // Only a cut by a scroll view is excused. A graphic cut by any other clip stays in the
            // list, so that CheckPlacement can report a text that can never be seen whole.
            if (element.scrolled && !Contains(element.visible, element.bounds))
                continue; // the scroll view shows it whole once scrolled to
            element.name = NameBelow(object, page);
            element.onOwnSurface = element.text && OnOwnSurface(node, element.bounds);
            element.control = OwningControl(object, element.marker);
            // A pin without a Selectable has nothing to switch off and keeps the default of false.
            if (element.control)
                if (const auto* selectable = element.control->GetComponent<Engine::Selectable>())
                    element.switchedOff = !selectable->IsInteractable();
            elements.push_back(std::move(element));
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            self(self, *node.GetChild(i));
    };
    visit(visit, page.GetTransform());
    // A graphic that covers the whole page (or the screen) is a backdrop or a shade drawn over
    // it: everything lies on it.
    const Rect pageRect = page.GetRectTransform() ? page.GetRectTransform()->WorldRect() : whole;
    // Texts stay whatever their size, since they must still be judged. Erasing keeps the order of
    // the remaining elements, on which the pair test depends.
    std::erase_if(elements, [&](const Element& e) {
        return !e.text && (Contains(e.bounds, whole) || Contains(e.bounds, pageRect));
    });
    return elements;
}

std::string Where(const Rect& r) {
    return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", r.x, r.y, r.width, r.height);
}

// A text off the screen is not also reported as clipped, but the test against its own rect is
// separate, so one text can give two faults.
void CheckPlacement(const Element& text, Vector2 screen, std::vector<std::string>& faults) {
    const Rect whole{0, 0, screen.x, screen.y};
    if (!Contains(whole, text.bounds))
        faults.push_back(fmt::format("text {} lies off the screen at {}", text.name, Where(text.bounds)));
    else if (!text.scrolled && !Contains(text.visible, text.bounds))
        faults.push_back(fmt::format("text {} is cut by a clip at {}", text.name, Where(text.visible)));
    const Rect own = text.graphic->GetRectTransform().WorldRect();
    if (!Contains(own, text.bounds))
        faults.push_back(fmt::format("text {} spills out of its rect {}: it needs {}", text.name, Where(own),
                                     Where(text.bounds)));
}

// Pairs in draw order: `below` is drawn before `above`.
void CheckPair(const Element& below, const Element& above, std::vector<std::string>& faults) {
    // The order of the cases matters: a text below is settled first, then a text above, and only
    // pairs without a text reach the rules for pins and controls.
    if (Related(below, above))
        return;
    const std::optional<Rect> shared = Shared(below.visible, above.visible);
    if (!shared)
        return;
    if (below.text) {
        // Whatever is drawn later over a text hides letters, so there is no excuse for containment
        // here, and another text or a pin counts as well.
        if (DrawnWithin(above, *shared))
            faults.push_back(fmt::format("{} {} covers text {} {}", above.name, Where(above.bounds),
                                         below.name, Where(below.bounds)));
        return;
    }
    if (above.text) {
        // A text may lie wholly on the picture below it or on a surface of its own; what is
        // reported is a text that straddles an edge of the picture, where its ground changes
        // halfway.
        if (!above.onOwnSurface && !Contains(below.bounds, above.bounds) && DrawnWithin(below, *shared))
            faults.push_back(fmt::format("text {} {} lies partly over {} {}", above.name, Where(above.bounds),
                                         below.name, Where(below.bounds)));
        return;
    }
    // A pin goes wherever a person drags it, so its overlap with other pictures is no layout
    // fault. Its overlaps with texts were settled above.
    if (below.marker || above.marker)
        return;
    // Two different controls may not share any area, even when one lies wholly on the other,
    // because a press there could be meant for either.
    const bool controls = below.control && above.control && below.control != above.control;
    // A control wholly on an earlier picture is the usual button on a card and passes; one that
    // sticks out over the picture's edge does not. Two pictures that belong to no control may
    // overlap freely.
    const bool controlOverPicture = (below.control || above.control) && !Contains(below.bounds, above.bounds);
    if ((controls || controlOverPicture) && DrawnWithin(below, *shared) && DrawnWithin(above, *shared))
        faults.push_back(fmt::format("{} {} and {} {} overlap", below.name, Where(below.bounds), above.name,
                                     Where(above.bounds)));
}

// Two colours this close are one to the eye: the letters' edges blend them.
constexpr float SameColour = 0.12f;

// The largest difference of any one channel, alpha left out: (0.5, 0.5, 0.5) and (0.6, 0.5, 0.3)
// are 0.2 apart, which is more than SameColour.
float ColourDistance(const Engine::Color& a, const Engine::Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// What the letters stand on: the colour seen most often in the text's box, its edge and a grid
// over it, leaving out the letters' own colour. A box that shows nothing else has a ground of the
// letters' colour, which is what a text too faint to read looks like.
Engine::Color BackgroundUnder(const Rect& box, const Engine::Color& ink, const Engine::FramePixels& frame) {
    std::map<std::uint32_t, int> counts;
    std::map<std::uint32_t, int> all;
    // The samples keep one pixel inside the box, away from its blended edge: x 10 and width 50
    // give columns 11 to 58.
    const int left = static_cast<int>(box.x) + 1;
    const int right = static_cast<int>(box.x + box.width) - 2;
    // Scene rects measure y up from the bottom while frame rows count down from the top, so the
    // box is flipped: y 100 and height 40 in a frame 1000 high give rows 861 to 898.
    const int top = frame.height - static_cast<int>(box.y + box.height) + 1;
    const int bottom = frame.height - static_cast<int>(box.y) - 2;
    const auto count = [&](int x, int y) {
        const Engine::Color c = frame.At(x, y);
        // Packs the channels into eight bits each so that equal colours share one count: (1, 0.5,
        // 0) becomes 0xFF7F00.
        const auto key = (static_cast<std::uint32_t>(c.r * 255) << 16) |
                         (static_cast<std::uint32_t>(c.g * 255) << 8) | static_cast<std::uint32_t>(c.b * 255);
        ++all[key];
        if (ColourDistance(c, ink) > SameColour)
            ++counts[key];
    };
    for (int x = left; x <= right; ++x) {
        count(x, top);
        count(x, bottom);
    }
    for (int y = top; y <= bottom; ++y) {
        count(left, y);
        count(right, y);
    }
    constexpr int Grid = 8;
    // The seven inner steps each way add 49 points; steps 0 and 8 would fall on the edge, which is
    // already counted.
    for (int i = 1; i < Grid; ++i)
        for (int j = 1; j < Grid; ++j)
            count(left + (right - left) * i / Grid, top + (bottom - top) * j / Grid);
    const auto& pool = counts.empty() ? all : counts;
    if (pool.empty())
        return Engine::Color::White();
    // On a tie the first entry wins, which in an ordered map is the smallest key, so the same
    // frame gives the same answer each time.
    const auto most = std::max_element(pool.begin(), pool.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return {static_cast<float>((most->first >> 16) & 255) / 255.0f,
            static_cast<float>((most->first >> 8) & 255) / 255.0f,
            static_cast<float>(most->first & 255) / 255.0f, 1.0f};
}

// The size and the contrast of a text as drawn.
void CheckReading(const Element& text, const Engine::FramePixels& frame, float pageWidth,
                  std::vector<std::string>& faults) {
    // Where a clip cuts the text, some pixels of its box belong to something else and would spoil
    // the ground colour.
    if (!Contains(text.visible, text.bounds))
        return;
    const Engine::Canvas* canvas = text.graphic->RootCanvas();
    // The size on screen, not the authored one: a font size of 30 on a canvas scaled by 0.5 is 15
    // pixels.
    const float pixelSize =
        static_cast<float>(text.text->EffectiveFontSize()) * (canvas ? canvas->ScaleFactor() : 1.0f);
    // The minimum size is asked only of pages at least as wide as a phone; a narrower page is
    // still held to the contrast rule.
    if (pageWidth >= LayoutChecker::PhoneWidth - Slack && pixelSize < LayoutChecker::MinimumTextSize)
        faults.push_back(fmt::format("text {} is {:.1f} px, under {:.0f}", text.name, pixelSize,
                                     LayoutChecker::MinimumTextSize));
    // Text of a switched-off control may be dim on purpose, so only its size is judged.
    if (text.switchedOff)
        return;
    Engine::Color ink = text.graphic->GetColor();
    const Engine::Color tint = text.graphic->RendererColor();
    // The element's alpha already includes those of the colour, the renderer and the groups, so it
    // is set here and not multiplied again.
    ink = {ink.r * tint.r, ink.g * tint.g, ink.b * tint.b, text.alpha};
    const Engine::Color background = BackgroundUnder(text.bounds, ink, frame);
    // Faint ink is first blended over the ground, as the eye sees it; comparing the unblended
    // colour would rate half-transparent text too well.
    const float ratio =
        Engine::ColorContrast::Ratio(Engine::ColorContrast::Over(ink, background), background);
    const float required = Engine::ColorContrast::RequiredRatio(pixelSize);
    if (ratio < required)
        faults.push_back(fmt::format("text {} ({:.1f} px) has contrast {:.2f}, needs {:.1f}", text.name,
                                     pixelSize, ratio, required));
}

// Each control's hit area: every graphic of it that takes the pointer, drawn or not.
int CheckTargets(const std::vector<const Engine::GameObject*>& controls, std::vector<std::string>& faults,
                 const Engine::GameObject& page) {
    // Counts the controls that were measured, whether or not they passed.
    int checked = 0;
    for (const Engine::GameObject* control : controls) {
        std::optional<Rect> area;
        bool hidden = false;
        const auto visit = [&](const auto& self, const Engine::Transform& node) -> void {
            if (!node.GetGameObject().ActiveInHierarchy())
                return;
            for (const auto* graphic : node.GetGameObject().GetComponents<Engine::Graphic>()) {
                if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget())
                    continue;
                const Rect rect = graphic->HitRect();
                const std::optional<Rect> clip = Engine::RectMask2D::ClipRectFor(node);
                // One clipped graphic is enough to leave out the whole control, since a button
                // half scrolled away would measure too small.
                hidden = hidden || (clip && !Contains(*clip, rect));
                if (!area) {
                    area = rect;
                    continue;
                }
                // Grows the area to the box around both rects: x from 0 to 40 and from 30 to 100
                // become 0 to 100. Graphics of active children count too, so a label that takes
                // presses can widen its button.
                const float minX = std::min(area->x, rect.x);
                const float minY = std::min(area->y, rect.y);
                const float maxX = std::max(area->x + area->width, rect.x + rect.width);
                const float maxY = std::max(area->y + area->height, rect.y + rect.height);
                area = Rect{minX, minY, maxX - minX, maxY - minY};
            }
            for (std::size_t i = 0; i < node.ChildCount(); ++i)
                self(self, *node.GetChild(i));
        };
        visit(visit, control->GetTransform());
        // A control with no graphic that takes the pointer has no area to measure and is not
        // counted.
        if (!area || hidden)
            continue;
        ++checked;
        // The slack lets a side fall short by up to 1.5 pixels, so rounding in the canvas scale
        // raises no fault.
        if (area->width + Slack < LayoutChecker::MinimumTarget ||
            area->height + Slack < LayoutChecker::MinimumTarget)
            faults.push_back(fmt::format("control {} takes presses on {:.0f} x {:.0f} only",
                                         NameBelow(*control, page), area->width, area->height));
    }
    return checked;
}

// The controls that answer a press now. One that is not interactable is left out, unless it is
// also a pin, but its children are still searched.
std::vector<const Engine::GameObject*> Controls(const Engine::GameObject& page) {
    std::vector<const Engine::GameObject*> controls;
    const auto visit = [&](const auto& self, const Engine::Transform& node) -> void {
        const Engine::GameObject& object = node.GetGameObject();
        if (!object.ActiveInHierarchy())
            return;
        const auto* selectable = object.GetComponent<Engine::Selectable>();
        if ((selectable && selectable->IsInteractable()) || object.GetComponent<DraggableUIObject>())
            controls.push_back(&object);
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            self(self, *node.GetChild(i));
    };
    visit(visit, page.GetTransform());
    return controls;
}

} // namespace

LayoutChecker::Report LayoutChecker::Check(const Engine::GameObject& page, const Engine::FramePixels& frame) {
    const Vector2 screen{static_cast<float>(frame.width), static_cast<float>(frame.height)};
    Report report;
    const std::vector<Element> elements = Collect(page, screen);
    // A page without a RectTransform is judged at the width of the screen.
    const float pageWidth = page.GetRectTransform() ? page.GetRectTransform()->WorldRect().width : screen.x;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].text) {
            ++report.texts;
            CheckPlacement(elements[i], screen, report.faults);
            CheckReading(elements[i], frame, pageWidth, report.faults);
        }
        // Starting after i tests each pair once, with the earlier drawn element as `below`.
        for (std::size_t j = i + 1; j < elements.size(); ++j)
            CheckPair(elements[i], elements[j], report.faults);
    }
    // The controls come from the page itself, not from `elements`, because Collect drops
    // transparent graphics and full-page pictures, which may still take presses.
    report.targets = CheckTargets(Controls(page), report.faults, page);
    return report;
}

} // namespace Corvane::Quintara::Runner
