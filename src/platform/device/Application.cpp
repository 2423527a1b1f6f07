/*
 * Decides whether a link may leave the app and passes accepted ones to the current world's
 * UrlOpener. OpenURL runs every address through IsOpenableUrl first, so the opener gets no address
 * that failed the check.
 */
#include "platform/device/Application.h"

#include "platform/core/Log.h"
#include "platform/device/UrlOpener.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace Engine {

bool Application::IsOpenableUrl(std::string_view url) {
    const auto colon = url.find(':');
    // Something must follow the colon: "tel:" alone is refused.
    if (colon == std::string_view::npos || colon + 1 >= url.size())
        return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 3> allowed{"http", "https", "tel"};
    // One control character anywhere, such as a line break, refuses the whole address.
    const bool control =
        std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    return !control && std::find(allowed.begin(), allowed.end(), scheme) != allowed.end();
}

void Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Info("Refused to open a link that is not http, https or tel");
        return;
    }
    World* world = World::Current();
    if (UrlOpener* opener = world ? world->Service<UrlOpener>() : nullptr)
        opener->Open(std::string(url));
}

} // namespace Engine
