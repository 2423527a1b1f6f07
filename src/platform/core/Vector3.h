/*
 * Three floats with component-wise arithmetic and exact equality, convertible from and to Vector2.
 * Going to Vector2 loses z, and coming back sets it to zero unless a value is given.
 */
#pragma once

#include "platform/core/Vector2.h"

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Explicit, so that a Vector2 cannot turn into a Vector3 unnoticed.
    constexpr explicit Vector3(Vector2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;

    constexpr Vector2 XY() const { return {x, y}; }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // The neutral factor for Scale: it leaves the other vector unchanged.
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
};

} // namespace Engine
