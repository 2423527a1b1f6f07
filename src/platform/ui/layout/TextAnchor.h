#pragma once

namespace Engine {

// Where a block sits in its rectangle: row (upper, middle, lower) by column (left, center,
// right). Texts align their lines by it, layout groups their children.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

} // namespace Engine
