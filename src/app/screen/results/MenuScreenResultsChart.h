#pragma once

#include "app/screen/results/InfluenceClass.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/ui/widgets/Text.h"

#include <string>

namespace Corvane::Quintara::Screen::Results {

// A label listing the keywords, in capitals and in selection order, of the chosen stressors of
// one influence class; recomputed each time it becomes active.
class MenuScreenResultsChart : public Engine::Behaviour {
public:
    using Type = InfluenceClass;

    // Authored: the label text in which "{0}" stands for the list, the label, and the class listed.
    void SetPattern(std::string pattern) { m_Pattern = std::move(pattern); }
    const std::string& Pattern() const { return m_Pattern; }
    void SetLabel(Engine::Handle<Engine::Text> label) { m_Label = label; }
    void SetType(Type type) { m_Type = type; }
    Type GetType() const { return m_Type; }

protected:
    void OnEnable() override;

private:
    std::string KeywordList() const;

    std::string m_Pattern;
    Engine::Handle<Engine::Text> m_Label;
    Type m_Type = Type::MAIOR_INFLUENCIA;
};

} // namespace Corvane::Quintara::Screen::Results
