#include "app/history/ResultComparison.h"

#include "app/screen/results/MenuScreenResultsSummary.h"

#include <algorithm>

namespace Corvane::Quintara::History {

namespace {

const Engine::SavedRating* Find(const Engine::SavedResult& result, const std::string& keyword) {
    const auto found =
        std::find_if(result.ratings.begin(), result.ratings.end(),
                     [&](const Engine::SavedRating& rating) { return rating.keyword == keyword; });
    return found == result.ratings.end() ? nullptr : &*found;
}

// The mean of one rating over a result's stressors, in whole percentages.
int MeanPercent(const Engine::SavedResult& result, float Engine::SavedRating::*rating) {
    if (result.ratings.empty())
        return 0;
    float sum = 0.0f;
    for (const Engine::SavedRating& stressor : result.ratings)
        sum += stressor.*rating;
    return ResultComparison::Percent(sum / static_cast<float>(result.ratings.size()));
}

} // namespace

int ResultComparison::Percent(float rating) {
    return std::stoi(Screen::Results::MenuScreenResultsSummary::WholePercent(rating));
}

ResultComparison::ResultComparison(const Engine::SavedResult& before, const Engine::SavedResult& now) {
    for (const Engine::SavedRating& rating : now.ratings) {
        const Engine::SavedRating* earlier = Find(before, rating.keyword);
        m_Rows.push_back({rating.keyword, earlier ? Presence::Both : Presence::New,
                          earlier ? Percent(earlier->weight) : 0, Percent(rating.weight),
                          earlier ? Percent(earlier->influence) : 0, Percent(rating.influence)});
    }
    for (const Engine::SavedRating& rating : before.ratings)
        if (!Find(now, rating.keyword))
            m_Rows.push_back(
                {rating.keyword, Presence::Dropped, Percent(rating.weight), 0, Percent(rating.influence), 0});
    m_WholeWeight = MoveOf(MeanPercent(before, &Engine::SavedRating::weight),
                           MeanPercent(now, &Engine::SavedRating::weight));
    m_WholeInfluence = MoveOf(MeanPercent(before, &Engine::SavedRating::influence),
                              MeanPercent(now, &Engine::SavedRating::influence));
}

} // namespace Corvane::Quintara::History
