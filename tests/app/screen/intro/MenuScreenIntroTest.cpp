/*
 * Runs one scroll check against both page classes, then tries the intro page's reset and blog link
 * on a scene of its own. The scroll check drives activation through the page's game object and
 * reads the content's local position back. The intro checks watch what leaves the page: log
 * messages, the process-wide selection, unselect events and the addresses handed to a recording
 * opener.
 */
#include "app/screen/intro/MenuScreenIntro.h"

#include "app/LinkSettings.h"
#include "app/Player.h"
#include "app/screen/intro/MenuScreenHowToPlay.h"
#include "platform/device/RecordingUrlOpener.h"
#include "support/Counter.h"
#include "support/TestWorld.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

using Corvane::Quintara::LinkSettings;
using Corvane::Quintara::Player;
using Corvane::Quintara::Screen::MenuScreenHowToPlay;
using Corvane::Quintara::Screen::MenuScreenIntro;
using Corvane::Quintara::Stressors::Stressor;

template <class Page>
class ScrolledPage : public Testing::TestWorld {};

using ScrolledPages = ::testing::Types<MenuScreenIntro, MenuScreenHowToPlay>;
TYPED_TEST_SUITE(ScrolledPage, ScrolledPages);

TYPED_TEST(ScrolledPage, ShowsItsContentFromTheStartOnEveryActivationKeepingXAndZ) {
    // The fixture is a template base here, so its members are found only through this->.
    Engine::GameObject& pageObject = this->scene().CreateUiObject("page");
    // Kept inactive until the content is set, so the first activation already has something to
    // move.
    pageObject.SetActive(false);
    Engine::GameObject& content = this->scene().CreateUiObject("content", &pageObject.GetTransform());
    Engine::RectTransform& rect = *content.GetRectTransform();
    auto& page = pageObject.template AddComponent<TypeParam>();
    page.SetContent(&rect);

    rect.SetLocalPosition({12.0f, 830.0f, -4.0f}); // scrolled down
    pageObject.SetActive(true);
    EXPECT_EQ(rect.LocalPosition(), (Engine::Vector3{12.0f, 0.0f, -4.0f}));

    rect.SetLocalPosition({12.0f, 400.0f, -4.0f});
    pageObject.SetActive(false);
    EXPECT_EQ(rect.LocalPosition().y, 400.0f) << "leaving the page keeps the position";
    pageObject.SetActive(true);
    EXPECT_EQ(rect.LocalPosition(), (Engine::Vector3{12.0f, 0.0f, -4.0f}));
}

class IntroPage : public Testing::TestWorld {
protected:
    // The selection outlives a test, so it is cleared on both sides of each one.
    IntroPage() { Player::SetStressorsSelected(std::nullopt); }
    ~IntroPage() override { Player::SetStressorsSelected(std::nullopt); }

    MenuScreenIntro& intro = scene().CreateUiObject("intro").AddComponent<MenuScreenIntro>();
};

TEST_F(IntroPage, ResetLogsOnceAndEmptiesTheSelectionWithoutRaising) {
    Stressor a("A", "", Stressor::StressType::INTERNO);
    Stressor b("B", "", Stressor::StressType::EXTERNO);
    Player::SelectStressor(a);
    Player::SelectStressor(b);
    Testing::Counter raises;
    Player::OnStressorUnselected.Subscribe<&Testing::Counter::Count>(raises);

    intro.Reset();
    // Unsubscribed before the first ASSERT, which may return early while the local counter is
    // still registered.
    Player::OnStressorUnselected.Unsubscribe<&Testing::Counter::Count>(raises);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"RESET!"}));
    // Reset leaves an empty list, not an absent one, and the dereference below relies on that.
    ASSERT_TRUE(Player::StressorsSelected().has_value());
    EXPECT_TRUE(Player::StressorsSelected()->empty());
    EXPECT_EQ(raises.count, 0);
}

TEST_F(IntroPage, OpenBlogOpensTheBlogAddress) {
    // The page was built with the fixture, so both services arrive after it but before the call
    // that needs them.
    auto& opener = world.Provide<Engine::UrlOpener>(std::make_unique<Engine::RecordingUrlOpener>());
    world.Provide<LinkSettings>(std::make_unique<LinkSettings>(
        "https://blog.corvane.test/", "https://play.google.com", "com.corvane.calmera"));
    intro.OpenBlog();
    EXPECT_EQ(static_cast<Engine::RecordingUrlOpener&>(opener).Opened(),
              (std::vector<std::string>{"https://blog.corvane.test/"}));
}

} // namespace
