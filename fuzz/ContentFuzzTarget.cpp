// Fuzz target: text as one of the authored content files, read by its loader. The build makes
// one target per file and names it in QUINTARA_FUZZ_CONTENT_FILE; a refused file must be a
// ContentError naming it, nothing else.
#include "content/ContentError.h"
#include "content/ContentSettings.h"
#include "content/JsonFile.h"
#include "content/PageTexts.h"
#include "content/StressorCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace Corvane::Quintara::Content;

void Load(const JsonFile& file) {
    const std::string_view name = QUINTARA_FUZZ_CONTENT_FILE;
    if (name == "texts.json")
        static_cast<void>(PageTexts::FromJson(file));
    else if (name == "stressors.json")
        static_cast<void>(StressorCatalogue::FromJson(file));
    else if (name == "settings.json")
        static_cast<void>(ContentSettings::FromJson(file));
    else
        std::abort(); // a target the build named wrongly
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Load(JsonFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                             QUINTARA_FUZZ_CONTENT_FILE));
    } catch (const ContentError& error) {
        if (!std::string_view(error.what()).starts_with(QUINTARA_FUZZ_CONTENT_FILE))
            std::abort(); // a refusal that does not say which file
    }
    return 0;
}
