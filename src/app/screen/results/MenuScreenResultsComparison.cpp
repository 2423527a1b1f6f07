/*
 * Puts the difference between the previous kept result and the current selection into words each
 * time the component becomes active. OnEnable decides whether there is anything to compare, then
 * passes the same pair of results to WholeText and LinesText. Each of these builds its own
 * ResultComparison and fills authored patterns through PatternText. The text builders are static
 * and read no component state, so they work for whatever pair of results they are given.
 */
#include "app/screen/results/MenuScreenResultsComparison.h"

#include "app/history/ResultArchive.h"
#include "app/history/ResultComparison.h"
#include "app/screen/results/PatternText.h"
#include "platform/core/TextCase.h"

#include <ctime>

namespace Corvane::Quintara::Screen::Results {

namespace {

using History::ResultComparison;

// Returns a reference to one of its arguments, so the chosen word lives only as long as the
// caller's words.
const std::string& MoveWord(ResultComparison::Move move, const std::string& up, const std::string& down,
                            const std::string& same) {
    return move == ResultComparison::Move::Up ? up : move == ResultComparison::Move::Down ? down : same;
}

std::string Line(const History::ComparisonWords& words, const ResultComparison::Row& row) {
    const std::string keyword = Engine::TextCase::ToUpper(row.keyword);
    const auto percent = [](int value) {
        return std::to_string(value);
    };
    // A new stressor has only current numbers to show and a dropped one only earlier numbers, so
    // each has its own shorter pattern.
    switch (row.presence) {
    case ResultComparison::Presence::New:
        return PatternText::Fill(words.added, {keyword, percent(row.weightNow), percent(row.influenceNow)});
    case ResultComparison::Presence::Dropped:
        return PatternText::Fill(words.dropped,
                                 {keyword, percent(row.weightBefore), percent(row.influenceBefore)});
    case ResultComparison::Presence::Both:
        break;
    }
    // With weightBefore 40 and weightNow 60, "{2}" becomes 40 and "{3}" becomes 60. The number
    // strings are temporaries that last until this full expression ends, long enough for the views
    // Fill receives.
    return PatternText::Fill(
        words.both,
        {keyword, MoveWord(row.WeightMove(), words.weightUp, words.weightDown, words.weightSame),
         percent(row.weightBefore), percent(row.weightNow),
         MoveWord(row.InfluenceMove(), words.influenceUp, words.influenceDown, words.influenceSame),
         percent(row.influenceBefore), percent(row.influenceNow)});
}

} // namespace

std::string MenuScreenResultsComparison::DayAndMonth(std::int64_t secondsSinceEpoch) {
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    ::localtime_r(&time, &local);
    // The format yields five characters plus the terminator, which fits.
    char text[16];
    std::strftime(text, sizeof text, "%d/%m", &local);
    return text;
}

std::string MenuScreenResultsComparison::WholeText(const History::ComparisonWords& words,
                                                   const Engine::SavedResult& before,
                                                   const Engine::SavedResult& now) {
    const ResultComparison comparison(before, now);
    return PatternText::Fill(
        words.whole,
        {DayAndMonth(before.keptAt),
         MoveWord(comparison.WholeWeight(), words.weightUp, words.weightDown, words.weightSame),
         MoveWord(comparison.WholeInfluence(), words.influenceUp, words.influenceDown, words.influenceSame)});
}

std::string MenuScreenResultsComparison::LinesText(const History::ComparisonWords& words,
                                                   const Engine::SavedResult& before,
                                                   const Engine::SavedResult& now) {
    std::string lines;
    const ResultComparison comparison(before, now);
    for (const ResultComparison::Row& row : comparison.Rows()) {
        // The break goes before a line, not after it, so the text never ends in an empty line.
        if (!lines.empty())
            lines += '\n';
        lines += Line(words, row);
    }
    return lines;
}

void MenuScreenResultsComparison::OnEnable() {
    const Engine::SavedResult* before = History::ResultArchive::Current().Previous();
    // The card is switched before the text handles are checked, so it follows the archive even
    // when a text is not set.
    if (m_Card)
        m_Card->SetActive(before != nullptr);
    if (!before || !m_Whole || !m_Lines)
        return;
    const Engine::SavedResult now = History::ResultArchive::FromSelection(0);
    m_Whole->SetText(WholeText(m_Words, *before, now));
    m_Lines->SetText(LinesText(m_Words, *before, now));
}

} // namespace Corvane::Quintara::Screen::Results
