// Fuzz target: any bytes as the file of kept results. Reading must refuse or accept without a
// fault; what it accepts must write back to a text that reads as the same results.
#include "platform/device/ResultHistoryFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Engine::ResultHistoryFormat;
    const auto read = ResultHistoryFormat::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.Ok())
        return 0;
    const auto again = ResultHistoryFormat::Parse(ResultHistoryFormat::Write(read.Value()));
    if (!again.Ok() || again.Value() != read.Value())
        std::abort();
    return 0;
}
