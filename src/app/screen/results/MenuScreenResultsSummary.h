#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/ui/widgets/Text.h"

#include <string>

namespace Corvane::Quintara::Screen::Results {

// The chart in words, for a person who cannot read a chart (and for a screen reader): one line
// per chosen stressor, in selection order, from an authored pattern in which "{0}" is the keyword
// in capitals, "{1}" how much it weighs and "{2}" how much the person can influence it, both as
// whole percentages. Recomputed each time it becomes active.
class MenuScreenResultsSummary : public Engine::Behaviour {
public:
    // Authored: the pattern of one line, and the text that shows the lines.
    void SetLinePattern(std::string pattern) { m_LinePattern = std::move(pattern); }
    void SetLabel(Engine::Handle<Engine::Text> label) { m_Label = label; }

    // A rating of 0 to 1 as a whole percentage, halves to the even neighbour ("80").
    static std::string WholePercent(float rating);
    // The lines of the current selection in `pattern`.
    static std::string Lines(const std::string& pattern);

protected:
    void OnEnable() override;

private:
    std::string m_LinePattern;
    Engine::Handle<Engine::Text> m_Label;
};

} // namespace Corvane::Quintara::Screen::Results
