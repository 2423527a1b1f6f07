/*
 * Runs the authored scene against a temporary folder and checks what becomes of a finished
 * assessment: the yes or no to keeping it, the comparison with an earlier result, the history page
 * and the shared picture. Ratings are put in directly and taps raise a button's click event, then
 * the tests read labels and active flags in the scene as well as the files on disk. The scene
 * moves on only while frames run, so checks that follow a page change come after enough of them.
 * The chosen stressors are static state in Player and outlive a world, so the fixture clears them.
 */
#include "ContentFixture.h"
#include "RatedStressors.h"
#include "app/MenuController.h"
#include "app/Player.h"
#include "app/history/ResultCard.h"
#include "content/QuintaraSceneBuilder.h"
#include "platform/device/PictureHandOff.h"
#include "platform/device/PreferenceStore.h"
#include "platform/device/RecordingUrlOpener.h"
#include "platform/device/ResultHistoryFile.h"
#include "platform/device/ResultHistoryFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/SdlBackendServices.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlPictureCodec.h"
#include "platform/ui/drawing/UiSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"
#include "ui/UIPolyline.h"

#include <fstream>
#include <iterator>

namespace {

using Corvane::Quintara::MenuController;
using Corvane::Quintara::Player;
using Corvane::Quintara::Content::QuintaraSceneBuilder;
using Engine::ResultHistoryFile;

using Testing::Rating;

// These are the page numbers that ChangeScreen takes and CurrentScreen answers; they have to
// follow the order of the pages in the built scene.
constexpr int FirstResultPage = 6;
constexpr int ClosingPage = 9;
constexpr int HistoryPage = 10;
// Both prefixes end in a slash because Path() joins its two parts without adding one.
constexpr std::string_view Keep = "Screens/Ads/Scroll/Viewport/Content/Keep/";
constexpr std::string_view History = "Screens/History/Scroll/Viewport/Content/";

// Each entry is a keyword, its weight and its influence. Four of the keywords also appear in
// Earlier below, while "cafeína" is new, so the comparison test meets both kinds. The mean weight
// is (0.6 + 0.6 + 0.5 + 0.3 + 0.4) / 5 = 0.48, a figure the history test expects.
const std::initializer_list<Rating> Mixed{{"sono", 0.6f, 0.9f},
                                          {"trânsito", 0.6f, 0.2f},
                                          {"dívidas", 0.5f, 0.5f},
                                          {"família", 0.3f, 0.0f},
                                          {"cafeína", 0.4f, 0.7f}};

std::string Read(const std::filesystem::path& file) {
    // Binary mode, since this also reads the PNG of the shared card. A file that cannot be opened
    // yields an empty string.
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The authored scene on the SDL backend (fonts, the painter of pictures), with the kept results
// and the preferences in a folder of the test's own, which may hold results kept in an earlier run.
class KeptResults : public Testing::TestWorld {
protected:
    explicit KeptResults(const std::vector<Engine::SavedResult>& earlier = {}) {
        // With no earlier results neither the file nor its folder is created. The tests that
        // expect no history file after a "No" depend on this.
        if (!earlier.empty()) {
            std::filesystem::create_directories(historyFile.parent_path());
            // The stream is a temporary and closes at the end of the statement, so the earlier
            // results are complete on disk before the scene is built.
            std::ofstream(historyFile) << Engine::ResultHistoryFormat::Write(earlier);
        }
        Engine::UiSystem::Install(world);
        Engine::SdlBackendServices::Install(world);
        world.Provide<Engine::UrlOpener>(std::make_unique<Engine::RecordingUrlOpener>());
        // The stores are provided before Build, so the scene finds the ones that write to the
        // test's folder from its first frame on.
        world.Provide<Engine::ResultHistoryStore>(std::make_unique<ResultHistoryFile>(historyFile));
        world.Provide(std::make_unique<Engine::PreferenceStore>(preferencesFile));
        QuintaraSceneBuilder::Build(world, Testing::ContentDirectory());
        Frames(2);
    }
    // Without this the selection would carry over into the next test of the same process.
    ~KeptResults() override { Player::SetStressorsSelected(std::nullopt); }

    void Rate(std::initializer_list<Rating> ratings) { Testing::ChooseRated(world, ratings); }
    void Open(int screen) {
        Controller().ChangeScreen(screen, false);
        Frames(2);
    }
    MenuController& Controller() { return *world.FindObjectOfType<MenuController>(); }
    Engine::GameObject& At(std::string_view path) {
        Engine::Transform* found = scene().RootGameObjects().front()->GetTransform().Find(path);
        // Throwing names the path that was not found, so a renamed object in the scene shows up as
        // a readable test failure instead of a null dereference.
        if (!found)
            throw std::runtime_error("no object at Canvas/" + std::string(path));
        return found->GetGameObject();
    }
    std::string TextAt(std::string_view path) {
        return At(path).GetComponentInChildren<Engine::Text>(true)->GetText();
    }
    void Tap(std::string_view path) {
        // Raises the click directly, with no pointer or raycast. A tap here does not show that the
        // button is visible, unlocked or uncovered; a test that cares has to check that itself.
        At(path).GetComponent<Engine::Button>()->onClick.Raise();
        Frames(1);
    }
    // A new store is opened on each call, so the count comes from the file and not from what the
    // scene's own store may hold in memory.
    std::size_t KeptInFile() const { return ResultHistoryFile(historyFile).Load().size(); }

    // The folder has to be declared before the two paths, which are built from it. As members, all
    // of these exist before the constructor body uses them, and so does the SDL library below.
    Testing::TemporaryFolder home{"quintara-kept"};
    const std::filesystem::path historyFile = home / "data" / "quintara" / "results.json";
    const std::filesystem::path preferencesFile = home / "config" / "quintara" / "preferences.json";
    Engine::SdlLibrary library;
};

std::string Path(std::string_view page, std::string_view rest) {
    return std::string(page) + std::string(rest);
}

TEST_F(KeptResults, ANoKeepsNothingAndIsRemembered) {
    Rate(Mixed);
    Open(ClosingPage);
    EXPECT_EQ(TextAt(Path(Keep, "Question")), "Guardar este resultado neste aparelho?");
    Tap(Path(Keep, "Answers/No"));
    EXPECT_FALSE(std::filesystem::exists(historyFile));
    // The refusal is stored as 0. The search text includes the blank after the colon, so it also
    // depends on how the preferences are laid out.
    EXPECT_NE(Read(preferencesFile).find("\"results.keep\": 0"), std::string::npos) << Read(preferencesFile);
    EXPECT_EQ(TextAt(Path(Keep, "Status")),
              "Este resultado não foi guardado. Você pode mudar de ideia quando quiser.");
    EXPECT_FALSE(At("Screens/Ads/Scroll/Viewport/Content/HistoryLink").ActiveSelf());
    // Another assessment that reaches the closing page keeps nothing either.
    Controller().Reset();
    Rate({{"sono", 0.1f, 0.1f},
          {"trânsito", 0.2f, 0.2f},
          {"dívidas", 0.3f, 0.3f},
          {"família", 0.4f, 0.4f},
          {"cafeína", 0.5f, 0.5f}});
    // Passing through page 8 means the closing page is entered from another page, the moment at
    // which a remembered "Yes" would keep the result.
    Open(8);
    Open(ClosingPage);
    EXPECT_FALSE(std::filesystem::exists(historyFile));
}

TEST_F(KeptResults, AYesKeepsEachAssessmentOnceAndIsRemembered) {
    Rate(Mixed);
    Open(ClosingPage);
    Tap(Path(Keep, "Answers/Yes"));
    // The second tap must not add a second entry for the same assessment.
    Tap(Path(Keep, "Answers/Yes"));
    EXPECT_EQ(KeptInFile(), 1u);
    Open(8);
    Open(ClosingPage); // the same assessment once more
    EXPECT_EQ(KeptInFile(), 1u);
    EXPECT_TRUE(At("Screens/Ads/Scroll/Viewport/Content/HistoryLink").ActiveSelf());
    const Engine::SavedResult kept = ResultHistoryFile(historyFile).Load().front();
    ASSERT_EQ(kept.ratings.size(), 5u);
    // The ratings given to Rate hold no category, so EXTERNO was filled in on the way to the file.
    // The order of the ratings is kept: index 1 is the second one rated.
    EXPECT_EQ(kept.ratings[1], (Engine::SavedRating{"trânsito", "EXTERNO", 0.6f, 0.2f}));

    // The next assessment is kept on reaching the closing page, without asking again.
    Controller().Reset();
    Rate({{"sono", 0.1f, 0.1f},
          {"trânsito", 0.2f, 0.2f},
          {"dívidas", 0.3f, 0.3f},
          {"família", 0.4f, 0.4f},
          {"cafeína", 0.5f, 0.5f}});
    Open(ClosingPage);
    EXPECT_EQ(KeptInFile(), 2u);
    // A change of mind forgets this assessment's result only.
    Tap(Path(Keep, "Answers/No"));
    // Comparing with the whole first result shows two things at once: the second is gone and the
    // first is unchanged.
    EXPECT_EQ(ResultHistoryFile(historyFile).Load(), std::vector<Engine::SavedResult>{kept});
}

const Engine::SavedResult Earlier{1794508205, // 2026-11-12T18:30:05Z
                                  {{"sono", "INTERNO", 0.8f, 0.6f},
                                   {"trânsito", "EXTERNO", 0.6f, 0.5f},
                                   {"solidão", "INTERNO", 0.7f, 0.4f},
                                   {"família", "RELACAO_INTERPESSOAL", 0.2f, 0.0f},
                                   {"dívidas", "EXTERNO", 0.9f, 0.1f}}};

class AfterAnEarlierRun : public KeptResults {
protected:
    AfterAnEarlierRun() : KeptResults({Earlier}) {}
};

TEST_F(AfterAnEarlierRun, TheResultPagesCompareWithTheResultKeptBefore) {
    Rate(Mixed);
    Open(5);
    Controller().ShowResultScreen();
    Frames(4 * 60);
    ASSERT_EQ(Controller().CurrentScreen(), 6);
    const std::string card = "Screens/ResultsMais/Scroll/Viewport/Content/Comparison";
    ASSERT_TRUE(At(card).ActiveInHierarchy());
    // Only the start and the end are compared, which leaves the date between them open. The
    // verdict agrees with the means: the weight falls from 0.64 to 0.48 and the influence rises
    // from 0.32 to 0.46.
    EXPECT_TRUE(TextAt(card + "/Whole").starts_with("Desde ")) << TextAt(card + "/Whole");
    EXPECT_TRUE(TextAt(card + "/Whole").ends_with(": pesa menos, você influencia mais"))
        << TextAt(card + "/Whole");
    // A stressor in both results is compared value by value, and equal percentages read as "o
    // mesmo". One rated only now shows its new values, and one found only in the earlier result
    // comes last with its old ones.
    EXPECT_EQ(TextAt(card + "/Lines"),
              "SONO: pesa menos (de 80% para 60%), você influencia mais (de 60% para 90%)\n"
              "TRÂNSITO: pesa o mesmo (de 60% para 60%), você influencia menos (de 50% para 20%)\n"
              "DÍVIDAS: pesa menos (de 90% para 50%), você influencia mais (de 10% para 50%)\n"
              "FAMÍLIA: pesa mais (de 20% para 30%), você influencia o mesmo (de 0% para 0%)\n"
              "CAFEÍNA: escolhido desta vez (pesa 40%, sua influência 70%)\n"
              "SOLIDÃO: não escolhido desta vez (antes pesava 70%, sua influência 40%)");
    EXPECT_TRUE(At("Screens/ResultsMais/Scroll/Viewport/Content/Share").ActiveSelf());
}

TEST_F(AfterAnEarlierRun, TheHistoryPageShowsWhatIsKeptAndDeletesItAllAfterAskingOnce) {
    Rate(Mixed);
    Open(ClosingPage);
    Tap(Path(Keep, "Answers/Yes"));
    Tap("Screens/Ads/Scroll/Viewport/Content/HistoryLink");
    Frames(4 * 60);
    ASSERT_EQ(Controller().CurrentScreen(), HistoryPage);
    EXPECT_EQ(TextAt(Path(History, "Kept/Count")), "2 resultados guardados");
    // Rows count from 0, so two results fill Row0 and Row1 and leave Row2 hidden. The newest is at
    // the top, which puts the earlier run in Row1.
    EXPECT_TRUE(At(Path(History, "Kept/Rows/Row1")).ActiveSelf());
    EXPECT_FALSE(At(Path(History, "Kept/Rows/Row2")).ActiveSelf());
    EXPECT_EQ(TextAt(Path(History, "Kept/Rows/Row1/Detail")),
              "Média: pesa 64%, influência 32%"); // the earlier one
    const auto& points =
        At(Path(History, "Kept/Chart/Plot/WeightLine")).GetComponent<Corvane::UI::UIPolyline>()->Points();
    EXPECT_TRUE(TextAt(Path(History, "Kept/Chart/Span")).starts_with("De 12/11/2026 a "));
    ASSERT_EQ(points.size(), 2u); // oldest on the left, each at its mean weight
    // The points lie in a unit square: x runs from 0 for the oldest to 1 for the newest, and y is
    // the mean weight as a fraction.
    EXPECT_FLOAT_EQ(points[0].x, 0.0f);
    EXPECT_NEAR(points[0].y, 0.64f, 1e-6f);
    EXPECT_FLOAT_EQ(points[1].x, 1.0f);
    EXPECT_NEAR(points[1].y, 0.48f, 1e-6f);

    Tap(Path(History, "Kept/Delete"));
    EXPECT_TRUE(At("Screens/History/Confirm").ActiveSelf());
    EXPECT_TRUE(std::filesystem::exists(historyFile)) << "asking deletes nothing";
    Tap("Screens/History/Confirm/Card/Buttons/Cancel");
    // Cancel leaves both results in place; only the Delete button inside the dialog removes them,
    // and then the file itself goes rather than being left empty.
    EXPECT_EQ(KeptInFile(), 2u);
    Tap(Path(History, "Kept/Delete"));
    Tap("Screens/History/Confirm/Card/Buttons/Delete");
    EXPECT_FALSE(std::filesystem::exists(historyFile));
    EXPECT_FALSE(At(Path(History, "Kept")).ActiveSelf());
    EXPECT_TRUE(At(Path(History, "Empty")).ActiveSelf());
    Tap("Screens/History/Back");
    Frames(4 * 60);
    // Back returns to the page the history was opened from.
    EXPECT_EQ(Controller().CurrentScreen(), ClosingPage);
}

// The shared card's pixels: inside each chart's area, the colour of its chart, more of it the
// higher the ratings it draws.
TEST_F(KeptResults, TheSharedCardShowsBothChartsOfTheResult) {
    auto* card = world.FindObjectOfType<Corvane::Quintara::History::ResultCard>();
    ASSERT_NE(card, nullptr);
    // Rates, writes the card, decodes it and counts coloured pixels: first for the weights' chart,
    // second for the influence's. It uses EXPECT because ASSERT returns without a value and cannot
    // stand in a lambda that returns one.
    const auto chartPixels = [&](std::initializer_list<Rating> ratings) {
        Rate(ratings);
        // Replace lets the second call write over the first call's picture.
        const auto written = card->Write(home / "card.png", Engine::PicturePainter::Placement::Replace);
        EXPECT_TRUE(written);
        const std::string bytes = Read(home / "card.png");
        const auto surface = Engine::SdlPictureCodec::DecodeSurface(
            {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        EXPECT_TRUE(surface);
        // Nothing can be read from a picture that failed to decode; the zero counts then also fail
        // the thresholds at the end.
        if (!surface)
            return std::pair<int, int>{};
        EXPECT_EQ(surface->w, 1080);
        EXPECT_EQ(surface->h, 1350);
        // Inside each pentagon (the card's face starts 40 px in; the charts stand at 27% and 73% of
        // its width, their centres 660 px from the top, 170 px to a corner of factor 1): warm
        // pixels of the weights' accent on the left, cool ones of the influence's primary on the right.
        const auto inside = [](int x, int y, int centreX) {
            return (x - centreX) * (x - centreX) + (y - 660) * (y - 660) < 145 * 145;
        };
        std::pair<int, int> counts{};
        for (int y = 400; y < 900; ++y)
            for (int x = 0; x < 1080; ++x) {
                // Rows are stepped by the pitch, which may be larger than width * 4 because a
                // surface can pad its rows.
                const auto* pixel =
                    static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
                const int r = pixel[0], g = pixel[1], b = pixel[2];
                // The centres follow from a face 1000 px wide: 40 + 270 = 310 and 40 + 730 = 770.
                // The circles end at 455 and begin at 625, so no pixel counts for both charts. The
                // colour margins keep greys and near-greys out.
                if (inside(x, y, 310) && r > b + 25)
                    ++counts.first;
                if (inside(x, y, 770) && b > r + 12 && b > g + 12)
                    ++counts.second;
            }
        return counts;
    };
    const auto high = chartPixels({{"sono", 0.9f, 0.8f},
                                   {"trânsito", 0.8f, 0.9f},
                                   {"dívidas", 0.9f, 0.9f},
                                   {"família", 0.8f, 0.8f},
                                   {"cafeína", 0.9f, 0.9f}});
    const auto low = chartPixels({{"sono", 0.1f, 0.1f},
                                  {"trânsito", 0.1f, 0.1f},
                                  {"dívidas", 0.1f, 0.1f},
                                  {"família", 0.1f, 0.1f},
                                  {"cafeína", 0.1f, 0.1f}});
    // A circle of radius 145 holds about 66,000 pixels, so 15,000 is a little under a quarter of
    // it. The comparison with the low ratings rules out a background that would reach that number
    // by its colour alone.
    EXPECT_GT(high.first, 15000);
    EXPECT_GT(high.second, 15000);
    EXPECT_GT(high.first, 4 * low.first);
    EXPECT_GT(high.second, 4 * low.second);
}

// Where the platform takes the card from its file (a browser's download), the page says what the
// platform answered, and a hand-off that fails is a failure.
TEST_F(KeptResults, TheSharedCardIsHandedToThePlatformWhereItHasAPlaceOfItsOwn) {
    // Plays the platform's part: it notes each file it is handed and gives whatever answer the
    // test has set.
    struct HandOff final : Engine::PictureHandOff {
        std::optional<std::string> answer;
        std::vector<std::filesystem::path> files;
        std::optional<std::string> HandOver(const std::filesystem::path& file) override {
            files.push_back(file);
            return answer;
        }
    };
    // Provided after the scene was built, so this test also relies on the service being looked up
    // when the card is shared.
    auto& handOff = world.Provide<Engine::PictureHandOff>(std::make_unique<HandOff>());
    Rate(Mixed);
    Open(FirstResultPage);
    const std::string share = "Screens/ResultsMais/Scroll/Viewport/Content/Share";
    const struct {
        std::optional<std::string> answer;
        std::string status;
    } cases[] = {{"quintara-2026-11-12.png", "Imagem salva em quintara-2026-11-12.png"},
                 {std::nullopt, "Não foi possível salvar a imagem agora."}};
    for (const auto& handedOver : cases) {
        static_cast<HandOff&>(handOff).answer = handedOver.answer;
        Tap(share + "/Button");
        EXPECT_EQ(TextAt(share + "/Status"), handedOver.status);
    }
    const auto& files = static_cast<HandOff&>(handOff).files;
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(files[0], files[1]) << "a second card never overwrites the first";
    EXPECT_TRUE(std::filesystem::exists(files[0]));
}

} // namespace
