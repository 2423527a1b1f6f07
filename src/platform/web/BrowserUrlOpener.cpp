#include "platform/web/BrowserUrlOpener.h"

#include "platform/device/Application.h"

#include <emscripten.h>

namespace Engine {

namespace {

// clang-format off
EM_JS(void, quintara_open_url, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});
// clang-format on

} // namespace

void BrowserUrlOpener::Open(const std::string& url) {
    // Checked again here: this is the last step before the address leaves the app.
    if (Application::IsOpenableUrl(url))
        quintara_open_url(url.c_str());
}

} // namespace Engine
