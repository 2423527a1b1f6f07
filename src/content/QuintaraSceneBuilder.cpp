#include "content/QuintaraSceneBuilder.h"

#include "app/LinkSettings.h"
#include "app/MenuController.h"
#include "app/screen/MenuScreen.h"
#include "content/AdSlotFactory.h"
#include "content/ArtLibrary.h"
#include "content/CityAdsServices.h"
#include "content/ContentError.h"
#include "content/ContentSettings.h"
#include "content/PageTable.h"
#include "content/PageTexts.h"
#include "content/ResultCardCanvas.h"
#include "content/ServiceSettings.h"
#include "content/StressorCatalogue.h"
#include "content/WidgetFactory.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/TextRasterizer.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/CancelButton.h"

#include <algorithm>
#include <vector>

namespace Corvane::Quintara::Content {

namespace {

using Engine::Handle;
using Screen::MenuScreen;

constexpr std::string_view BackControl = "Back";

// Every page and label the table needs, checked before anything is built, so that incomplete
// texts stop the start with the missing field instead of leaving a half-built scene.
void RequireTexts(const PageTexts& texts) {
    for (const PageRow& row : PageTable::Rows()) {
        for (const ControlRow& control : row.controls)
            texts.ControlLabel(row.name, control.labelKey);
        for (const std::string_view label : row.labels)
            texts.Label(row.name, label);
    }
}

void BuildControl(PageContext& context, Engine::GameObject& page, MenuScreen& screen, const PageRow& row,
                  const ControlRow& control) {
    const auto inRow = [&](const ControlRow& other) {
        return other.row == control.row;
    };
    const auto before = std::count_if(row.controls.data(), &control, inRow);
    const auto count = std::count_if(row.controls.begin(), row.controls.end(), inRow);
    Engine::Button& button =
        context.ui.MakeButton(page.GetTransform(), std::string(control.name),
                              context.texts.ControlLabel(row.name, control.labelKey), control.style);
    context.ui.PlaceInFooter(button, control.row, static_cast<int>(before), static_cast<int>(count),
                             row.FooterRows());
    for (const ControlOperation& operation : control.operations)
        operation.bind(button.onClick, context.controller, screen);
    if (control.name == BackControl)
        page.AddComponent<Engine::CancelButton>().SetButton(&button);
}

// The page's footer buttons, placed by row and wired to their operations. The upper rows are
// built first, so that the keyboard meets them in reading order; the page's Back also answers the
// back keys.
void BuildControls(PageContext& context, Engine::GameObject& page, MenuScreen& screen, const PageRow& row) {
    for (int footerRow = row.FooterRows() - 1; footerRow >= 0; --footerRow)
        for (const ControlRow& control : row.controls)
            if (control.row == footerRow)
                BuildControl(context, page, screen, row, control);
}

// The page object with its background, title, own widgets, footer and "in"/"out" animation.
MenuScreen& BuildPage(PageContext& context, Engine::Transform& screens, const PageRow& row) {
    Engine::GameObject& page = context.ui.Page(std::string(row.name), screens);
    context.ui.Title(page, context.texts.Page(row.name).title);
    MenuScreen& screen = row.build(context, page, row);
    BuildControls(context, page, screen, row);
    if (row.finish)
        row.finish(screen, page);
    context.ui.FadeSlideAnimator(page);
    return screen;
}

std::vector<Handle<MenuScreen>> BuildPages(PageContext& context, Engine::Transform& screens) {
    std::vector<Handle<MenuScreen>> pages;
    for (const PageRow& row : PageTable::Rows())
        pages.emplace_back(&BuildPage(context, screens, row));
    return pages;
}

WidgetFactory::Art LoadArt(const ArtLibrary& art) {
    // The button's rounded corners (radius 48 of 160 px) stay whole inside a 56 px border; the
    // card's shadow needs a little more.
    return {art.Sprite("background"), art.Sprite("button", {56, 56, 56, 56}),
            art.Sprite("card", {64, 64, 64, 64}), art.Sprite("pentagon")};
}

// Text in a font that is not there would all be invisible: the start stops instead.
void UseThemeFont(Engine::World& world, const Theme& theme, const std::filesystem::path& settingsFile) {
    if (Engine::TextRasterizer* text = world.Service<Engine::TextRasterizer>())
        if (const auto problem = text->UseFont(theme.font))
            throw ContentError(settingsFile.string() + ": theme.font: " + *problem);
}

} // namespace

void QuintaraSceneBuilder::Build(Engine::World& world, const std::filesystem::path& contentDirectory,
                                 bool reducedMotion) {
    // Everything is read and checked first: a broken file stops the start before any object exists.
    const PageTexts texts = PageTexts::Load(contentDirectory / "texts.json");
    const ContentSettings authored = ContentSettings::Load(contentDirectory / "settings.json");
    const ContentSettings settings = reducedMotion ? authored.WithReducedMotion() : authored;
    UseThemeFont(world, settings.GetTheme(), contentDirectory / "settings.json");
    const ServiceSettings services = ServiceSettings::Load(contentDirectory / "services.json")
                                         .WithOverrides(LinkAddresses::ProcessEnvironment);
    auto loadedCatalogue =
        std::make_unique<StressorCatalogue>(StressorCatalogue::Load(contentDirectory / "stressors.json"));
    RequireTexts(texts);

    const LinkAddresses links = settings.Links().WithOverrides(LinkAddresses::ProcessEnvironment);
    world.Provide<LinkSettings>(
        std::make_unique<LinkSettings>(links.blogUrl, links.storeWebBase, links.companionAppId));
    StressorCatalogue& catalogue = world.Provide<StressorCatalogue>(std::move(loadedCatalogue));
    Engine::AnimatorSystem::Install(world);

    Engine::Scene& scene = world.ActiveScene();
    scene.BeginBuilding();
    const ArtLibrary art(contentDirectory / "art");
    WidgetFactory ui(scene, settings.GetTheme(), settings.Animation(), LoadArt(art));
    Engine::GameObject& canvas = ui.Canvas("Canvas");
    scene.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
    auto& controller = scene.CreateGameObject("MenuController").AddComponent<MenuController>();
    ui.Backdrop(canvas.GetTransform());
    Engine::GameObject& screens = ui.PhoneFrame("Screens", canvas.GetTransform());
    CityAdsServices::Build(world, scene, services);
    // The banners' words are authored with the intro, where the first banner shows.
    AdSlotFactory adSlots(ui, contentDirectory / "art",
                          {texts.Label("Intro", "BlogBanner"), texts.Label("Intro", "AdBanner")});
    PageContext context{ui, art, texts, settings, catalogue, controller, adSlots};
    controller.SetScreens(BuildPages(context, screens.GetTransform()));
    ResultCardCanvas::Build(context, scene);
    ui.FocusRing(canvas.GetTransform());
    scene.EndBuilding();
    Engine::Log::Info("Scene built from " + contentDirectory.string());
}

} // namespace Corvane::Quintara::Content
