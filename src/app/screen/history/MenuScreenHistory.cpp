/*
 * Shows the archive's kept results as a chart of means and a paged list, and clears them once the
 * person confirms. The archive holds them oldest first; the chart keeps that order, while the list
 * counts back from the newest. Paging moves m_First by the number of row slots and redraws the
 * rows alone. Activation and deletion set m_First to 0 and go through Refresh, which redraws
 * everything. Results are read from the archive at each redraw and never stored here.
 */
#include "app/screen/history/MenuScreenHistory.h"

#include "app/MenuController.h"
#include "app/history/ResultArchive.h"
#include "app/history/ResultComparison.h"
#include "app/screen/results/PatternText.h"
#include "platform/scene/RectTransform.h"

#include <algorithm>
#include <ctime>

namespace Corvane::Quintara::Screen {

namespace {

using Results::PatternText;

// The member pointer picks which rating is averaged, so weight and influence share one loop. A
// result without ratings gives 0 instead of dividing zero by zero.
float Mean(const Engine::SavedResult& result, float Engine::SavedRating::*rating) {
    if (result.ratings.empty())
        return 0.0f;
    float sum = 0.0f;
    for (const Engine::SavedRating& stressor : result.ratings)
        sum += stressor.*rating;
    return sum / static_cast<float>(result.ratings.size());
}

// Each result's mean rating, oldest on the left and newest on the right.
std::vector<Engine::Vector2> MeanPoints(const std::vector<Engine::SavedResult>& results,
                                        float Engine::SavedRating::*rating) {
    std::vector<Engine::Vector2> points;
    points.reserve(results.size());
    // Three results land at 0, 0.5 and 1 across. A single one makes this 0, so it is placed at 0.5
    // rather than divided by it.
    const float last = static_cast<float>(results.size() - 1);
    for (std::size_t index = 0; index < results.size(); ++index)
        points.push_back({results.size() == 1 ? 0.5f : static_cast<float>(index) / last,
                          std::clamp(Mean(results[index], rating), 0.0f, 1.0f)});
    return points;
}

// The corners as the result charts place them: the first stressor at corner n - 1 (the top).
void ShowWeights(UI::UIPolygon* polygon, const Engine::SavedResult& result) {
    if (!polygon || !polygon->VerticesDistances())
        return;
    std::vector<float>& distances = *polygon->VerticesDistances();
    const std::size_t corners = static_cast<std::size_t>(std::max(polygon->sides(), 0));
    for (std::size_t corner = 0; corner < corners && corner < distances.size(); ++corner) {
        // With five corners, corner 4 takes rating 0 and corner 0 takes rating 4. Corners beyond
        // the ratings a result has get 0.
        const std::size_t index = corners - 1 - corner;
        distances[corner] = index < result.ratings.size() ? result.ratings[index].weight : 0.0f;
    }
    // The distances were changed in place through the pointer, so the polygon has to be marked for
    // redrawing.
    polygon->SetAllDirty();
}

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

// A pattern may leave out "{1}" to show the day alone, as the chart's span does. The buffers hold
// the 10 characters of the day and the 5 of the hour, each with its terminator.
std::string MenuScreenHistory::DateText(const std::string& pattern, std::int64_t secondsSinceEpoch) {
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    ::localtime_r(&time, &local);
    char day[16];
    char hour[8];
    std::strftime(day, sizeof day, "%d/%m/%Y", &local);
    std::strftime(hour, sizeof hour, "%H:%M", &local);
    return PatternText::Fill(pattern, {day, hour});
}

// A confirmation left open on an earlier visit is closed, and the list starts again from the
// newest result.
void MenuScreenHistory::OnEnable() {
    m_First = 0;
    SetActive(m_Widgets.confirm, false);
    ShowContentFromStart(m_Widgets.content);
    Refresh();
}

void MenuScreenHistory::Reset() {
    History::ResultArchive::Current().BeginAssessment();
}

void MenuScreenHistory::Back() {
    if (m_Controller)
        m_Controller->ChangeScreen(m_ReturnScreen, true);
}

void MenuScreenHistory::ShowNewer() {
    m_First = std::max(0, m_First - static_cast<int>(m_Rows.size()));
    ShowRows();
}

// Moves on only if the next page would have at least one result. With 4 rows and 10 results
// m_First goes 0, 4, 8 and stays there, the last page filling two rows.
void MenuScreenHistory::ShowOlder() {
    const int count = static_cast<int>(History::ResultArchive::Current().Results().size());
    if (m_First + static_cast<int>(m_Rows.size()) < count)
        m_First += static_cast<int>(m_Rows.size());
    ShowRows();
}

void MenuScreenHistory::AskDelete() {
    SetActive(m_Widgets.confirm, true);
}

void MenuScreenHistory::CancelDelete() {
    SetActive(m_Widgets.confirm, false);
}

void MenuScreenHistory::ConfirmDelete() {
    History::ResultArchive::Current().Clear();
    SetActive(m_Widgets.confirm, false);
    // Left above 0, m_First would keep the newer control showing over an empty list.
    m_First = 0;
    Refresh();
}

void MenuScreenHistory::Refresh() {
    const std::size_t count = History::ResultArchive::Current().Results().size();
    SetActive(m_Widgets.filled, count > 0);
    SetActive(m_Widgets.empty, count == 0);
    if (m_Widgets.count)
        m_Widgets.count->SetText(count == 1 ? m_Words.countOne
                                            : PatternText::Fill(m_Words.countMany, {std::to_string(count)}));
    ShowChart();
    ShowRows();
}

void MenuScreenHistory::ShowChart() {
    const auto& results = History::ResultArchive::Current().Results();
    // The span below reads the first and last result, which needs at least one.
    if (results.empty())
        return;
    if (m_Widgets.weightLine)
        m_Widgets.weightLine->SetPoints(MeanPoints(results, &Engine::SavedRating::weight));
    if (m_Widgets.influenceLine)
        m_Widgets.influenceLine->SetPoints(MeanPoints(results, &Engine::SavedRating::influence));
    if (m_Widgets.span)
        m_Widgets.span->SetText(PatternText::Fill(
            m_Words.span, {DateText("{0}", results.front().keptAt), DateText("{0}", results.back().keptAt)}));
}

void MenuScreenHistory::ShowRows() {
    const auto& results = History::ResultArchive::Current().Results();
    const int count = static_cast<int>(results.size());
    for (std::size_t slot = 0; slot < m_Rows.size(); ++slot) {
        const Row& row = m_Rows[slot];
        const int shown = m_First + static_cast<int>(slot);
        SetActive(row.object, shown < count);
        if (shown >= count)
            continue;
        // Turns a place counted from the newest into an archive index. With 10 results, m_First 4
        // and slot 1, shown is 5 and the index 4. The check above keeps it from going below 0.
        const Engine::SavedResult& result = results[static_cast<std::size_t>(count - 1 - shown)];
        if (row.date)
            row.date->SetText(DateText(m_Words.date, result.keptAt));
        if (row.detail)
            row.detail->SetText(
                PatternText::Fill(m_Words.detail, {std::to_string(History::ResultComparison::Percent(
                                                       Mean(result, &Engine::SavedRating::weight))),
                                                   std::to_string(History::ResultComparison::Percent(
                                                       Mean(result, &Engine::SavedRating::influence)))}));
        // Both polygons get the same distances, so the outline follows the fill.
        ShowWeights(row.fill.Get(), result);
        ShowWeights(row.outline.Get(), result);
    }
    const int rows = static_cast<int>(m_Rows.size());
    // The row numbers start at 1 and stop at the count: 10 results, 4 rows and m_First 8 give 9,
    // 10 and 10. With nothing kept, all three are 0.
    if (m_Widgets.range)
        m_Widgets.range->SetText(PatternText::Fill(
            m_Words.range, {std::to_string(std::min(m_First + 1, count)),
                            std::to_string(std::min(m_First + rows, count)), std::to_string(count)}));
    SetActive(m_Widgets.newer, m_First > 0);
    SetActive(m_Widgets.older, m_First + rows < count);
}

} // namespace Corvane::Quintara::Screen
