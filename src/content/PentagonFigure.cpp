/*
 * Works out where the pentagon's five corners and their chips lie, and builds the board picture
 * and the chips as UI objects. The placement functions are pure arithmetic on offsets from the
 * centre, y upwards. Board and Chip centre their objects on the parent, so both line up when they
 * share a parent and a radius.
 */
#include "content/PentagonFigure.h"

#include "content/ArtLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

#include <cmath>
#include <numbers>

namespace Corvane::Quintara::Content {

namespace {

// pentagon-board.png: 640 pixels square, its corners 260 pixels from its centre.
constexpr float BoardPicture = 640.0f;
constexpr float BoardRadius = 260.0f;
// Between the two bottom chips when they have to move apart.
constexpr float ChipGap = 12.0f;

} // namespace

Engine::Vector2 PentagonFigure::CornerOffset(int corner, float radius) {
    // Starts at 90 degrees and subtracts 72 per corner, which makes the order clockwise: corner 1
    // lies at 18 degrees, on the right.
    const double angle = std::numbers::pi / 2.0 - 2.0 * std::numbers::pi * corner / Corners;
    return {radius * static_cast<float>(std::cos(angle)), radius * static_cast<float>(std::sin(angle))};
}

Engine::Vector2 PentagonFigure::ChipCentre(int corner, float radius, float chipWidth, float middleWidth) {
    Engine::Vector2 centre = CornerOffset(corner, radius);
    // The least distance from the vertical axis, chosen by height. With radius 300 and chips 350
    // wide, corner 2 has x near 176 but needs (350 + 12) / 2 = 181, so it moves out to 181. The
    // top corner gets 0 and stays on the axis.
    const float apart = centre.y < 0.0f            ? (chipWidth + ChipGap) * 0.5f
                        : centre.y < radius * 0.5f ? (middleWidth + chipWidth) * 0.5f + ChipGap
                                                   : 0.0f;
    if (std::abs(centre.x) < apart)
        centre.x = std::copysign(apart, centre.x);
    return centre;
}

Engine::GameObject& PentagonFigure::Board(PageContext& context, Engine::Transform& parent, float radius) {
    Engine::GameObject& board = context.ui.Container("Board", parent);
    // Scales the whole picture so that its drawn corners reach the radius: 300 gives a side of
    // about 738.
    const float side = BoardPicture * radius / BoardRadius;
    board.GetRectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {side, side});
    auto& image = board.AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    if (auto picture = context.art.Sprite("pentagon-board")) {
        image.SetSprite(std::move(picture));
        // The picture's square has wide clear margins: the board lies only where it is drawn,
        // which is what a check of what lies over it asks.
        image.SetAlphaHitTestMinimumThreshold(0.1f);
    } else
        image.SetColor(context.ui.GetTheme().palette.secondary);
    return board;
}

Engine::GameObject& PentagonFigure::Chip(PageContext& context, Engine::Transform& parent, std::string name,
                                         Engine::Vector2 offset, const ChipLook& look) {
    Engine::GameObject& chip = context.ui.Container(std::move(name), parent);
    chip.GetRectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, look.size, offset);
    auto& image = chip.AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    image.SetColor(look.fill);
    // Without the rounded art the chip stays a plain filled rectangle.
    if (const auto& rounded = context.ui.GetArt().button) {
        image.SetSprite(rounded);
        image.SetType(Engine::Image::Type::Sliced);
    }
    Engine::Text& label =
        context.ui.Paragraph(chip.GetTransform(), "Label", "", WidgetFactory::TextRole::ButtonLabel);
    label.GetRectTransform().Stretch({0, 0}, {1, 1});
    label.SetFontSize(look.fontSize);
    label.SetColor(look.text);
    return chip;
}

} // namespace Corvane::Quintara::Content
