/*
 * Builds sprites over a shared texture and turns their pixel rectangles into texture coordinates,
 * worked out on each call so that a later SetBorder takes effect at once.
 */
#include "platform/ui/drawing/Sprite.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       Vector4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->m_Texture = std::move(texture);
    sprite->m_Rect = rect;
    sprite->m_Pivot = pivot;
    sprite->m_Border = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Vector4 border) {
    // Measured before the return line moves the texture away, which leaves this pointer null.
    const Rect rect = texture ? Rect{0.0f, 0.0f, static_cast<float>(texture->Width()),
                                     static_cast<float>(texture->Height())}
                              : Rect{};
    return Create(std::move(texture), rect, {0.5f, 0.5f}, border);
}

namespace {

Vector4 UvOf(const Texture2D* texture, float minX, float minY, float maxX, float maxY) {
    // Without a texture, or with a side of 0, there is no size to divide by, so the full 0 to 1
    // range is given.
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    return {minX / width, minY / height, maxX / width, maxY / height};
}

} // namespace

Vector4 Sprite::OuterUV() const {
    return UvOf(m_Texture.get(), m_Rect.x, m_Rect.y, m_Rect.x + m_Rect.width, m_Rect.y + m_Rect.height);
}

Vector4 Sprite::InnerUV() const {
    // A 100 x 50 texture, used whole with a border of 10 on each side, gives 0.1, 0.2, 0.9, 0.8.
    return UvOf(m_Texture.get(), m_Rect.x + m_Border.x, m_Rect.y + m_Border.y,
                m_Rect.x + m_Rect.width - m_Border.z, m_Rect.y + m_Rect.height - m_Border.w);
}

} // namespace Engine
