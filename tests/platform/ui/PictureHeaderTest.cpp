/*
 * Checks that the picture format and size are read from the leading bytes of PNG and JPEG data,
 * and that other or damaged data gives no result. Two builders make headers with a chosen size,
 * and small constant segments go in front of the JPEG frame to make the reader skip over them. The
 * failing cases are mostly these same headers, cut short or with a part changed.
 */
#include "platform/ui/drawing/PictureHeader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::PictureHeader;
using Bytes = std::vector<std::uint8_t>;

// The size is written high byte first, at offsets 16 to 23: a width of 540 becomes 00 00 02 1C.
// The CRC bytes are the same for any size, so these tests need a reader that does not check them.
Bytes Png(std::uint32_t width, std::uint32_t height) {
    Bytes bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0xDE, 0xAD, 0xBE, 0xEF}); // depth, colour type ..., CRC
    return bytes;
}

// Start of image, the given segments, then a baseline frame header of the size.
Bytes Jpeg(const std::vector<Bytes>& before, std::uint16_t width, std::uint16_t height,
           std::uint8_t frameMarker = 0xC0) {
    Bytes bytes = {0xFF, 0xD8};
    for (const Bytes& segment : before)
        bytes.insert(bytes.end(), segment.begin(), segment.end());
    // A JPEG frame stores the height before the width. The length 0x11 is 17 and counts itself: 8
    // bytes from the length to the component count, plus the 9 filler bytes added next.
    bytes.insert(bytes.end(), {0xFF, frameMarker, 0x00, 0x11, 0x08, static_cast<std::uint8_t>(height >> 8),
                               static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(width >> 8),
                               static_cast<std::uint8_t>(width), 0x03});
    bytes.insert(bytes.end(), 9, 0x11);
    return bytes;
}

const Bytes App0 = {0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F'};
// Two segments in a row, with lengths 4 and 3 that include the two length bytes. A reader that
// does not add them up correctly loses its place before the frame.
const Bytes Tables = {0xFF, 0xDB, 0x00, 0x04, 0x00, 0x01, 0xFF, 0xC4, 0x00, 0x03, 0x00};
const Bytes Restart = {0xFF, 0xFF, 0xD0}; // a fill byte, then a marker without a length

TEST(PictureHeaders, ReadTheSizeOfPngAndJpeg) {
    struct Case {
        std::string name;
        Bytes bytes;
        PictureHeader::Format format;
        int width;
        int height;
    };
    const std::vector<Case> cases = {
        {"png", Png(540, 960), PictureHeader::Format::Png, 540, 960},
        {"widest png shown", Png(65536, 1), PictureHeader::Format::Png, 65536, 1},
        {"bare jpeg", Jpeg({}, 16, 9), PictureHeader::Format::Jpeg, 16, 9},
        {"jpeg after its tables", Jpeg({App0, Tables}, 1080, 1920), PictureHeader::Format::Jpeg, 1080, 1920},
        {"jpeg with fill and restart bytes", Jpeg({App0, Restart}, 3, 2), PictureHeader::Format::Jpeg, 3, 2},
        {"progressive jpeg", Jpeg({App0}, 640, 480, 0xC2), PictureHeader::Format::Jpeg, 640, 480},
    };
    for (const auto& [name, bytes, format, width, height] : cases) {
        const auto header = PictureHeader::Read(bytes);
        // This has to stop the test, since the next lines read through the result.
        ASSERT_TRUE(header) << name;
        EXPECT_EQ(header->format, format) << name;
        EXPECT_EQ(header->width, width) << name;
        EXPECT_EQ(header->height, height) << name;
    }
}

TEST(PictureHeaders, AnythingElseIsNone) {
    Bytes png = Png(4, 4);
    Bytes notIhdr = png;
    // Offset 12 is the first letter of the chunk type, after 8 signature bytes and 4 length bytes.
    notIhdr[12] = 'X';
    const Bytes jpeg = Jpeg({App0}, 8, 8);
    // A valid frame follows the scan marker here, so the case passes only if the reader gives up
    // at the scan. The copy skips the first two bytes so that the start marker is not repeated.
    Bytes scanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02};
    scanFirst.insert(scanFirst.end(), jpeg.begin() + 2, jpeg.end());
    // The cuts fall at chosen places. 22 bytes of PNG end two short of the size, 10 bytes of JPEG
    // end right after the first segment, and dropping the last 14 leaves the frame without its
    // height. A segment length of 1 is impossible because the length counts its own two bytes.
    const struct {
        std::string name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'<', 'h', 't', 'm', 'l', '>'}},
        {"png signature only", {png.begin(), png.begin() + 8}},
        {"png cut inside its size", {png.begin(), png.begin() + 22}},
        {"png whose first chunk is no header", notIhdr},
        {"png of no pixels", Png(0, 10)},
        {"png too large to be shown", Png(1u << 20, 10)},
        {"jpeg signature then garbage", {0xFF, 0xD8, 0xFF, 0x00, 0x01, 0x02}},
        {"jpeg cut before its frame", {jpeg.begin(), jpeg.begin() + 10}},
        {"jpeg cut inside its frame", {jpeg.begin(), jpeg.end() - 14}},
        {"jpeg whose scan comes before any frame", scanFirst},
        {"jpeg frame marked as tables only", Jpeg({}, 8, 8, 0xC4)},
        {"jpeg of no pixels", Jpeg({}, 0, 8)},
        {"jpeg segment of impossible length", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01, 0xFF, 0xC0}},
        {"bmp", {'B', 'M', 0x46, 0, 0, 0}},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(PictureHeader::Read(bytes)) << name;
}

} // namespace
