// The page of kept results, opened from the closing page at phone size (390 x 844), each frame
// stepped and drawn as the window draws it, from the moment the page is asked for until its
// opening animation has run: the longest of those frames and their sum, with the most results a
// device keeps (500, of the catalogue's longest keywords) against an empty history, in the same
// run, alternating, RUNS times each (medians). The target: the longest frame with 500 results
// within one frame (16.7 ms) of the empty history's. Then the file that holds 500 such results,
// against its target of 200 KB.
#include "app/MenuController.h"
#include "content/HistoryPage.h"
#include "content/QuintaraSceneBuilder.h"
#include "content/StressorCatalogue.h"
#include "platform/device/PreferenceStore.h"
#include "platform/device/ResultHistoryFile.h"
#include "platform/device/ResultHistoryFormat.h"
#include "platform/device/Screen.h"
#include "platform/scene/World.h"
#include "platform/sdl/SdlHeadlessApp.h"
#include "platform/ui/drawing/UiSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Corvane::Quintara::MenuController;
using Corvane::Quintara::Content::HistoryPage;
using Corvane::Quintara::Content::QuintaraSceneBuilder;
using Corvane::Quintara::Content::StressorCatalogue;

constexpr double FrameBudgetMs = 1000.0 / 60.0;
constexpr int OpeningFrames = 90; // the change of page and its animation, at 60 frames a second

struct Opening {
    double longestMs = 0.0;
    double totalMs = 0.0;
};

// 500 results of five stressors each, the longest keywords with the longest category names, in
// thousandths that take the most digits.
std::vector<Engine::SavedResult> MostKept(const StressorCatalogue& catalogue) {
    std::vector<std::string> keywords;
    for (const auto* entry : catalogue.Entries())
        keywords.push_back(entry->Keyword());
    std::sort(keywords.begin(), keywords.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    keywords.resize(5);
    std::vector<Engine::SavedResult> results;
    for (std::size_t index = 0; index < Engine::ResultHistoryFormat::MaxResults; ++index) {
        Engine::SavedResult result{1794508205 + static_cast<std::int64_t>(index) * 86400, {}};
        for (std::size_t k = 0; k < keywords.size(); ++k)
            result.ratings.push_back({keywords[k], "RELACAO_INTERPESSOAL",
                                      0.123f + 0.111f * static_cast<float>(k),
                                      0.987f - 0.111f * static_cast<float>(k)});
        results.push_back(std::move(result));
    }
    return results;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// One app with the history file as given, standing on the closing page; then the history page is
// opened and its frames timed.
Opening OpenHistory(const std::filesystem::path& folder, const std::string& historyText) {
    std::filesystem::remove_all(folder);
    const std::filesystem::path file = folder / "results.json";
    std::filesystem::create_directories(folder);
    if (!historyText.empty())
        std::ofstream(file) << historyText;
    Engine::World world;
    Engine::SdlHeadlessApp app(world, {390, 844, 60, true});
    Engine::UiSystem& ui = Engine::UiSystem::Install(world);
    app.SetDrawSource([&ui](std::vector<Engine::DrawCommand>& out) { ui.CollectDrawCommands(out); });
    world.Provide<Engine::ResultHistoryStore>(std::make_unique<Engine::ResultHistoryFile>(file));
    world.Provide(std::make_unique<Engine::PreferenceStore>(folder / "preferences.json"));
    QuintaraSceneBuilder::Build(world, std::filesystem::path(QUINTARA_SOURCE_DIR) / "content");
    auto& controller = *world.FindObjectOfType<MenuController>();
    for (int frame = 0; frame < 3; ++frame)
        app.StepFrame();
    controller.ChangeScreen(9, false);
    for (int frame = 0; frame < 3; ++frame)
        app.StepFrame();
    Opening opening;
    controller.ChangeScreen(HistoryPage::ScreenIndex(), true);
    for (int frame = 0; frame < OpeningFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        app.StepFrame();
        const double ms = Milliseconds(Clock::now() - start);
        opening.longestMs = std::max(opening.longestMs, ms);
        opening.totalMs += ms;
    }
    return opening;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quintara-history-bench-" + std::to_string(::getpid()));
    const StressorCatalogue catalogue =
        StressorCatalogue::Load(std::filesystem::path(QUINTARA_SOURCE_DIR) / "content" / "stressors.json");
    const std::string mostKept = Engine::ResultHistoryFormat::Write(MostKept(catalogue));

    std::vector<double> fullLongest, emptyLongest, fullTotal, emptyTotal;
    for (int run = 0; run < runs; ++run) {
        const Opening full = OpenHistory(folder, mostKept);
        const Opening empty = OpenHistory(folder, "");
        fullLongest.push_back(full.longestMs);
        emptyLongest.push_back(empty.longestMs);
        fullTotal.push_back(full.totalMs);
        emptyTotal.push_back(empty.totalMs);
    }
    std::filesystem::remove_all(folder);

    const double longest = Median(fullLongest), baseline = Median(emptyLongest);
    std::printf("opening the history page, %d frames, median of %d runs each:\n", OpeningFrames, runs);
    std::printf("  longest frame: %.2f ms with 500 kept, %.2f ms with none: ratio %.2fx, %+.2f ms (target: "
                "within %.1f ms) %s\n",
                longest, baseline, longest / baseline, longest - baseline, FrameBudgetMs,
                longest - baseline <= FrameBudgetMs ? "met" : "NOT MET");
    std::printf("  all frames: %.1f ms with 500 kept, %.1f ms with none: ratio %.2fx\n", Median(fullTotal),
                Median(emptyTotal), Median(fullTotal) / Median(emptyTotal));
    const double kilobytes = static_cast<double>(mostKept.size()) / 1024.0;
    std::printf("history file of 500 results: %.1f KB against 200 KB: ratio %.2f %s\n", kilobytes,
                kilobytes / 200.0, kilobytes < 200.0 ? "met" : "NOT MET");
    return 0;
}
