#include "platform/sdl/SdlPictureCodec.h"

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibrary.h"
#include "support/TestWorld.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::Color32;
using Engine::SdlPictureCodec;
using Engine::SdlSurfacePtr;

// A 3 x 2 picture: top row red, green, blue; bottom row white, black, half-transparent grey.
SdlSurfacePtr MakeSurface() {
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32));
    const Color32 pixels[6] = {{255, 0, 0, 255},     {0, 255, 0, 255}, {0, 0, 255, 255},
                               {255, 255, 255, 255}, {0, 0, 0, 255},   {128, 128, 128, 128}};
    for (int row = 0; row < 2; ++row)
        SDL_memcpy(static_cast<Uint8*>(surface->pixels) + row * surface->pitch, &pixels[row * 3],
                   3 * sizeof(Color32));
    return surface;
}

std::vector<std::uint8_t> Encode(SDL_Surface& surface, bool jpeg) {
    std::vector<std::uint8_t> bytes(64 * 1024);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const int result = jpeg ? IMG_SaveJPG_RW(&surface, stream, 0, 95) : IMG_SavePNG_RW(&surface, stream, 0);
    EXPECT_EQ(result, 0) << IMG_GetError();
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return bytes;
}

// The picture with a chunk of the given declared length (and 8 bytes of data) after its header.
std::vector<std::uint8_t> PngWithChunkOfLength(std::vector<std::uint8_t> png, std::uint32_t length) {
    constexpr long AfterHeader = 8 + 25; // signature, IHDR chunk
    const std::vector<std::uint8_t> chunk{static_cast<std::uint8_t>(length >> 24),
                                          static_cast<std::uint8_t>(length >> 16),
                                          static_cast<std::uint8_t>(length >> 8),
                                          static_cast<std::uint8_t>(length),
                                          'b',
                                          'K',
                                          'G',
                                          'D',
                                          0,
                                          1,
                                          2,
                                          3,
                                          4,
                                          5,
                                          6,
                                          7};
    png.insert(png.begin() + AfterHeader, chunk.begin(), chunk.end());
    return png;
}

// A JPEG frame header saying 257 x 257 whose segment runs past the end (so it is no JPEG to
// SDL_image's own check), followed by a red SVG of that size.
std::vector<std::uint8_t> SvgBehindJpegHeader() {
    std::vector<std::uint8_t> bytes{0xFF, 0xD8, 0xFF, 0xC0, 0x7F, 0xFF, 0x08, 0x01, 0x01, 0x01, 0x01, 0x03};
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="257" height="257">)"
                            R"(<rect width="257" height="257" fill="#ff0000"/></svg>)";
    bytes.insert(bytes.end(), svg.begin(), svg.end());
    return bytes;
}

class SdlPictureCodecTest : public Testing::TestWorld {
protected:
    Engine::SdlLibrary library;
    SdlPictureCodec codec;
};

TEST_F(SdlPictureCodecTest, DecodesPngWithRowsBottomToTop) {
    const auto surface = MakeSurface();
    const auto texture = codec.Decode(Encode(*surface, false));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->GetPixel(0, 1), (Color32{255, 0, 0, 255})); // top-left of the picture
    EXPECT_EQ(texture->GetPixel(2, 1), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(texture->GetPixel(0, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(texture->GetPixel(2, 0), (Color32{128, 128, 128, 128}));
}

TEST_F(SdlPictureCodecTest, DecodesJpeg) {
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    const auto texture = codec.Decode(Encode(*surface, true));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 16);
    const Color32 pixel = texture->GetPixel(8, 8);
    EXPECT_NEAR(pixel.r, 200, 6);
    EXPECT_NEAR(pixel.g, 40, 6);
    EXPECT_EQ(pixel.a, 255);
}

TEST_F(SdlPictureCodecTest, BadBytesGiveNone) {
    const auto png = Encode(*MakeSurface(), false);
    SdlSurfacePtr surface = MakeSurface();
    std::vector<std::uint8_t> bmp(4096);
    SDL_RWops* stream = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
    SDL_SaveBMP_RW(surface.get(), stream, 1);
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"text", {'<', 'h', 't', 'm', 'l', '>'}},
        {"png signature only", {png.begin(), png.begin() + 8}},
        {"truncated png", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)}},
        {"jpeg signature then garbage", {0xFF, 0xD8, 0xFF, 0x00, 0x01, 0x02}},
        {"a format other than png or jpeg", bmp},
        {"png with a chunk declared far past its end", PngWithChunkOfLength(png, 0x67000006)},
        {"png whose last chunk runs past its end", PngWithChunkOfLength(png, 64)},
        {"jpeg header over an svg of its size", SvgBehindJpegHeader()},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(codec.Decode(bytes), nullptr) << name;
}

TEST_F(SdlPictureCodecTest, DecodingOnFirstUseKnowsTheSizeAtOnceAndGivesTheSamePixels) {
    SdlSurfacePtr square(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(square.get(), nullptr, SDL_MapRGBA(square->format, 200, 40, 40, 255));
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {{"png", Encode(*MakeSurface(), false)}, {"jpeg", Encode(*square, true)}};
    for (const auto& [name, bytes] : cases) {
        const auto now = codec.Decode(bytes);
        const auto later = codec.DecodeOnFirstUse(bytes);
        ASSERT_TRUE(now && later) << name;
        EXPECT_EQ(later->Width(), now->Width()) << name;
        EXPECT_EQ(later->Height(), now->Height()) << name;
        EXPECT_FALSE(later->Decoded()) << name;
        EXPECT_EQ(later->Pixels(), now->Pixels()) << name;
        EXPECT_TRUE(later->Decoded()) << name;
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SdlPictureCodecTest, DecodingOnFirstUseOfBadBytes) {
    const auto png = Encode(*MakeSurface(), false);
    // No picture header: none at once, as Decode says.
    for (const auto& bytes : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{'<', 'p', '>'},
                              std::vector<std::uint8_t>(png.begin(), png.begin() + 8)})
        EXPECT_EQ(codec.DecodeOnFirstUse(bytes), nullptr);
    // A good header over a broken body: the size at once, then a transparent picture and a log line.
    std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    const auto texture = codec.DecodeOnFirstUse(truncated);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_EQ(texture->Pixels().size(), 6u);
    for (const Color32 pixel : texture->Pixels())
        EXPECT_EQ(pixel.a, 0);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SdlPictureCodecTest, WritesPngFiles) {
    const auto file = std::filesystem::path(testing::TempDir()) / "codec-test.png";
    ASSERT_TRUE(SdlPictureCodec::WritePng(*MakeSurface(), file));
    const SdlSurfacePtr read(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->w, 3);
    EXPECT_EQ(read->h, 2);

    EXPECT_FALSE(SdlPictureCodec::WritePng(*MakeSurface(), "/nonexistent-folder/shot.png"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

} // namespace
