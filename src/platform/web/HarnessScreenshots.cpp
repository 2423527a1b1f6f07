/*
 * Lets the wrapped app write its screenshot to a file, maps that file, passes the PNG bytes and
 * the file's stem to a JavaScript function on the page, then deletes the file. The result tells
 * whether a picture was taken and read back, not whether a harness received it.
 */
#include "platform/web/HarnessScreenshots.h"

#include "platform/core/Log.h"
#include "platform/core/MappedFile.h"

#include <emscripten.h>

namespace Engine {

namespace {

// 1 when a harness took the picture, 0 when none listens.
// clang-format off
EM_JS(int, quintara_hand_screenshot, (const char* name, const unsigned char* png, int size), {
    const harness = window.quintaraHarness;
    if (!harness || typeof harness.screenshot !== "function")
        return 0;
    try {
        // slice copies the bytes out of the program's memory, so the harness may keep them after
        // the mapping is gone.
        harness.screenshot(UTF8ToString(name), HEAPU8.slice(png, png + size));
    } catch (failure) {
        // A harness that throws still counts as having taken the picture; the exception stops
        // here.
        console.error(failure);
    }
    return 1;
});
// clang-format on

} // namespace

bool HarnessScreenshots::SaveScreenshot(const std::filesystem::path& file) {
    if (!m_App.SaveScreenshot(file))
        return false;
    const std::string name = file.stem().string();
    bool handed = false;
    {
        // The block ends the mapping's life before the file is removed below.
        const MappedFile png(file);
        const auto bytes = png.Bytes();
        if (bytes.empty()) {
            Log::Error("Screenshot " + name + " could not be read back");
            return false;
        }
        handed = quintara_hand_screenshot(name.c_str(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                          static_cast<int>(bytes.size())) != 0;
    }
    std::error_code error;
    std::filesystem::remove(file, error);
    Log::Info(handed ? "Screenshot " + name + " handed to the page's harness"
                     : "Screenshot " + name + " taken (no harness listening)");
    return true;
}

} // namespace Engine
