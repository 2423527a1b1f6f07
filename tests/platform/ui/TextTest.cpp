/*
 * Checks when a text widget measures, meshes and rasterises its string, using a fake rasterizer
 * that counts its calls and keeps the last request. MakeText puts a label on one shared canvas,
 * and a stepped frame lays it out and builds its quad. Collecting the draw commands is what asks
 * for the texture, so the tests that count rasterisations choose between Frames, which only steps,
 * and DrawnFrames, which also collects. Expected positions and sizes follow from the fake's
 * glyphs, half the font size wide and one font size tall, and from the scale of the screen.
 */
#include "platform/ui/widgets/Text.h"

#include "UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color32;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Vector2;
using Engine::Vector3;

class Texts : public Testing::UiScene {
protected:
    Text& MakeText(const char* content, Vector2 size = {200, 100}, int fontSize = 20) {
        // The canvas is made by the first label and reused by later ones, so a test with several
        // labels has them all on one canvas. With zero anchors and position the rect starts at the
        // canvas origin, so corners can be checked as plain numbers.
        auto& object = MakeRect(canvas ? *canvas : *(canvas = &MakeCanvas()), "Text", {0, 0}, {0, 0}, size);
        auto& text = object.AddComponent<Text>();
        text.SetFontSize(fontSize);
        text.SetText(content);
        return text;
    }
    static Vector2 Corner(const Text& text, int vertex) {
        // Vertex 0 is the bottom-left corner of the quad and vertex 2 the top-right. A text
        // without a mesh makes at() throw, which fails the test instead of reading past the end.
        return text.WorldVertices().at(std::size_t(vertex)).position.XY();
    }
    // Frames that are drawn, as a window draws them: the draw list is collected after each.
    void DrawnFrames(int count) {
        // Collecting once after the whole loop would rasterise at most the last state and hide a
        // texture made anew in each frame.
        for (int i = 0; i < count; ++i) {
            Frames(1);
            ui().CollectDrawCommands();
        }
    }

    Engine::GameObject* canvas = nullptr;
};

TEST_F(Texts, RasterisesOnlyWhenTheRequestChanges) {
    auto& fonts = InstallFakeFonts();
    Text& text = MakeText("Hello");
    DrawnFrames(1);
    EXPECT_EQ(fonts.rasterizeCalls, 1);
    EXPECT_EQ(fonts.lastRequest.text, "Hello");
    EXPECT_EQ(fonts.lastRequest.pixelSize, 20);
    EXPECT_EQ(fonts.lastRequest.wrapWidth, 200);
    // Three more draws of an unchanged text must reuse the texture.
    DrawnFrames(3);
    EXPECT_EQ(fonts.rasterizeCalls, 1);

    // Colour: the quad is rebuilt with the new tint, the texture is kept.
    const auto rebuilds = text.RebuildCount();
    text.SetColor({1, 0, 0, 1});
    DrawnFrames(1);
    EXPECT_EQ(fonts.rasterizeCalls, 1);
    EXPECT_EQ(text.RebuildCount(), rebuilds + 1);
    EXPECT_EQ(text.WorldVertices()[0].color, (Color32{255, 0, 0, 255}));

    // Moving or a new height: a rebuild, no new texture.
    text.GetRectTransform().SetAnchoredPosition({30, 40});
    DrawnFrames(1);
    // Only the height changes here. The width stays 200, so the wrap width in the request stays
    // the same and the texture still fits.
    text.GetRectTransform().SetSizeDelta({200, 300});
    DrawnFrames(1);
    EXPECT_EQ(fonts.rasterizeCalls, 1);

    // Setting an equal string is no change of the request, while a different one is.
    text.SetText("Hello");
    DrawnFrames(1);
    EXPECT_EQ(fonts.rasterizeCalls, 1);
    text.SetText("World");
    DrawnFrames(1);
    EXPECT_EQ(fonts.rasterizeCalls, 2);
    text.SetFontSize(30);
    DrawnFrames(1);
    EXPECT_EQ(fonts.rasterizeCalls, 3);
    // The label starts out aligned to the left, so this changes the horizontal alignment, which is
    // part of the request because it places the lines within the texture.
    text.SetAlignment(TextAnchor::UpperCenter);
    DrawnFrames(1);
    EXPECT_EQ(fonts.rasterizeCalls, 4);
    EXPECT_EQ(fonts.lastRequest.alignment, Engine::TextAlignment::Center);
    text.SetAlignment(TextAnchor::MiddleCenter); // same horizontal alignment: same texture
    DrawnFrames(1);
    EXPECT_EQ(fonts.rasterizeCalls, 4);
    // A new width changes the wrap width and so needs a new texture, unlike the change of height
    // above.
    text.GetRectTransform().SetSizeDelta({250, 300});
    DrawnFrames(1);
    EXPECT_EQ(fonts.rasterizeCalls, 5);
    EXPECT_EQ(fonts.lastRequest.wrapWidth, 250);
    text.SetBold(true);
    DrawnFrames(1);
    EXPECT_EQ(fonts.rasterizeCalls, 6);
    // Half the reference size gives scale 0.5: font size 30 becomes 15 pixels and width 250 wraps
    // at 125. The text itself was not touched, so the new scale alone must cause the new texture.
    Engine::Screen::Current().SetSize(540, 960);
    DrawnFrames(1);
    EXPECT_EQ(fonts.rasterizeCalls, 7);
    EXPECT_EQ(fonts.lastRequest.pixelSize, 15);
    EXPECT_EQ(fonts.lastRequest.wrapWidth, 125);
    DrawnFrames(5);
    EXPECT_EQ(fonts.rasterizeCalls, 7);
}

TEST_F(Texts, WithoutARasterizerThereIsNoMeshButTheTextIsReadable) {
    Text& text = MakeText("Olá");
    Frames(1);
    EXPECT_EQ(text.GetText(), "Olá");
    EXPECT_TRUE(text.WorldVertices().empty());
    EXPECT_TRUE(ui().CollectDrawCommands().empty());
    // A layout can still reserve room for the text, as its height does not depend on a rasterizer
    // being there.
    EXPECT_GT(text.PreferredHeight(), 0);
}

TEST_F(Texts, TheQuadIsPlacedPerAlignmentAndTintedByTheColour) {
    InstallFakeFonts();
    Text& text = MakeText("Hello"); // 5 glyphs of 10 x 20 px
    text.SetColor({0, 0, 1, 0.5f});
    Frames(1);
    ASSERT_EQ(text.WorldVertices().size(), 4u);
    // The 50 x 20 quad hangs from the top-left of the 200 x 100 rect, so it spans y from 100 - 20
    // = 80 up to 100.
    EXPECT_EQ(Corner(text, 0), (Vector2{0, 80}));
    EXPECT_EQ(Corner(text, 2), (Vector2{50, 100}));
    // Half alpha is 127.5 of 255 and is cut down to 127, not rounded up.
    EXPECT_EQ(text.WorldVertices()[0].color, (Color32{0, 0, 255, 127}));
    EXPECT_EQ(text.WorldVertices()[1].uv0, (Vector2{0, 1}));
    const auto commands = ui().CollectDrawCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].texture, text.RasterizedTexture());
    EXPECT_EQ(commands[0].texture->Width(), 50);

    text.SetAlignment(TextAnchor::MiddleCenter);
    Frames(1);
    // Centred both ways: (200 - 50) / 2 = 75 and (100 - 20) / 2 = 40.
    EXPECT_EQ(Corner(text, 0), (Vector2{75, 40}));
    text.SetAlignment(TextAnchor::LowerRight);
    Frames(1);
    // Against the right and bottom edges: x starts at 200 - 50 = 150 and y at 0.
    EXPECT_EQ(Corner(text, 0), (Vector2{150, 0}));
    EXPECT_EQ(Corner(text, 2), (Vector2{200, 20}));
}

TEST_F(Texts, RasterisesAtScreenPixelSize) {
    Engine::Screen::Current().SetSize(540, 960); // scale 0.5
    auto& fonts = InstallFakeFonts();
    Text& text = MakeText("Hello");
    DrawnFrames(1);
    EXPECT_EQ(fonts.lastRequest.pixelSize, 10);
    EXPECT_EQ(fonts.lastRequest.wrapWidth, 100);
    // At 10 pixels a glyph is 5 wide, so five of them make 25.
    EXPECT_EQ(text.RasterizedTexture()->Width(), 25);
    // 25 x 10 px drawn at the top-left of the rect (0..100 x 0..50 px).
    EXPECT_EQ(Corner(text, 0), (Vector2{0, 40}));
    EXPECT_EQ(Corner(text, 2), (Vector2{25, 50}));
}

TEST_F(Texts, IsNotRasterisedUntilDrawnAndOnceWhenDrawn) {
    auto& fonts = InstallFakeFonts();
    Text& text = MakeText("Hello"); // 5 glyphs of 10 x 20 px
    // Frames is used on purpose: it steps without collecting, so nothing has asked for the texture
    // yet.
    Frames(3);
    // Laid out and meshed from its measure alone: the quad is in place, no glyph is drawn.
    EXPECT_EQ(fonts.rasterizeCalls, 0);
    EXPECT_EQ(text.RasterizedTexture(), nullptr);
    ASSERT_EQ(text.WorldVertices().size(), 4u);
    EXPECT_EQ(Corner(text, 0), (Vector2{0, 80}));
    EXPECT_EQ(Corner(text, 2), (Vector2{50, 100}));
    EXPECT_EQ(text.GetText(), "Hello");

    const auto first = ui().CollectDrawCommands();
    EXPECT_EQ(fonts.rasterizeCalls, 1);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_NE(text.RasterizedTexture(), nullptr);
    EXPECT_EQ(first[0].texture, text.RasterizedTexture());
    // The texture is exactly as large as the quad it was measured for.
    EXPECT_EQ(first[0].texture->Width(), 50);
    EXPECT_EQ(first[0].texture->Height(), 20);
    // Collecting again without a frame between must find the texture already there.
    ui().CollectDrawCommands();
    EXPECT_EQ(fonts.rasterizeCalls, 1);

    // A change that is never drawn costs no rasterising; the next draw rasterises what the mesh shows.
    text.SetText("Hi");
    Frames(1);
    text.SetText("World!");
    Frames(2);
    EXPECT_EQ(fonts.rasterizeCalls, 1);
    const auto second = ui().CollectDrawCommands();
    EXPECT_EQ(fonts.rasterizeCalls, 2);
    EXPECT_EQ(fonts.lastRequest.text, "World!");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].texture->Width(), 60);
    EXPECT_EQ(Corner(text, 2), (Vector2{60, 100}));
}

TEST_F(Texts, AHiddenTextIsNeverRasterised) {
    auto& fonts = InstallFakeFonts();
    Text& text = MakeText("Hello");
    text.SetColor({0, 0, 0, 0}); // a wholly transparent quad is not in the draw list
    DrawnFrames(2);
    EXPECT_EQ(fonts.rasterizeCalls, 0);
    // Turning opaque brings the quad into the draw list, and the first of the two draws makes the
    // texture that the second one reuses.
    text.SetColor({0, 0, 0, 1});
    DrawnFrames(2);
    EXPECT_EQ(fonts.rasterizeCalls, 1);
}

TEST_F(Texts, ATextTheBackendCannotDrawIsInvisibleAndNotRetriedEachFrame) {
    // Measures like the fake, then fails every rasterisation (a font that cannot render).
    struct FailingFonts : Testing::FakeTextRasterizer {
        std::shared_ptr<Engine::Texture2D> Rasterize(const Engine::TextRequest&) override {
            ++rasterizeCalls;
            return nullptr;
        }
    };
    auto fonts = std::make_unique<FailingFonts>();
    // Taken before the pointer is moved away, since the test still reads the call count after the
    // world has been given the rasterizer.
    const FailingFonts& failing = *fonts;
    world.Provide<Engine::TextRasterizer>(std::move(fonts));
    MakeText("Hello");
    DrawnFrames(3);
    const auto commands = ui().CollectDrawCommands();
    ASSERT_EQ(commands.size(), 1u);
    // The quad stays in the draw list, but with a wholly transparent texture. Plain white would
    // show as a solid box in the text's colour.
    ASSERT_NE(commands[0].texture, Engine::Texture2D::White());
    EXPECT_EQ(commands[0].texture->GetPixel(0, 0).a, 0);
    // Four draws were collected, three in DrawnFrames and one after it, yet the failed request was
    // made once.
    EXPECT_EQ(failing.rasterizeCalls, 1);
}

TEST_F(Texts, PreferredSizesMeasureTheWrappedText) {
    auto& fonts = InstallFakeFonts();
    Text& text = MakeText("aaaa bbbb cccc", {100, 10});
    // Ten glyphs fit a width of 100: "aaaa bbbb" takes nine, and adding " cccc" would make 14.
    EXPECT_EQ(text.PreferredHeight(), 40); // "aaaa bbbb" / "cccc", 20 px each
    // The preferred width is that of the unwrapped line, 14 x 10, even though the rect is only 100
    // wide.
    EXPECT_EQ(text.PreferredWidth(), 140);
    const int measures = fonts.measureCalls;
    EXPECT_EQ(text.PreferredHeight(), 40); // cached
    EXPECT_EQ(fonts.measureCalls, measures);
    text.SetLineSpacing(2);
    // Spacing stretches the step between lines and not the last line itself: 20 x 2 + 20 = 60, not
    // 80. The new value must also drop the cached height.
    EXPECT_EQ(text.PreferredHeight(), 60);
    text.SetText("");
    EXPECT_EQ(text.PreferredHeight(), 0);
}

TEST_F(Texts, EmptyTextDrawsNothing) {
    auto& fonts = InstallFakeFonts();
    Text& text = MakeText("");
    Frames(1);
    // Unlike a transparent text, an empty one has no quad at all.
    EXPECT_TRUE(text.WorldVertices().empty());
    EXPECT_EQ(fonts.rasterizeCalls, 0);
}

} // namespace

namespace {

// Best fit sets a label at the largest size that fits its box, never under the minimum; off, the
// label keeps its size whatever its box.
TEST_F(Texts, BestFitShrinksALabelToItsBoxDownToTheMinimum) {
    InstallFakeFonts();
    Text& line = MakeText("ABCDEFGHIJ", {150, 100}, 40);
    // Without wrapping the ten glyphs stay on one line, so the width alone decides the fit.
    line.SetHorizontalOverflow(Text::WrapMode::Overflow);
    Frames(1);
    EXPECT_EQ(line.EffectiveFontSize(), 40);
    // Setting a minimum is what turns best fit on. Size 32 would need 10 x 16 = 160, so 31 is the
    // largest that fits.
    line.SetBestFitMinSize(20);
    Frames(1);
    EXPECT_EQ(line.EffectiveFontSize(), 31) << "ten glyphs of 15 (half of 31, rounded down) fill 150";
    EXPECT_LE(line.PreferredWidth(), 150.0f);

    Text& narrow = MakeText("ABCDEFGHIJ", {50, 100}, 40);
    narrow.SetHorizontalOverflow(Text::WrapMode::Overflow);
    narrow.SetBestFitMinSize(20);
    Frames(1);
    // Even at 20 the line is 10 x 10 = 100 wide in a box of 50. The minimum wins and the text runs
    // over.
    EXPECT_EQ(narrow.EffectiveFontSize(), 20);

    Text& wrapped = MakeText("AAAA BBBB CCCC", {200, 50}, 40);
    wrapped.SetBestFitMinSize(10);
    Frames(1);
    // Wrapping makes the height the limit. At 29 the 14 glyphs of 14 make one line of 196, while
    // at 30 they need 210, more than 200, and break into two lines.
    const int fitted = wrapped.EffectiveFontSize();
    EXPECT_LT(fitted, 40);
    EXPECT_LE(wrapped.PreferredHeight(), 50.0f);
    // With the font size and the minimum both at the next size, best fit has no room to shrink, so
    // the height measured is that of exactly this size.
    wrapped.SetFontSize(fitted + 1);
    wrapped.SetBestFitMinSize(fitted + 1);
    Frames(1);
    EXPECT_GT(wrapped.PreferredHeight(), 50.0f) << "one size more no longer fits";

    Text& roomy = MakeText("AB", {200, 100}, 40);
    roomy.SetBestFitMinSize(20);
    Frames(1);
    // The font size is the upper bound: twice the size would still fit this box, but best fit does
    // not enlarge.
    EXPECT_EQ(roomy.EffectiveFontSize(), 40);
}

} // namespace
