#pragma once

#include "app/history/ComparisonWords.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/widgets/Text.h"

#include <cstdint>
#include <string>

namespace Engine {
struct SavedResult;
}

namespace Corvane::Quintara::Screen::Results {

// What moved since the last kept result, under the chart in words: one line for the whole, then
// one per stressor of either result. The card shows only when a result from before this
// assessment is kept. Recomputed each time it becomes active.
class MenuScreenResultsComparison : public Engine::Behaviour {
public:
    // Authored: the words, the card to show or hide, and its two texts.
    void SetWords(History::ComparisonWords words) { m_Words = std::move(words); }
    void SetCard(Engine::Handle<Engine::GameObject> card) { m_Card = card; }
    void SetWhole(Engine::Handle<Engine::Text> whole) { m_Whole = whole; }
    void SetLines(Engine::Handle<Engine::Text> lines) { m_Lines = lines; }

    // The texts for a comparison of `now` with `before` (kept at before.keptAt).
    static std::string WholeText(const History::ComparisonWords& words, const Engine::SavedResult& before,
                                 const Engine::SavedResult& now);
    static std::string LinesText(const History::ComparisonWords& words, const Engine::SavedResult& before,
                                 const Engine::SavedResult& now);
    // The local day and month of a time: "12/11".
    static std::string DayAndMonth(std::int64_t secondsSinceEpoch);

protected:
    void OnEnable() override;

private:
    History::ComparisonWords m_Words;
    Engine::Handle<Engine::GameObject> m_Card;
    Engine::Handle<Engine::Text> m_Whole;
    Engine::Handle<Engine::Text> m_Lines;
};

} // namespace Corvane::Quintara::Screen::Results
