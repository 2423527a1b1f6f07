#pragma once

#include "platform/device/SavedResult.h"

#include <string>
#include <vector>

namespace Corvane::Quintara::History {

// How a result moved since an earlier one, in whole percentages (as the results show them): per
// stressor of either, by keyword, and for the whole (the mean of each rating over all its
// stressors).
class ResultComparison {
public:
    enum class Move { Up, Down, Same };
    enum class Presence {
        Both,    // chosen both times
        New,     // chosen now only
        Dropped, // chosen before only
    };
    struct Row {
        std::string keyword;
        Presence presence = Presence::Both;
        // Whole percentages; those of a side the stressor was not on are 0.
        int weightBefore = 0;
        int weightNow = 0;
        int influenceBefore = 0;
        int influenceNow = 0;

        Move WeightMove() const { return MoveOf(weightBefore, weightNow); }
        Move InfluenceMove() const { return MoveOf(influenceBefore, influenceNow); }
        friend bool operator==(const Row&, const Row&) = default;
    };

    ResultComparison(const Engine::SavedResult& before, const Engine::SavedResult& now);

    // Now's stressors in their order, then those only chosen before, in theirs.
    const std::vector<Row>& Rows() const { return m_Rows; }
    Move WholeWeight() const { return m_WholeWeight; }
    Move WholeInfluence() const { return m_WholeInfluence; }

    static Move MoveOf(int before, int now) {
        return now > before ? Move::Up : now < before ? Move::Down : Move::Same;
    }
    // A rating as the whole percentage the results show.
    static int Percent(float rating);

private:
    std::vector<Row> m_Rows;
    Move m_WholeWeight = Move::Same;
    Move m_WholeInfluence = Move::Same;
};

} // namespace Corvane::Quintara::History
