/*
 * Compares two saved results stressor by stressor and as a whole, first as rows and moves, then as
 * the text shown on the results card. One pair of results serves both tests and holds every kind
 * of row: kept, new and dropped. Changing a number in it therefore changes the expected rows, the
 * overall moves and the card's lines together.
 */
#include "app/history/ResultComparison.h"

#include "app/history/ComparisonWords.h"
#include "app/screen/results/MenuScreenResultsComparison.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::History::ComparisonWords;
using Corvane::Quintara::History::ResultComparison;
using Corvane::Quintara::Screen::Results::MenuScreenResultsComparison;
using Move = ResultComparison::Move;
using Presence = ResultComparison::Presence;

constexpr std::int64_t November12 = 1794508205; // 2026-11-12T18:30:05Z

const Engine::SavedResult Before{November12,
                                 {{"sono", "INTERNO", 0.7f, 0.4f},
                                  {"cafeína", "MAU_HABITO", 0.8f, 0.6f},
                                  {"filhos", "RELACAO_INTERPESSOAL", 0.6f, 0.5f},
                                  {"violência", "EXTERNO", 0.2f, 0.1f},
                                  {"trânsito", "EXTERNO", 0.9f, 0.1f}}};
// Saved thirty days after the first. The last two numbers of an entry are its weight and its
// influence.
const Engine::SavedResult Now{November12 + 30 * 86400,
                              {{"cafeína", "MAU_HABITO", 0.6f, 0.9f},
                               {"filhos", "RELACAO_INTERPESSOAL", 0.604f, 0.2f},
                               {"alimentação", "MAU_HABITO", 0.5f, 0.5f},
                               {"violência", "EXTERNO", 0.3f, 0.1f},
                               {"ansiedade", "INTERNO", 0.4f, 0.7f}}};

// Moved, the same (in whole percentages: 60.4% shows as 60%), new and dropped, by keyword: now's
// stressors in their order, then those dropped in theirs.
TEST(ResultComparison, EveryStressorOfEitherResultHasItsRow) {
    const ResultComparison comparison(Before, Now);
    // The numbers are weight before and now, then influence before and now, in whole per cent. The
    // side on which a stressor is missing is filled with 0.
    const std::vector<ResultComparison::Row> expected{
        {"cafeína", Presence::Both, 80, 60, 60, 90},   {"filhos", Presence::Both, 60, 60, 50, 20},
        {"alimentação", Presence::New, 0, 50, 0, 50},  {"violência", Presence::Both, 20, 30, 10, 10},
        {"ansiedade", Presence::New, 0, 40, 0, 70},    {"sono", Presence::Dropped, 70, 0, 40, 0},
        {"trânsito", Presence::Dropped, 90, 0, 10, 0},
    };
    EXPECT_EQ(comparison.Rows(), expected);
    // Covers the stressors found in both results; a new or dropped one has no second value to move
    // from.
    const struct {
        std::size_t row;
        Move weight;
        Move influence;
    } moves[] = {{0, Move::Down, Move::Up}, {1, Move::Same, Move::Down}, {3, Move::Up, Move::Same}};
    for (const auto& move : moves) {
        EXPECT_EQ(comparison.Rows()[move.row].WeightMove(), move.weight) << move.row;
        EXPECT_EQ(comparison.Rows()[move.row].InfluenceMove(), move.influence) << move.row;
    }
    // The whole: mean weight 64% to 48%, mean influence 34% to 48%.
    EXPECT_EQ(comparison.WholeWeight(), Move::Down);
    // Each mean runs over its own result's five stressors, new and dropped ones included:
    // influence goes from 1.7 / 5 to 2.4 / 5.
    EXPECT_EQ(comparison.WholeInfluence(), Move::Up);
    EXPECT_EQ(ResultComparison(Now, Now).WholeWeight(), Move::Same);
}

TEST(ResultComparison, TheCardSaysItInTheAuthoredWords) {
    const ComparisonWords words{
        "Desde {0}: {1}, {2}",  "pesa mais",           "pesa menos",     "pesa o mesmo",
        "influi mais",          "influi menos",        "influi o mesmo", "{0}: {1} ({2}→{3}), {4} ({5}→{6})",
        "{0}: novo ({1}, {2})", "{0}: saiu ({1}, {2})"};
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The zone is fixed because the day depends on it: 18:30:05 UTC already falls on the 13th
    // where clocks run five and a half hours ahead. The date is that of the earlier result, day
    // before month.
    EXPECT_EQ(MenuScreenResultsComparison::WholeText(words, Before, Now),
              "Desde 12/11: pesa menos, influi mais");
    // Follows the row order, with keywords in capitals, accented letters included, and no line
    // break after the last line.
    EXPECT_EQ(MenuScreenResultsComparison::LinesText(words, Before, Now),
              "CAFEÍNA: pesa menos (80→60), influi mais (60→90)\n"
              "FILHOS: pesa o mesmo (60→60), influi menos (50→20)\n"
              "ALIMENTAÇÃO: novo (50, 50)\n"
              "VIOLÊNCIA: pesa mais (20→30), influi o mesmo (10→10)\n"
              "ANSIEDADE: novo (40, 70)\n"
              "SONO: saiu (70, 40)\n"
              "TRÂNSITO: saiu (90, 10)");
}

} // namespace
