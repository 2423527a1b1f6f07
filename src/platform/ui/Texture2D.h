#pragma once

#include "platform/core/Color32.h"
#include "platform/core/Vector2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// A picture whose RGBA pixels stay on the CPU (hit tests read them). Rows run bottom to top,
// as texture coordinates do. The renderer uploads a texture once per version.
class Texture2D {
public:
    Texture2D(int width, int height, std::vector<Color32> pixels);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const std::vector<Color32>& Pixels() const { return m_Pixels; }
    Color32 GetPixel(int x, int y) const;
    // Bilinear alpha at texture coordinates (0..1, 0..1), clamped at the edges.
    float GetAlphaBilinear(Vector2 uv) const;

    void SetPixels(std::vector<Color32> pixels);
    std::uint64_t Id() const { return m_Id; }
    std::uint64_t Version() const { return m_Version; }

    // The 1 x 1 white texture graphics draw with when they have none of their own.
    static std::shared_ptr<Texture2D> White();

private:
    int m_Width;
    int m_Height;
    std::vector<Color32> m_Pixels;
    std::uint64_t m_Id;
    std::uint64_t m_Version = 1;
};

} // namespace Engine
