/*
 * Checks that the closing page takes its two addresses from the world's LinkSettings and passes
 * them to the UrlOpener, which here records them and opens nothing. Without settings each call
 * logs its own line instead.
 */
#include "app/screen/MenuScreenAds.h"

#include "app/LinkSettings.h"
#include "platform/device/RecordingUrlOpener.h"
#include "support/TestWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Corvane::Quintara::LinkSettings;
using Corvane::Quintara::Screen::MenuScreenAds;

class ClosingPageLinks : public Testing::TestWorld {
protected:
    ClosingPageLinks() {
        opener = static_cast<Engine::RecordingUrlOpener*>(
            &world.Provide<Engine::UrlOpener>(std::make_unique<Engine::RecordingUrlOpener>()));
    }
    // Not part of the constructor, so that one test can run without any settings.
    void ProvideLinks() {
        world.Provide<LinkSettings>(std::make_unique<LinkSettings>(
            "https://blog.corvane.test/", "https://play.google.com", "com.corvane.calmera"));
    }

    MenuScreenAds& page = scene().CreateUiObject("closing").AddComponent<MenuScreenAds>();
    // The world owns the opener; this pointer only gives access to the recorded addresses.
    Engine::RecordingUrlOpener* opener = nullptr;
};

TEST_F(ClosingPageLinks, OpenTheBlogAndTheCompanionAppsStorePage) {
    ProvideLinks();
    page.OpenBlog();
    page.OpenCalmera();
    // The store address is joined from the second setting, a fixed path and the third setting as
    // id.
    EXPECT_EQ(opener->Opened(), (std::vector<std::string>{
                                    "https://blog.corvane.test/",
                                    "https://play.google.com/store/apps/details?id=com.corvane.calmera"}));
}

TEST_F(ClosingPageLinks, WithoutLinkSettingsNothingOpensAndTheGapIsLogged) {
    page.OpenBlog();
    page.OpenCalmera();
    EXPECT_TRUE(opener->Opened().empty());
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"No blog address is set", "No store page address is set"}));
}

} // namespace
