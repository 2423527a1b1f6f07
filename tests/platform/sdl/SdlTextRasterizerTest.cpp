/*
 * Exercises the text rasterizer against real fonts: each test builds a request and compares the
 * texture that Rasterize returns with the size that Measure predicts, or inspects the texture's
 * pixels. The two calls must agree exactly, so many tests use one to check the other. Failures
 * come back as a null texture and a zero size, and the fixture's log tells the quiet cases from
 * those that must leave a line. The font family test writes its own folder of good and broken font
 * files and removes it at the end.
 */
#include "platform/sdl/SdlTextRasterizer.h"

#include "platform/sdl/SdlLibrary.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

using Engine::TextAlignment;
using Engine::TextRequest;

// A wrapWidth of 0 leaves lines unbroken except at newlines; the defaults let a test name just the
// settings it is about.
TextRequest Request(std::string text, int pixelSize = 32, int wrapWidth = 0,
                    TextAlignment alignment = TextAlignment::Left, bool bold = false,
                    float lineSpacing = 1.0f) {
    return {std::move(text), pixelSize, wrapWidth, alignment, bold, lineSpacing};
}

// Rows holding any coverage, counted from the bottom.
std::vector<int> InkedRows(const Engine::Texture2D& texture) {
    // Row 0 is the bottom one, so the result ascends: front() is the lowest inked row and back()
    // the highest. A texture without ink gives an empty list, on which neither may be called.
    std::vector<int> rows;
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x)
            if (texture.GetPixel(x, y).a > 0) {
                rows.push_back(y);
                // One covered pixel is enough; leaving the row here keeps it from being listed
                // twice.
                break;
            }
    return rows;
}

class SdlTextRasterizerTest : public Testing::TestWorld {
protected:
    // Declared before the rasterizer, so it is constructed first and destroyed last.
    Engine::SdlLibrary library;
    Engine::SdlTextRasterizer fonts;
};

TEST_F(SdlTextRasterizerTest, MeasureAgreesWithRasterize) {
    const std::vector<TextRequest> cases = {
        Request("Olá"),
        Request("Estresse e ansiedade"),
        Request("Coração, ação e emoção", 24, 150),
        Request("Coração, ação e emoção", 24, 150, TextAlignment::Center),
        Request("Coração, ação e emoção", 24, 150, TextAlignment::Right),
        Request("curto", 24, 400),
        Request("curto", 24, 400, TextAlignment::Center),
        Request("primeira linha\nsegunda linha\n\nquarta"),
        Request("linha\nlinha", 20, 0, TextAlignment::Left, false, 1.5f),
        Request("três linhas que quebram aqui", 20, 120, TextAlignment::Left, false, 0.8f),
        Request("PALAVRAMUITOLONGAQUENAOCABE", 20, 80),
        Request("Negrito com acentuação", 28, 200, TextAlignment::Left, true),
        Request("espaços   entre   palavras  ", 20, 90),
        Request("linha final vazia\n", 20),
        Request("linha final vazia\n", 20, 100, TextAlignment::Center),
    };
    for (const auto& request : cases) {
        const auto texture = fonts.Rasterize(request);
        ASSERT_TRUE(texture) << request.text;
        const Engine::Vector2 measured = fonts.Measure(request);
        // Compared without tolerance, in pixels: a layout made from Measure has to fit the texture
        // drawn later.
        EXPECT_EQ(measured.x, static_cast<float>(texture->Width()))
            << request.text << " wrap " << request.wrapWidth;
        EXPECT_EQ(measured.y, static_cast<float>(texture->Height()))
            << request.text << " wrap " << request.wrapWidth;
    }
}

// A long text is wrapped and drawn whole, each line once; past the largest texture a renderer
// takes, lines are left out with a log line rather than asking for gigabytes.
TEST_F(SdlTextRasterizerTest, LongTextsAreDrawnWholeUpToTheTextureLimit) {
    std::string words;
    while (words.size() < 16000)
        words += "como sono e descanso ";
    std::string breaks;
    for (int line = 0; line < 4000; ++line)
        breaks += "linha\n";
    const auto whole = Request(words, 20, 400);
    const auto texture = fonts.Rasterize(whole);
    ASSERT_TRUE(texture);
    EXPECT_EQ(fonts.Measure(whole), (Engine::Vector2{400.0f, static_cast<float>(texture->Height())}));
    // 16000 / 40 gives 400 lines, and 400 * 20 pixels gives a floor of 8000 rows.
    EXPECT_GT(texture->Height(), 16000 / 40 * 20); // some 40 characters a line, no line lost
    EXPECT_LT(InkedRows(*texture).front(), 20);    // the last line is there, at the bottom
    EXPECT_TRUE(log.Lines().empty());

    for (const int wrapWidth : {0, 400}) {
        // Each pass must count its own log lines, not those of the wrap width before.
        log.Clear();
        const auto cut = fonts.Rasterize(Request(breaks, 20, wrapWidth));
        ASSERT_TRUE(cut);
        EXPECT_LE(cut->Height(), Engine::SdlTextRasterizer::MaxSide);
        // The cut has to come late: fewer than 40 rows, two lines' worth at size 20, may stay
        // unused below the limit.
        EXPECT_GT(cut->Height(), Engine::SdlTextRasterizer::MaxSide - 40);
        EXPECT_EQ(fonts.Measure(Request(breaks, 20, wrapWidth)),
                  (Engine::Vector2{static_cast<float>(cut->Width()), static_cast<float>(cut->Height())}));
        // Measure has run on the same text by now too, so the pair together may log just one line.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].message.find("cut"), std::string::npos) << log.Lines()[0].message;
    }

    const auto wide = fonts.Rasterize(Request(std::string(4000, 'M'), 20));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->Width(), Engine::SdlTextRasterizer::MaxSide);
}

// Light hinting keeps each glyph's fractional advance: a run of narrow letters is not a whole
// multiple of one, as it is when every advance is rounded to a pixel.
TEST_F(SdlTextRasterizerTest, AdvancesKeepTheirFractions) {
    // Subtracting the width of a single letter cancels what the ends of the run add. With an
    // advance of 4.4 and widths rounded up, one is 9 - 5 = 4 and twenty is 93 - 5 = 88, not 80.
    const float one = fonts.Measure(Request("ii", 17)).x - fonts.Measure(Request("i", 17)).x;
    const float twenty =
        fonts.Measure(Request(std::string(21, 'i'), 17)).x - fonts.Measure(Request("i", 17)).x;
    EXPECT_NE(twenty, one * 20) << "one advance " << one << ", twenty " << twenty;
}

TEST_F(SdlTextRasterizerTest, PixelsAreWhiteWithCoverageInAlpha) {
    const auto texture = fonts.Rasterize(Request("Ação"));
    ASSERT_TRUE(texture);
    const auto& pixels = texture->Pixels();
    // Fully transparent pixels must be white as well, so the colour never depends on coverage.
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(),
                            [](Engine::Color32 p) { return p.r == 255 && p.g == 255 && p.b == 255; }));
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](Engine::Color32 p) { return p.a == 255; }));
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](Engine::Color32 p) { return p.a == 0; }));
}

TEST_F(SdlTextRasterizerTest, RowsRunBottomToTop) {
    // An underscore sits at the bottom of the line, a macron-like dash near the top of capitals.
    const auto low = fonts.Rasterize(Request("_"));
    const auto high = fonts.Rasterize(Request("¯"));
    ASSERT_TRUE(low && high);
    // The underscore's highest row must lie below the dash's lowest; a texture stored top to
    // bottom would reverse the order.
    EXPECT_LT(InkedRows(*low).back(), InkedRows(*high).front());
}

TEST_F(SdlTextRasterizerTest, WrappingAndSpacingShapeTheBlock) {
    const std::string text = "uma frase que precisa quebrar em varias linhas";
    const auto single = fonts.Measure(Request(text, 24));
    const auto wrapped = fonts.Measure(Request(text, 24, 160));
    const auto spaced = fonts.Measure(Request(text, 24, 160, TextAlignment::Left, false, 2.0f));
    // A wrapped block is as wide as the wrap width asked for, not as its longest line.
    EXPECT_EQ(wrapped.x, 160.0f);
    EXPECT_GT(single.x, 160.0f);
    EXPECT_GT(wrapped.y, single.y * 3);
    EXPECT_GT(spaced.y, wrapped.y * 1.5f);

    // The spaced lines keep their glyphs: the same amount of ink, spread over more rows.
    const auto tight = fonts.Rasterize(Request("A\nA", 24));
    const auto loose = fonts.Rasterize(Request("A\nA", 24, 0, TextAlignment::Left, false, 2.0f));
    ASSERT_TRUE(tight && loose);
    // Summing alpha rather than counting pixels also catches glyph edges that were clipped or
    // overlapped when the lines moved apart.
    const auto ink = [](const Engine::Texture2D& t) {
        int sum = 0;
        for (const auto p : t.Pixels())
            sum += p.a;
        return sum;
    };
    EXPECT_EQ(ink(*tight), ink(*loose));
}

TEST_F(SdlTextRasterizerTest, BoldAndLargerSizesAreWider) {
    const auto regular = fonts.Measure(Request("Estresse", 24));
    EXPECT_GT(fonts.Measure(Request("Estresse", 24, 0, TextAlignment::Left, true)).x, regular.x);
    // Slightly less than double, since hinting and whole-pixel sizes keep widths from scaling
    // exactly.
    EXPECT_GT(fonts.Measure(Request("Estresse", 48)).x, regular.x * 1.8f);
}

TEST_F(SdlTextRasterizerTest, NothingToDrawGivesNone) {
    EXPECT_EQ(fonts.Rasterize(Request("")), nullptr);
    EXPECT_EQ(fonts.Measure(Request("")), Engine::Vector2{});
    EXPECT_EQ(fonts.Rasterize(Request("x", 0)), nullptr);
    EXPECT_EQ(fonts.Rasterize(Request("x", Engine::SdlTextRasterizer::MaxPixelSize + 1)), nullptr);
    // Checked before the missing fonts below, which must log: an empty text or a size out of range
    // is no error.
    EXPECT_TRUE(log.Lines().empty());

    Engine::SdlTextRasterizer missing({"/nonexistent/font.ttf", "/nonexistent/bold.ttf"});
    EXPECT_EQ(missing.Rasterize(Request("texto")), nullptr);
    EXPECT_EQ(missing.Measure(Request("texto")), Engine::Vector2{});
    EXPECT_FALSE(log.Lines().empty());
}

// The family comes from content; a family that is not there, or whose files are no fonts, is a
// reason naming the file, never text drawn invisible.
TEST_F(SdlTextRasterizerTest, TheFontFamilyIsFoundOpenedAndItsProblemsNamed) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder =
        std::filesystem::path(testing::TempDir()) / ("quintara-fonts-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const Engine::FontFiles installed;
    // A family whose regular weight is the installed bold: text in it is as wide as bold text.
    std::filesystem::copy_file(installed.bold, folder / "Larga-Regular.ttf");
    std::filesystem::copy_file(installed.bold, folder / "Larga-Bold.ttf");
    // A sound regular file beside a broken bold one shows that UseFont checks both weights, not
    // just the first.
    std::filesystem::copy_file(installed.regular, folder / "Quebrada-Regular.ttf");
    std::ofstream(folder / "Quebrada-Bold.ttf") << "no font at all";
    std::filesystem::copy_file(installed.regular, folder / "Vazia-Bold.ttf");
    std::ofstream(folder / "Vazia-Regular.ttf") << "";

    Engine::SdlTextRasterizer chosen({}, folder);
    EXPECT_EQ(chosen.UseFont("Larga"), std::nullopt);
    // Plain text here equals bold text there, which holds only if UseFont really replaced the
    // regular font.
    EXPECT_EQ(chosen.Measure(Request("Estresse", 24)),
              fonts.Measure(Request("Estresse", 24, 0, TextAlignment::Left, true)));

    const struct {
        const char* family;
        std::string problem;
    } refused[] = {
        {"Ausente",
         "no font family \"Ausente\" is installed (Ausente-Regular.ttf and Ausente-Bold.ttf under " +
             folder.string() + ")"},
        {"Quebrada", "the font " + (folder / "Quebrada-Bold.ttf").string() + " is broken"},
        {"Vazia", "cannot read the font " + (folder / "Vazia-Regular.ttf").string()},
        {"../Larga", "must be a font family name"},
    };
    for (const auto& [family, problem] : refused) {
        // A new rasterizer for each family, so no earlier refusal can affect the next.
        Engine::SdlTextRasterizer rasterizer({}, folder);
        const auto reason = rasterizer.UseFont(family);
        ASSERT_TRUE(reason) << family;
        // Only the beginning is compared, leaving room for further detail after the named problem.
        EXPECT_EQ(reason->substr(0, problem.size()), problem);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(SdlTextRasterizerTest, InvalidUtf8IsDrawnWithReplacements) {
    // C3 opens a two-byte sequence that 28, a plain parenthesis, does not continue, and FF never
    // occurs in UTF-8. The literal is split because "cd" would otherwise be read as more hex
    // digits of the escape.
    const auto request = Request("ab\xC3\x28\xFF"
                                 "cd",
                                 20);
    const auto texture = fonts.Rasterize(request);
    ASSERT_TRUE(texture);
    EXPECT_EQ(fonts.Measure(request),
              (Engine::Vector2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}));
}

} // namespace
