#pragma once

#include "platform/core/Color32.h"
#include "platform/core/Vector2.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace Engine {

// A picture whose RGBA pixels stay on the CPU (hit tests read them). Rows run bottom to top,
// as texture coordinates do. The renderer uploads a texture once per version.
//
// A picture read from a file or a download knows its size from its header long before anyone
// needs its pixels (a headless run may never draw at all), so it can be made with a decoder
// instead: the pixels are decoded on their first use (drawing, a hit test, GetPixel) and kept.
// A decoder that fails, or gives a different number of pixels, leaves the picture transparent
// (no pixels at all) and logs one line; the size stays what the header said. A decoder that
// touches nothing but what it holds may be run ahead on a worker thread (DecodeAhead), so that
// several pictures of one frame decode at once, and while the renderer itself starts up.
class Texture2D {
public:
    // width * height pixels, rows bottom to top; empty when the picture cannot be decoded.
    using PixelDecoder = std::function<std::vector<Color32>()>;
    enum class DecoderThreads { CallingOnly, Any };

    Texture2D(int width, int height, std::vector<Color32> pixels);
    Texture2D(int width, int height, PixelDecoder decoder,
              DecoderThreads threads = DecoderThreads::CallingOnly);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Decodes on the first call of a texture made with a decoder; empty when that failed.
    const std::vector<Color32>& Pixels() const;
    // False while a decoder still waits for the first use of the pixels, or runs ahead of it.
    bool Decoded() const { return !m_Decoder && !m_Ahead.valid(); }
    // Starts a decoder made for any thread on a worker; the first use of the pixels waits for it.
    // Nothing for other textures, or when no thread can be started (the first use decodes then).
    void DecodeAhead();
    Color32 GetPixel(int x, int y) const;
    // Bilinear alpha at texture coordinates (0..1, 0..1), clamped at the edges.
    float GetAlphaBilinear(Vector2 uv) const;

    void SetPixels(std::vector<Color32> pixels);
    std::uint64_t Id() const { return m_Id; }
    std::uint64_t Version() const { return m_Version; }

    // The 1 x 1 white texture graphics draw with when they have none of their own.
    static std::shared_ptr<Texture2D> White();

private:
    std::size_t PixelCount() const;
    void Decode() const;

    int m_Width;
    int m_Height;
    // Filled by the decoder on first use, so logically part of the constant picture.
    mutable std::vector<Color32> m_Pixels;
    mutable PixelDecoder m_Decoder;
    mutable std::future<std::vector<Color32>> m_Ahead;
    DecoderThreads m_DecoderThreads = DecoderThreads::CallingOnly;
    std::uint64_t m_Id;
    std::uint64_t m_Version = 1;
};

} // namespace Engine
