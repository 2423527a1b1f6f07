/*
 * Holds a picture's pixels, given outright or made by a decoder when first read. Pixels() is the
 * gate: while Decoded() is false it calls Decode, which collects a worker's result or runs the
 * decoder itself. A set m_Decoder means the pixels can be released and made again; once it is
 * null, m_Pixels stands until SetPixels replaces it. Alpha copied aside by KeepAlpha answers hit
 * tests across a release.
 */
#include "platform/ui/drawing/Texture2D.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Toolchain.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace Engine {

namespace {

std::uint64_t NextTextureId() {
    return World::Current() ? World::Current()->NextInstanceId() : 0;
}

} // namespace

Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels)
    : m_Width(width), m_Height(height), m_Pixels(std::move(pixels)), m_Id(NextTextureId()) {
    // Short input is padded and long input cut, so the index computed in GetPixel stays within the
    // vector.
    m_Pixels.resize(PixelCount());
}

Texture2D::Texture2D(int width, int height, PixelDecoder decoder, DecoderThreads threads)
    : m_Width(width), m_Height(height),
      m_Decoder(decoder ? std::make_shared<const PixelDecoder>(std::move(decoder)) : nullptr),
      m_DecoderThreads(threads), m_Id(NextTextureId()) {
    if (!m_Decoder)
        m_Pixels.resize(PixelCount());
}

std::size_t Texture2D::PixelCount() const {
    // Negative sides count as 0. Widening before the multiplication matters: 50000 x 50000 is
    // 2,500,000,000, more than a 32-bit int holds.
    return static_cast<std::size_t>(std::max(0, m_Width)) * static_cast<std::size_t>(std::max(0, m_Height));
}

void Texture2D::DecodeAhead() {
    if (!HasWorkerThreads || !m_Decoder || m_DecoderThreads != DecoderThreads::Any || m_DecodedOnce ||
        m_Ahead.valid())
        return;
    try {
        // The worker shares the decoder and never touches this object's members.
        m_Ahead = std::async(std::launch::async, [decoder = m_Decoder] { return (*decoder)(); });
    } catch (const std::system_error&) {
        // No thread to spare: the first use decodes on its own thread, as without this call.
    }
}

void Texture2D::Decode() const {
    // get() waits for the worker and leaves m_Ahead invalid, which Decoded() needs before it can
    // be true.
    m_Pixels = m_Ahead.valid() ? m_Ahead.get() : (*m_Decoder)();
    m_DecodedOnce = true;
    // An empty result counts as failure even for a 0 x 0 picture, since empty pixels beside a
    // decoder read as not yet decoded.
    if (m_Pixels.size() != PixelCount() || m_Pixels.empty()) {
        // The size was only the header's claim: nothing is allocated for pixels that never came,
        // and a decoder that failed once is not asked again on every use.
        if (PixelCount() != 0)
            Log::ErrorFormat("A {} x {} picture could not be decoded; it is drawn transparent", m_Width,
                             m_Height);
        m_Pixels = {};
        m_Decoder = nullptr;
        return;
    }
    KeepAlphaOfPixels();
}

void Texture2D::KeepAlpha() {
    m_KeepAlpha = true;
    // Copies at once if pixels are held; otherwise Decode does it when they arrive.
    KeepAlphaOfPixels();
}

void Texture2D::KeepAlphaOfPixels() const {
    // Pixels that never go answer for their alpha themselves.
    if (!m_KeepAlpha || !m_Decoder || m_Pixels.empty() || !m_Alpha.empty())
        return;
    m_Alpha.reserve(m_Pixels.size());
    for (const Color32 pixel : m_Pixels)
        m_Alpha.push_back(pixel.a);
}

std::uint8_t Texture2D::AlphaAt(int x, int y) const {
    if (m_Alpha.empty())
        return GetPixel(x, y).a;
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    return m_Alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) +
                   static_cast<std::size_t>(x)];
}

const std::vector<Color32>& Texture2D::Pixels() const {
    if (!Decoded())
        Decode();
    return m_Pixels;
}

bool Texture2D::ReleasePixels() {
    if (!m_Decoder || m_Pixels.empty())
        return false;
    // Swapped out rather than cleared, so the buffer itself goes back.
    std::vector<Color32>().swap(m_Pixels);
    return true;
}

std::shared_ptr<Texture2D> Texture2D::WhiteWithCoverage(int width, int height,
                                                        std::vector<std::uint8_t> coverage) {
    return std::make_shared<Texture2D>(
        width, height,
        [coverage = std::move(coverage)] {
            // Coverage of the wrong length yields a pixel count that Decode rejects, leaving the
            // picture transparent.
            std::vector<Color32> pixels;
            pixels.reserve(coverage.size());
            for (const std::uint8_t alpha : coverage)
                pixels.push_back({255, 255, 255, alpha});
            return pixels;
        },
        DecoderThreads::Any);
}

Color32 Texture2D::GetPixel(int x, int y) const {
    const std::vector<Color32>& pixels = Pixels();
    if (pixels.empty())
        return {0, 0, 0, 0};
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) +
                  static_cast<std::size_t>(x)];
}

float Texture2D::GetAlphaBilinear(Vector2 uv) const {
    // Pixel centres sit at half-pixel offsets, as a GPU samples them.
    const float fx = Mathf::Clamp01(uv.x) * static_cast<float>(m_Width) - 0.5f;
    const float fy = Mathf::Clamp01(uv.y) * static_cast<float>(m_Height) - 0.5f;
    // Floor, not truncation: at width 4, u = 0 gives fx = -0.5, x0 = -1 and tx = 0.5, and AlphaAt
    // clamps column -1 to 0, so both samples are the edge pixel. u = 0.5 gives fx = 1.5, an even
    // mix of columns 1 and 2.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const auto alpha = [&](int x, int y) {
        return static_cast<float>(AlphaAt(x, y)) / 255.0f;
    };
    const float bottom = Mathf::Lerp(alpha(x0, y0), alpha(x0 + 1, y0), tx);
    const float top = Mathf::Lerp(alpha(x0, y0 + 1), alpha(x0 + 1, y0 + 1), tx);
    return Mathf::Lerp(bottom, top, ty);
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
    m_Ahead = {}; // waits for a decoder running ahead: it holds nothing of ours, but is not left unowned
    m_Decoder = nullptr;
    // Alpha of the old picture would otherwise go on answering AlphaAt.
    m_Alpha = {};
    m_Pixels = std::move(pixels);
    m_Pixels.resize(PixelCount());
    // A new version tells the renderer to upload again.
    ++m_Version;
}

std::shared_ptr<Texture2D> Texture2D::White() {
    static const auto white = std::make_shared<Texture2D>(1, 1, std::vector<Color32>{Color32{}});
    return white;
}

} // namespace Engine
