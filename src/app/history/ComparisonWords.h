#pragma once

#include <string>

namespace Corvane::Quintara::History {

// The authored words of a comparison with an earlier result. In the lines "{0}" is the keyword in
// capitals; percentages are whole numbers.
struct ComparisonWords {
    // "Desde {0}: {1}, {2}": the earlier result's day and month, then the whole's two moves.
    std::string whole;
    // The moves of the weight ("pesa mais", "pesa menos", "pesa o mesmo") and of the influence.
    std::string weightUp, weightDown, weightSame;
    std::string influenceUp, influenceDown, influenceSame;
    // Chosen both times: "{0}: {1} (de {2}% para {3}%), {4} (de {5}% para {6}%)", {1} and {4} the moves.
    std::string both;
    // Chosen now only, and before only: "{0}: ... {1}% ... {2}%", weight then influence.
    std::string added;
    std::string dropped;
};

} // namespace Corvane::Quintara::History
