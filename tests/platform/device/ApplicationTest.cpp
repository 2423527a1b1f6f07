/*
 * Passes addresses to Application::OpenURL and watches which ones reach a recording opener
 * installed in the test world. Nothing is opened for real.
 */
#include "platform/device/Application.h"

#include "platform/device/RecordingUrlOpener.h"
#include "support/TestWorld.h"

namespace {

class OpeningLinks : public Testing::TestWorld {
protected:
    // The world owns the opener and returns it as the base type. The cast back is valid because
    // the object was created as a RecordingUrlOpener in the same expression.
    OpeningLinks()
        : opener(static_cast<Engine::RecordingUrlOpener&>(
              world.Provide<Engine::UrlOpener>(std::make_unique<Engine::RecordingUrlOpener>()))) {}
    Engine::RecordingUrlOpener& opener;
};

TEST_F(OpeningLinks, OnlyHttpHttpsAndTelAddressesReachTheSystem) {
    // The scheme is matched without regard to case; a bare scheme and an address with a line break
    // are refused.
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/blog", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"tel://1932345678", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"https:", false},
        {"https://a.org/\nrm -rf", false},
        {"", false},
    };
    for (const auto& [url, opens] : cases) {
        // The opener keeps its list across rows, so each row is judged by growth.
        const std::size_t before = opener.Opened().size();
        Engine::Application::OpenURL(url);
        EXPECT_EQ(opener.Opened().size() - before, opens ? 1u : 0u) << url;
    }
    EXPECT_EQ(*opener.Latest(), "tel://1932345678");
}

} // namespace
