// Fuzz target: bytes as a downloaded or authored picture. The header is read; a picture it
// accepts goes through the codec the app uses (size from the header, pixels decoded on first use)
// and its pixels are asked for, as drawing would.
#include "platform/scene/World.h"
#include "platform/sdl/SdlPictureCodec.h"
#include "platform/ui/drawing/PictureHeader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A world without log sinks keeps the codec's error lines out of the fuzzer's output.
    static Engine::World world;
    const std::span<const std::uint8_t> bytes(data, size);
    if (!Engine::PictureHeader::Read(bytes))
        return 0;
    Engine::SdlPictureCodec codec;
    if (const auto texture = codec.DecodeOnFirstUse({bytes.begin(), bytes.end()}))
        static_cast<void>(texture->GetPixel(0, 0));
    return 0;
}
