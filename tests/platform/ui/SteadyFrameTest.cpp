/*
 * Checks that a settled UI page costs nothing per frame and that work starts again only for a real
 * change. A page of 60 cards is built and run until it is quiet; then counters for layout passes,
 * mesh rebuilds, text measuring, rasterising and heap allocations are compared before and after.
 * The allocation count comes from replacing the global operator new for the whole binary, switched
 * on by a flag around the measured loop. Baselines must be taken after the settling frames, or the
 * building of the page would be counted as well.
 */
#include "UiTestScene.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/RectMask2D.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <new>

// Counts the allocations of this test binary while a test asks for it. Sanitizer builds keep
// their own allocator (and check everything else there).
namespace {
// Off except inside the measured loop, so building the scene and reporting by the test framework
// are not counted.
bool g_counting = false;
long g_allocations = 0;
} // namespace

#if defined(__SANITIZE_ADDRESS__)
// Here operator new is not replaced and the count stays at 0, so the test skips the check instead
// of passing on a number that means nothing.
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// The default array form of new calls this one, so arrays are counted too. malloc(0) may return
// null, which would look like a failure here; asking for at least one byte avoids that.
void* operator new(std::size_t size) {
    if (g_counting)
        ++g_allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
// Memory from the malloc above must go back through free, so both forms of delete are replaced
// along with new.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop
#endif

namespace {

using Engine::FramePhase;
using Engine::Vector2;

class SteadyFrame : public Testing::UiScene {
protected:
    SteadyFrame() : Testing::UiScene(450, 800) {}

    // A scroll list of cards, each an image with a label, under a fading page.
    void BuildPage() {
        InstallFakeFonts();
        auto& canvas = MakeCanvas();
        auto& page = MakeRect(canvas, "Page", {0, 0}, {0, 0}, {1080, 1920});
        page.AddComponent<Engine::CanvasGroup>().SetAlpha(0.9f);
        auto& viewport = MakeRect(page, "Viewport", {0, 0}, {0, 0}, {1080, 1500}, {0, 200});
        viewport.AddComponent<Engine::RectMask2D>();
        auto& list = MakeRect(viewport, "List", {0, 1}, {0, 1}, {1080, 10});
        list.AddComponent<Engine::VerticalLayoutGroup>().SetSpacing(20);
        // The list takes its height from its cards: 60 of 150 units plus 59 gaps of 20 want 10180,
        // far more than the 1500 of the viewport. Most labels therefore start outside the mask,
        // which the scrolling check depends on.
        list.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
            Engine::ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 60; ++i) {
            auto& card = MakeRect(list, "Card", {0, 0}, {0, 0}, {10, 10});
            card.AddComponent<Engine::Image>();
            card.AddComponent<Engine::LayoutElement>().SetPreferredHeight(150);
            auto& label = MakeRect(card, "Label", {0, 0}, {0, 0}, {900, 100}, {40, 25});
            label.AddComponent<Engine::Text>().SetText("Card number " + std::to_string(i));
        }
    }
};

TEST_F(SteadyFrame, NothingIsRebuiltRasterisedOrAllocated) {
    BuildPage();
    // Lets layout and meshes settle, so that the counters read next are a steady baseline.
    Frames(3);
    Engine::UiSystem& system = ui();
    const auto stats = system.GetStats();
    const int measured = Fonts().measureCalls;
    // The first draw rasterises the visible labels; the steady frames after it rasterise nothing.
    std::vector<Engine::DrawCommand> commands;
    // The same vector is passed to every later collection. This first call grows it, so the
    // measured calls can refill it without allocating.
    system.CollectDrawCommands(commands);
    // Guards against an empty scene, for which the zero counts below would hold without proving
    // anything.
    ASSERT_GT(commands.size(), 10u);
    const int rasterized = Fonts().rasterizeCalls;
    ASSERT_GT(rasterized, 0);

    g_allocations = 0;
    g_counting = true;
    // The phases are called directly and no expectation sits inside the loop, as a test macro
    // could allocate and spoil the count.
    for (int i = 0; i < 20; ++i) {
        system.RunPhase(FramePhase::Layout);
        system.RunPhase(FramePhase::Meshes);
        system.CollectDrawCommands(commands);
    }
    g_counting = false;
    if (kCountsAllocations) {
        EXPECT_EQ(g_allocations, 0);
    }
    EXPECT_EQ(system.GetStats().meshRebuilds, stats.meshRebuilds);
    EXPECT_EQ(system.GetStats().layoutPasses, stats.layoutPasses);
    EXPECT_EQ(Fonts().rasterizeCalls, rasterized);
    EXPECT_EQ(Fonts().measureCalls, measured);
    EXPECT_FALSE(system.NeedsFrame());

    // Scrolling the list moves every card: rebuilt, but no drawn text is rasterised again; only
    // the labels that scroll into view for the first time are.
    auto* list = scene().RootGameObjects().front()->GetTransform().Find("Page/Viewport/List");
    ASSERT_NE(list, nullptr);
    // Holding shared pointers keeps the old textures alive, so a new texture cannot turn up at an
    // old address and pass for the same one.
    std::vector<std::pair<const Engine::Text*, std::shared_ptr<Engine::Texture2D>>> before;
    for (const Engine::Text* label : world.FindObjectsOfType<Engine::Text>())
        before.emplace_back(label, label->RasterizedTexture());
    auto& rect = static_cast<Engine::RectTransform&>(*list);
    // Y grows upwards, so adding 300 lifts the list and brings lower cards into view. Cards are
    // 170 units apart, so this is a little under two cards.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2{0, 300});
    Frames(1);
    system.CollectDrawCommands(commands);
    EXPECT_GT(system.GetStats().meshRebuilds, stats.meshRebuilds);
    int newlyDrawn = 0;
    // A label that had a texture must keep that very one, even if it has now left the view. One
    // that had none and has one now was drawn for the first time, and accounts for exactly one new
    // rasterise call.
    for (const auto& [label, texture] : before) {
        if (texture)
            EXPECT_EQ(label->RasterizedTexture(), texture);
        else if (label->RasterizedTexture())
            ++newlyDrawn;
    }
    EXPECT_GT(newlyDrawn, 0);
    EXPECT_EQ(Fonts().rasterizeCalls, rasterized + newlyDrawn);
}

} // namespace

namespace {

TEST_F(SteadyFrame, SettersGivenTheValueTheyHoldMarkNothingAndAChangeMarksAFrame) {
    BuildPage();
    Frames(3);
    Engine::UiSystem& system = ui();
    ASSERT_FALSE(system.NeedsFrame());
    auto* list = world.FindObjectsOfType<Engine::VerticalLayoutGroup>().front();
    auto* group = world.FindObjectsOfType<Engine::CanvasGroup>().front();
    auto* mask = world.FindObjectsOfType<Engine::RectMask2D>().front();
    auto* image = world.FindObjectsOfType<Engine::Image>().front();
    auto* label = world.FindObjectsOfType<Engine::Text>().front();
    auto* size = world.FindObjectsOfType<Engine::LayoutElement>().front();
    // One property to try: `same` writes back the value it holds, `changed` writes a different
    // one. The name tells the failing entry apart in the messages.
    struct Setter {
        const char* name;
        std::function<void()> same;
        std::function<void()> changed;
    };
    const Setter setters[] = {
        {"spacing", [&] { list->SetSpacing(list->Spacing()); },
         [&] {
             list->SetSpacing(list->Spacing() + 1);
         }},
        {"alpha", [&] { group->SetAlpha(group->Alpha()); },
         [&] {
             group->SetAlpha(0.5f);
         }},
        {"softness", [&] { mask->SetSoftness(mask->Softness()); },
         [&] {
             mask->SetSoftness(30);
         }},
        {"colour", [&] { image->SetColor(image->GetColor()); },
         [&] {
             image->SetColor(Engine::Color::Clear());
         }},
        {"text", [&] { label->SetText(label->GetText()); },
         [&] {
             label->SetText("Another card");
         }},
        {"preferred height", [&] { size->SetPreferredHeight(size->PreferredHeight()); },
         [&] {
             size->SetPreferredHeight(size->PreferredHeight() + 10);
         }},
    };
    for (const Setter& setter : setters) {
        // Taken anew for each setter, since the change made by the previous one has raised the
        // counters.
        const auto stats = system.GetStats();
        setter.same();
        EXPECT_FALSE(system.NeedsFrame()) << setter.name;
        Frames(1);
        EXPECT_EQ(system.GetStats().layoutPasses, stats.layoutPasses) << setter.name;
        EXPECT_EQ(system.GetStats().meshRebuilds, stats.meshRebuilds) << setter.name;
        setter.changed();
        EXPECT_TRUE(system.NeedsFrame()) << setter.name;
        // The change must settle before the next entry starts, otherwise its first check would see
        // this entry's pending frame. That is why the following check stops the test.
        Frames(2);
        ASSERT_FALSE(system.NeedsFrame()) << setter.name;
    }
}

} // namespace
