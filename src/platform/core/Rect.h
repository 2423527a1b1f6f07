#pragma once

#include "platform/core/Vector2.h"

namespace Engine {

// An axis-aligned rectangle by its minimum corner and size (y up).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
    // The common part of two rectangles; empty (zero size) when they do not meet.
    static constexpr Rect Intersection(const Rect& a, const Rect& b) {
        const float minX = a.x > b.x ? a.x : b.x;
        const float minY = a.y > b.y ? a.y : b.y;
        const float maxX = a.x + a.width < b.x + b.width ? a.x + a.width : b.x + b.width;
        const float maxY = a.y + a.height < b.y + b.height ? a.y + a.height : b.y + b.height;
        return {minX, minY, maxX > minX ? maxX - minX : 0.0f, maxY > minY ? maxY - minY : 0.0f};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine
