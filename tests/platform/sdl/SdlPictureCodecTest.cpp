/*
 * Feeds the codec pictures made in memory and checks which it decodes, which it refuses and what
 * it logs. Helpers build a small surface and encode it as PNG or JPEG, or forge headers whose
 * claims do not match their bytes. The same bytes often go through both Decode, which gives pixels
 * or null at once, and DecodeOnFirstUse, which reads the size first and leaves the pixels until
 * they are asked for. The fixture's log is part of the result: its line counts tell a quiet
 * refusal from a reported one.
 */
#include "platform/sdl/SdlPictureCodec.h"

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibrary.h"
#include "support/TestWorld.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Engine::Color32;
using Engine::SdlPictureCodec;
using Engine::SdlSurfacePtr;

// A 3 x 2 picture: top row red, green, blue; bottom row white, black, half-transparent grey.
SdlSurfacePtr MakeSurface() {
    // RGBA32 names the order of the bytes in memory, whatever the machine's endianness, so Color32
    // values can be copied in as they are.
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32));
    const Color32 pixels[6] = {{255, 0, 0, 255},     {0, 255, 0, 255}, {0, 0, 255, 255},
                               {255, 255, 255, 255}, {0, 0, 0, 255},   {128, 128, 128, 128}};
    // Rows are copied one by one because a surface's pitch may be larger than the 12 bytes its
    // three pixels take.
    for (int row = 0; row < 2; ++row)
        SDL_memcpy(static_cast<Uint8*>(surface->pixels) + row * surface->pitch, &pixels[row * 3],
                   3 * sizeof(Color32));
    return surface;
}

// Encodes into a fixed 64 KB buffer and cuts it to what was written. The memory stream cannot
// grow, so a picture that needs more fails the expectation below; keep the test pictures small or
// plain.
std::vector<std::uint8_t> Encode(SDL_Surface& surface, bool jpeg) {
    std::vector<std::uint8_t> bytes(64 * 1024);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 after the stream keeps it open, since its position is still needed to learn the
    // encoded size.
    const int result = jpeg ? IMG_SaveJPG_RW(&surface, stream, 0, 95) : IMG_SavePNG_RW(&surface, stream, 0);
    EXPECT_EQ(result, 0) << IMG_GetError();
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return bytes;
}

// The picture with a chunk of the given declared length (and 8 bytes of data) after its header.
std::vector<std::uint8_t> PngWithChunkOfLength(std::vector<std::uint8_t> png, std::uint32_t length) {
    // The header chunk's 25 bytes are 4 of length, 4 of type, 13 of data and 4 of checksum.
    constexpr long AfterHeader = 8 + 25; // signature, IHDR chunk
    const std::string_view typeAndData = "bKGD01234567";
    std::vector<std::uint8_t> chunk(4 + typeAndData.size());
    // PNG lengths are stored high byte first: 0x67000006 becomes 67 00 00 06.
    for (std::size_t i = 0; i < 4; ++i)
        chunk[i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    std::copy(typeAndData.begin(), typeAndData.end(), chunk.begin() + 4);
    png.insert(png.begin() + AfterHeader, chunk.begin(), chunk.end());
    return png;
}

// A JPEG frame header saying 257 x 257 whose segment runs past the end (so it is no JPEG to
// SDL_image's own check), followed by a red SVG of that size.
std::vector<std::uint8_t> SvgBehindJpegHeader() {
    std::vector<std::uint8_t> bytes{0xFF, 0xD8, 0xFF, 0xC0, 0x7F, 0xFF, 0x08, 0x01, 0x01, 0x01, 0x01, 0x03};
    // The SVG has the very size the header claims, so comparing the decoded size with the header's
    // could not tell that the picture is no JPEG.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="257" height="257">)"
                            R"(<rect width="257" height="257" fill="#ff0000"/></svg>)";
    bytes.insert(bytes.end(), svg.begin(), svg.end());
    return bytes;
}

class SdlPictureCodecTest : public Testing::TestWorld {
protected:
    // Members are built in this order and destroyed in reverse, so the library is there for the
    // codec's whole life.
    Engine::SdlLibrary library;
    SdlPictureCodec codec;
};

TEST_F(SdlPictureCodecTest, DecodesPngWithRowsBottomToTop) {
    const auto surface = MakeSurface();
    const auto texture = codec.Decode(Encode(*surface, false));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    // Texture rows count from the bottom, so in a picture two rows high the top one is y = 1.
    EXPECT_EQ(texture->GetPixel(0, 1), (Color32{255, 0, 0, 255})); // top-left of the picture
    EXPECT_EQ(texture->GetPixel(2, 1), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(texture->GetPixel(0, 0), (Color32{255, 255, 255, 255}));
    // The colour comes back as stored, not multiplied by its alpha, which would turn 128 into 64.
    EXPECT_EQ(texture->GetPixel(2, 0), (Color32{128, 128, 128, 128}));
}

TEST_F(SdlPictureCodecTest, DecodesJpeg) {
    // One flat colour, because JPEG is lossy and edges would smear; even so the channels below get
    // a tolerance of 6.
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    const auto texture = codec.Decode(Encode(*surface, true));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 16);
    const Color32 pixel = texture->GetPixel(8, 8);
    EXPECT_NEAR(pixel.r, 200, 6);
    EXPECT_NEAR(pixel.g, 40, 6);
    // JPEG stores no alpha, so the decoder has to fill in full opacity.
    EXPECT_EQ(pixel.a, 255);
}

TEST_F(SdlPictureCodecTest, BadBytesGiveNone) {
    const auto png = Encode(*MakeSurface(), false);
    SdlSurfacePtr surface = MakeSurface();
    std::vector<std::uint8_t> bmp(4096);
    SDL_RWops* stream = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
    // The final 1 closes the stream with the save. The buffer keeps its 4096 bytes, with zeros
    // after the BMP.
    SDL_SaveBMP_RW(surface.get(), stream, 1);
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    // Each entry stops being a usable PNG or JPEG at a different point, from no bytes at all to a
    // whole picture in another format.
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
    // Wider than high, so a JPEG header read with width and height swapped would show.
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
        // The order matters: the sizes were read just above without decoding, and the Pixels call
        // on the next line is what triggers it.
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
    // Nothing is logged while only the header has been read; the broken body is found by the
    // Pixels call that follows.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(texture->Pixels().empty());
    EXPECT_EQ(texture->GetPixel(1, 1), (Color32{0, 0, 0, 0}));
    // Still one line after both Pixels and GetPixel: the failure is not reported again at the
    // second access.
    EXPECT_EQ(log.Lines().size(), 1u);
}

// A PNG signature and a header chunk that claims 30000 x 30000, then a little garbage: 133 bytes
// that once asked for 3.6 GB of transparent pixels.
std::vector<std::uint8_t> ClaimedPng(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (const std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    // Signature, chunk length, type and the two sizes fill 24 bytes; the other 109, the rest of
    // the header chunk among them, are filler.
    bytes.resize(133, 0x5A);
    return bytes;
}

// A JPEG whose first segment is a start of frame claiming `width` x `height`, and nothing after it.
std::vector<std::uint8_t> ClaimedJpeg(std::uint16_t width, std::uint16_t height) {
    // A frame header gives the height before the width, high byte first: 5000 x 60000 is written
    // as EA 60 13 88.
    return {0xFF,
            0xD8,
            0xFF,
            0xC0,
            0x00,
            0x11,
            0x08,
            static_cast<std::uint8_t>(height >> 8),
            static_cast<std::uint8_t>(height),
            static_cast<std::uint8_t>(width >> 8),
            static_cast<std::uint8_t>(width),
            0x03};
}

// A valid 48 KB PNG of 20000 x 20000 one-bit pixels, which decodes to 1.6 GB of RGBA.
std::vector<std::uint8_t> HugeValidPng() {
    // Without the variable the path is taken from the working directory, so the test must then run
    // from the source root.
    const char* source = std::getenv("QUINTARA_SOURCE_DIR");
    std::ifstream file(std::filesystem::path(source ? source : ".") /
                           "tests/platform/sdl/pictures/blank-20000x20000.png",
                       std::ios::binary);
    // ASSERT cannot be used in a function that returns a value, so after a missing file the test
    // goes on with empty bytes.
    EXPECT_TRUE(file) << "the 20000 x 20000 picture is missing";
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> BlankPng(int width, int height) {
    const SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, 0);
    return Encode(*surface, false);
}

TEST_F(SdlPictureCodecTest, PicturesBeyondTheLimitAreRefusedBeforeDecoding) {
    // The cases below are built around this limit, 4097 being one too many; changing it stops the
    // build here until they are adapted.
    static_assert(Engine::PictureCodec::MaxSide == 4096);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"a header claiming 30000 x 30000", ClaimedPng(30000, 30000), "30000 x 30000"},
        {"a valid 20000 x 20000 picture", HugeValidPng(), "20000 x 20000"},
        {"a JPEG frame claiming 5000 x 60000", ClaimedJpeg(5000, 60000), "5000 x 60000"},
        {"a valid picture one pixel too wide", BlankPng(4097, 1), "4097 x 1"},
        {"a valid picture one pixel too high", BlankPng(1, 4097), "1 x 4097"},
    };
    for (const Case& refused : cases) {
        // Cleared for each case, so that the two lines expected below come from this case's two
        // calls.
        log.Clear();
        EXPECT_EQ(codec.Decode(refused.bytes), nullptr) << refused.name;
        EXPECT_EQ(codec.DecodeOnFirstUse(refused.bytes), nullptr) << refused.name;
        // One line from Decode and one from DecodeOnFirstUse, which must refuse at once and not at
        // first use. ASSERT, because the next check reads the first line.
        ASSERT_EQ(log.Lines().size(), 2u) << refused.name;
        EXPECT_NE(log.Lines()[0].message.find(refused.logged), std::string::npos) << log.Lines()[0].message;
    }
    // The limit itself is allowed: a side of 4096 decodes where 4097 was refused.
    const auto widest = codec.Decode(BlankPng(4096, 1));
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->Width(), 4096);
}

// The window's icon once went straight to SDL_image: any of its formats, at any size.
TEST_F(SdlPictureCodecTest, SurfacesAreDecodedUnderTheSameChecks) {
    const auto surface = SdlPictureCodec::DecodeSurface(Encode(*MakeSurface(), false));
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->w, 3);
    EXPECT_EQ(surface->h, 2);
    std::vector<std::uint8_t> bmp(4096);
    SDL_RWops* stream = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
    SDL_SaveBMP_RW(MakeSurface().get(), stream, 1);
    EXPECT_EQ(SdlPictureCodec::DecodeSurface(bmp), nullptr);
    EXPECT_EQ(SdlPictureCodec::DecodeSurface(ClaimedPng(30000, 30000)), nullptr);
    // Two pictures were refused but one line is logged: the BMP is turned down silently, the
    // oversized PNG with its claimed size.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].message.find("30000 x 30000"), std::string::npos);
}

TEST_F(SdlPictureCodecTest, WritesPngFiles) {
    const auto file = std::filesystem::path(testing::TempDir()) / "codec-test.png";
    ASSERT_TRUE(SdlPictureCodec::WritePng(*MakeSurface(), file));
    // Read back through SDL_image and not the codec, so that a mistake shared by the codec's
    // writing and reading cannot hide.
    const SdlSurfacePtr read(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->w, 3);
    EXPECT_EQ(read->h, 2);

    EXPECT_FALSE(SdlPictureCodec::WritePng(*MakeSurface(), "/nonexistent-folder/shot.png"));
    // The single line belongs to the failed write into a missing folder, so the successful one
    // above logged nothing.
    EXPECT_EQ(log.Lines().size(), 1u);
}

} // namespace
