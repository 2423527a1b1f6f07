#pragma once

#include "platform/core/Color32.h"
#include "platform/core/Vector2.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace Engine {

// A picture with RGBA pixels on the CPU. Rows run bottom to top, as texture coordinates do. The
// renderer uploads a texture once per version.
//
// A picture read from a file or a download knows its size from its header long before anyone
// needs its pixels (a headless run may never draw at all), so it can be made with a decoder
// instead: the pixels are decoded on their first use (drawing, a hit test, GetPixel). A decoder
// that touches nothing but what it holds may be run ahead on a worker thread (DecodeAhead), so
// that several pictures of one frame decode at once, and while the renderer itself starts up.
//
// Decoded pixels can be made again, so a renderer that holds its own copy of the picture may
// release them (ReleasePixels) and the next use decodes them anew, on the using thread. A hit
// test cannot wait for a decode: it asks for the alpha to be kept (KeepAlpha), one byte a pixel
// that outlives a release and that GetAlphaBilinear reads. A decoder that fails, or gives a
// different number of pixels, leaves the picture transparent (no pixels at all) for good and logs
// one line; the size stays what the header said.
class Texture2D {
public:
    // width * height pixels, rows bottom to top; empty when the picture cannot be decoded. It may
    // be called again after the pixels were released, and must give the same pixels each time.
    using PixelDecoder = std::function<std::vector<Color32>()>;
    enum class DecoderThreads { CallingOnly, Any };

    Texture2D(int width, int height, std::vector<Color32> pixels);
    Texture2D(int width, int height, PixelDecoder decoder,
              DecoderThreads threads = DecoderThreads::CallingOnly);

    // A white picture with the given coverage in alpha (width * height bytes, rows bottom to
    // top), as text is drawn and tinted: only the coverage is held for good, a quarter of the
    // RGBA pixels, which are made from it when used.
    static std::shared_ptr<Texture2D> WhiteWithCoverage(int width, int height,
                                                        std::vector<std::uint8_t> coverage);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Decodes when the pixels are not held (first use, or after a release); empty when that failed.
    const std::vector<Color32>& Pixels() const;
    // False while the pixels wait for their decoder (before their first use or after a release),
    // or while it runs ahead.
    bool Decoded() const { return (!m_Decoder || !m_Pixels.empty()) && !m_Ahead.valid(); }
    // Starts a decoder made for any thread on a worker, before the first use of the pixels, which
    // waits for it. Nothing for other textures, once the pixels were decoded (released pixels are
    // decoded again only when used), or when no thread can be started (the first use decodes then).
    void DecodeAhead();
    Color32 GetPixel(int x, int y) const;
    // Bilinear alpha at texture coordinates (0..1, 0..1), clamped at the edges.
    float GetAlphaBilinear(Vector2 uv) const;

    // From now on the alpha stays on the CPU whatever becomes of the pixels: asked by a hit test,
    // which cannot wait for a decode.
    void KeepAlpha();
    bool AlphaKept() const { return m_KeepAlpha; }
    // Frees the CPU pixels when they can be decoded again; true when they were freed. The version
    // stays: the picture is the same.
    bool ReleasePixels();

    void SetPixels(std::vector<Color32> pixels);
    std::uint64_t Id() const { return m_Id; }
    std::uint64_t Version() const { return m_Version; }

    // The 1 x 1 white texture graphics draw with when they have none of their own.
    static std::shared_ptr<Texture2D> White();

private:
    std::size_t PixelCount() const;
    void Decode() const;
    // Takes the alpha out of the pixels when it is to be kept and the pixels may go.
    void KeepAlphaOfPixels() const;
    std::uint8_t AlphaAt(int x, int y) const;

    int m_Width;
    int m_Height;
    // Filled by the decoder on use, so logically part of the constant picture.
    mutable std::vector<Color32> m_Pixels;
    // Kept while it can make the pixels again; dropped when it failed or pixels were set. Shared
    // with a worker running it ahead, so that its bytes are not copied for it.
    mutable std::shared_ptr<const PixelDecoder> m_Decoder;
    mutable std::future<std::vector<Color32>> m_Ahead;
    mutable bool m_DecodedOnce = false;
    DecoderThreads m_DecoderThreads = DecoderThreads::CallingOnly;
    bool m_KeepAlpha = false;
    mutable std::vector<std::uint8_t> m_Alpha; // rows bottom to top, while kept
    std::uint64_t m_Id;
    std::uint64_t m_Version = 1;
};

} // namespace Engine
