/*
 * Writes one line per selected stressor into the label on activation, with both ratings turned
 * into whole percentages by the same helper. With nothing selected the label gets an empty text.
 */
#include "app/screen/results/MenuScreenResultsSummary.h"

#include "app/Player.h"
#include "app/screen/results/PatternText.h"
#include "platform/core/TextCase.h"

#include <cmath>

namespace Corvane::Quintara::Screen::Results {

std::string MenuScreenResultsSummary::WholePercent(float rating) {
    // In the default rounding mode 0.125 gives 12.5 and then 12, while 0.375 gives 37.5 and then
    // 38.
    const float percent = std::nearbyint(rating * 100.0f);
    // A rating outside its range (NaN included) reads as the nearest end of it.
    if (!(percent >= 0.0f))
        return "0";
    // Capping before the cast keeps even an infinite rating within the range of int.
    return std::to_string(static_cast<int>(std::fmin(percent, 100.0f)));
}

std::string MenuScreenResultsSummary::Lines(const std::string& pattern) {
    std::string lines;
    for (const Stressors::Stressor* stressor : Player::SelectedStressors()) {
        if (!lines.empty())
            lines += '\n';
        lines += PatternText::Fill(pattern, {Engine::TextCase::ToUpper(stressor->Keyword()),
                                             WholePercent(stressor->Influent()),
                                             WholePercent(stressor->MyInfluence())});
    }
    return lines;
}

void MenuScreenResultsSummary::OnEnable() {
    if (m_Label)
        m_Label->SetText(Lines(m_LinePattern));
}

} // namespace Corvane::Quintara::Screen::Results
