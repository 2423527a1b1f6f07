#include "content/QuintaraSceneBuilder.h"

#include "app/LinkSettings.h"
#include "app/MenuController.h"
#include "app/screen/MenuScreen.h"
#include "app/screen/MenuScreenAds.h"
#include "app/screen/intro/MenuScreenHowToPlay.h"
#include "app/screen/intro/MenuScreenIntro.h"
#include "content/ArtLibrary.h"
#include "content/ContentSettings.h"
#include "content/PageTexts.h"
#include "content/StressorCatalogue.h"
#include "content/WidgetFactory.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Text.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Corvane::Quintara::Content {

namespace {

using Engine::Handle;
using Screen::MenuScreen;

// Where a page's controls sit, read from the bottom row up, left to right in a row.
struct ControlPlace {
    std::string_view name;
    int row;
    WidgetFactory::ButtonStyle style;
};

// Everything the builder needs while it assembles one page.
struct PageContext {
    WidgetFactory& ui;
    const PageTexts& texts;
    MenuController& controller;
};

// The controls of each page in footer order; the first row is the bottom one.
constexpr WidgetFactory::ButtonStyle Primary = WidgetFactory::ButtonStyle::Primary;
constexpr WidgetFactory::ButtonStyle Secondary = WidgetFactory::ButtonStyle::Secondary;
constexpr WidgetFactory::ButtonStyle Link = WidgetFactory::ButtonStyle::Link;

struct PagePlan {
    std::string_view name;
    std::vector<ControlPlace> controls;
};

// The ten pages in flow order (the controller's indices 0 to 9) with the controls they offer.
const std::array<PagePlan, 10>& Plans() {
    static const std::array<PagePlan, 10> plans{{
        {"Intro", {{"Blog", 0, Secondary}, {"Next", 0, Primary}}},
        {"HowToPlay", {{"Back", 0, Secondary}, {"Next", 0, Primary}}},
        {"Select", {{"Back", 0, Secondary}, {"Next", 0, Primary}}},
        {"Pentagon", {{"Next", 0, Primary}}},
        {"Stress", {{"Back", 0, Secondary}, {"Next", 0, Primary}}},
        {"Reduce", {{"Back", 0, Secondary}, {"Next", 0, Primary}}},
        {"ResultsMais", {{"Next", 0, Primary}}},
        {"ResultsMenos", {{"Back", 0, Secondary}, {"Next", 0, Primary}}},
        {"ResultsCirculos", {{"Back", 0, Secondary}, {"Next", 0, Primary}}},
        {"Ads", {{"Back", 0, Secondary}, {"Restart", 0, Primary}, {"Blog", 1, Link}, {"Store", 1, Link}}},
    }};
    return plans;
}

// Every page and label the plans need, checked before anything is built, so that incomplete
// texts stop the start with the missing field instead of leaving a half-built scene.
void RequireTexts(const PageTexts& texts) {
    for (const PagePlan& plan : Plans())
        for (const ControlPlace& control : plan.controls)
            texts.ControlLabel(plan.name, control.name);
}

int RowCount(const PagePlan& plan) {
    int rows = 1;
    for (const ControlPlace& control : plan.controls)
        rows = std::max(rows, control.row + 1);
    return rows;
}

// Builds the page's controls into its footer; answers them by name for the wiring.
std::vector<Engine::Button*> Controls(PageContext& context, Engine::GameObject& page, const PagePlan& plan) {
    std::vector<Engine::Button*> buttons;
    for (const ControlPlace& control : plan.controls) {
        int index = 0;
        int count = 0;
        for (const ControlPlace& other : plan.controls) {
            if (other.row != control.row)
                continue;
            if (&other < &control)
                ++index;
            ++count;
        }
        Engine::Button& button =
            context.ui.MakeButton(page.GetTransform(), std::string(control.name),
                                  context.texts.ControlLabel(plan.name, control.name), control.style);
        context.ui.PlaceInFooter(button, control.row, index, count);
        buttons.push_back(&button);
    }
    return buttons;
}

Engine::Button& Control(const std::vector<Engine::Button*>& buttons, std::string_view name) {
    for (Engine::Button* button : buttons)
        if (button->GetGameObject().Name() == name)
            return *button;
    throw std::logic_error("page control " + std::string(name) + " was not built");
}

// The lead and sections of a reading page, in a column that scrolls.
Engine::RectTransform& ReadingColumn(PageContext& context, Engine::GameObject& page, const PagePlan& plan,
                                     bool withIllustration) {
    const PageText& text = context.texts.Page(plan.name);
    Engine::RectTransform& content = context.ui.ScrollView(page, RowCount(plan));
    if (withIllustration)
        context.ui.Illustration(content, "Illustration");
    if (!text.lead.empty())
        context.ui.Paragraph(content, "Lead", text.lead, WidgetFactory::TextRole::Lead);
    for (std::size_t index = 0; index < text.sections.size(); ++index)
        context.ui.Section(content, "Section" + std::to_string(index), text.sections[index]);
    return content;
}

// A page whose own widgets arrive with its feature: the title, the lead under it and an empty
// body between the lead and the footer for them.
void PlainPage(PageContext& context, Engine::GameObject& page, const PagePlan& plan) {
    const PageText& text = context.texts.Page(plan.name);
    const Theme::Layout& layout = context.ui.GetTheme().layout;
    const float leadHeight = layout.headerHeight * 0.6f;
    Engine::Text& lead =
        context.ui.Paragraph(page.GetTransform(), "Lead", text.lead, WidgetFactory::TextRole::Lead);
    lead.GetRectTransform().Stretch({0, 1}, {1, 1}, {layout.margin, -(layout.headerHeight + leadHeight)},
                                    {layout.margin, layout.headerHeight});
    context.ui.Body(page, "Body", layout.headerHeight + leadHeight, RowCount(plan));
}

template <class Page>
Page& BuildPage(PageContext& context, Engine::Transform& screens, const PagePlan& plan,
                std::vector<Engine::Button*>& buttons) {
    Engine::GameObject& page = context.ui.Page(std::string(plan.name), screens);
    auto& screen = page.AddComponent<Page>();
    context.ui.Title(page, context.texts.Page(plan.name).title);
    if constexpr (std::is_same_v<Page, Screen::MenuScreenIntro> ||
                  std::is_same_v<Page, Screen::MenuScreenHowToPlay>)
        screen.SetContent(&ReadingColumn(context, page, plan, std::is_same_v<Page, Screen::MenuScreenIntro>));
    else if constexpr (std::is_same_v<Page, Screen::MenuScreenAds>)
        ReadingColumn(context, page, plan, false);
    else
        PlainPage(context, page, plan);
    buttons = Controls(context, page, plan);
    context.ui.FadeSlideAnimator(page);
    return screen;
}

// Wires the controls of the ten pages to the controller and the link operations.
std::vector<Handle<MenuScreen>> BuildPages(PageContext& context, Engine::Transform& screens) {
    using C = MenuController;
    const auto& plans = Plans();
    std::vector<Handle<MenuScreen>> pages;
    std::vector<Engine::Button*> buttons;
    MenuController& controller = context.controller;

    auto& intro = BuildPage<Screen::MenuScreenIntro>(context, screens, plans[0], buttons);
    // Every assessment starts fresh: the reset runs before the first page change.
    Control(buttons, "Next").onClick.Subscribe<&C::Reset>(controller);
    Control(buttons, "Next").onClick.Subscribe<&C::NextScreen>(controller);
    Control(buttons, "Blog").onClick.Subscribe<&Screen::MenuScreenIntro::OpenBlog>(intro);
    pages.emplace_back(&intro);

    pages.emplace_back(&BuildPage<Screen::MenuScreenHowToPlay>(context, screens, plans[1], buttons));
    Control(buttons, "Back").onClick.Subscribe<&C::PrevScreen>(controller);
    Control(buttons, "Next").onClick.Subscribe<&C::NextScreen>(controller);

    pages.emplace_back(&BuildPage<MenuScreen>(context, screens, plans[2], buttons));
    Control(buttons, "Back").onClick.Subscribe<&C::PrevScreen>(controller);
    Control(buttons, "Next").onClick.Subscribe<&C::NextScreen>(controller);

    // The assembly moves on by itself once its animation is in; until then this is the way on.
    pages.emplace_back(&BuildPage<MenuScreen>(context, screens, plans[3], buttons));
    Control(buttons, "Next").onClick.Subscribe<&C::NextScreen>(controller);

    // Back from the stress pyramid passes over the assembly, which would move on by itself.
    pages.emplace_back(&BuildPage<MenuScreen>(context, screens, plans[4], buttons));
    Control(buttons, "Back").onClick.Subscribe<&C::Prev2Screens>(controller);
    Control(buttons, "Next").onClick.Subscribe<&C::NextScreen>(controller);

    pages.emplace_back(&BuildPage<MenuScreen>(context, screens, plans[5], buttons));
    Control(buttons, "Back").onClick.Subscribe<&C::PrevScreen>(controller);
    Control(buttons, "Next").onClick.Subscribe<&C::ShowResultScreen>(controller);

    pages.emplace_back(&BuildPage<MenuScreen>(context, screens, plans[6], buttons));
    Control(buttons, "Next").onClick.Subscribe<&C::NextResultScreen>(controller);

    pages.emplace_back(&BuildPage<MenuScreen>(context, screens, plans[7], buttons));
    Control(buttons, "Back").onClick.Subscribe<&C::PrevResultScreen>(controller);
    Control(buttons, "Next").onClick.Subscribe<&C::NextResultScreen>(controller);

    pages.emplace_back(&BuildPage<MenuScreen>(context, screens, plans[8], buttons));
    Control(buttons, "Back").onClick.Subscribe<&C::PrevResultScreen>(controller);
    Control(buttons, "Next").onClick.Subscribe<&C::NextScreen>(controller);

    auto& ads = BuildPage<Screen::MenuScreenAds>(context, screens, plans[9], buttons);
    Control(buttons, "Back").onClick.Subscribe<&C::PrevScreen>(controller);
    Control(buttons, "Restart").onClick.Subscribe<&C::GoToFirstScreen>(controller);
    Control(buttons, "Blog").onClick.Subscribe<&Screen::MenuScreenAds::OpenBlog>(ads);
    Control(buttons, "Store").onClick.Subscribe<&Screen::MenuScreenAds::OpenCalmera>(ads);
    pages.emplace_back(&ads);
    return pages;
}

WidgetFactory::Art LoadArt(const std::filesystem::path& directory) {
    const ArtLibrary art(directory);
    // The button's rounded corners (radius 48 of 160 px) stay whole inside a 56 px border; the
    // card's shadow needs a little more.
    return {art.Sprite("background"), art.Sprite("button", {56, 56, 56, 56}),
            art.Sprite("card", {64, 64, 64, 64}), art.Sprite("pentagon")};
}

} // namespace

void QuintaraSceneBuilder::Build(Engine::World& world, const std::filesystem::path& contentDirectory) {
    // Everything is read and checked first: a broken file stops the start before any object exists.
    const PageTexts texts = PageTexts::Load(contentDirectory / "texts.json");
    const ContentSettings settings = ContentSettings::Load(contentDirectory / "settings.json");
    auto catalogue =
        std::make_unique<StressorCatalogue>(StressorCatalogue::Load(contentDirectory / "stressors.json"));
    RequireTexts(texts);

    const LinkAddresses links = settings.Links().WithOverrides(LinkAddresses::ProcessEnvironment);
    world.Provide<LinkSettings>(
        std::make_unique<LinkSettings>(links.blogUrl, links.storeWebBase, links.companionAppId));
    world.Provide<StressorCatalogue>(std::move(catalogue));
    Engine::AnimatorSystem::Install(world);

    Engine::Scene& scene = world.ActiveScene();
    scene.BeginBuilding();
    WidgetFactory ui(scene, settings.GetTheme(), settings.Animation(), LoadArt(contentDirectory / "art"));
    Engine::GameObject& canvas = ui.Canvas("Canvas");
    scene.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
    auto& controller = scene.CreateGameObject("MenuController").AddComponent<MenuController>();
    Engine::GameObject& screens = ui.Container("Screens", canvas.GetTransform());
    PageContext context{ui, texts, controller};
    controller.SetScreens(BuildPages(context, screens.GetTransform()));
    scene.EndBuilding();
    Engine::Log::Info("Scene built from " + contentDirectory.string());
}

} // namespace Corvane::Quintara::Content
