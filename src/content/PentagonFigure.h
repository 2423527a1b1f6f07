#pragma once

#include "content/PageContext.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Corvane::Quintara::Content {

// The pentagon of the selection's preview and of the assembly: the board picture, whose corners
// lie on a circle round its centre, and the rounded keyword chips placed on those corners or
// anywhere else on the page. Offsets are reference units from the parent's centre.
class PentagonFigure {
public:
    static constexpr int Corners = 5;

    struct ChipLook {
        Engine::Vector2 size;
        Engine::Color fill;
        Engine::Color text;
        int fontSize;
    };

    // Corner `corner`'s offset from the pentagon's centre: corner 0 at the top, then clockwise.
    static Engine::Vector2 CornerOffset(int corner, float radius);
    // Where the chip of a corner stands: on the corner, except that the two bottom corners stand
    // closer together than two chips of `chipWidth` are wide, so their chips move apart, each to
    // its own side of the axis, and that the chips of the side corners keep clear of whatever
    // stands in the middle, `middleWidth` wide.
    static Engine::Vector2 ChipCentre(int corner, float radius, float chipWidth, float middleWidth = 0.0f);
    // The board picture ("Board"), centred on its parent, with its corners at `radius`.
    static Engine::GameObject& Board(PageContext& context, Engine::Transform& parent, float radius);
    // A chip with a centred label ("Label") and nothing to tap, centred at `offset`.
    static Engine::GameObject& Chip(PageContext& context, Engine::Transform& parent, std::string name,
                                    Engine::Vector2 offset, const ChipLook& look);
};

} // namespace Corvane::Quintara::Content
