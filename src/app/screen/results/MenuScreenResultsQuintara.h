#pragma once

#include "app/screen/results/InfluenceClass.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/tasks/Task.h"

#include <vector>

namespace Corvane::Quintara::Screen::Results {

class MenuScreenResultsQuintaraDraw;

// The pentagon chart of a list page. Each time it becomes active it writes the chosen stressors'
// keywords in capitals on their corner labels, shows the labels of its influence class only, and
// grows the drawing to the five MyInfluence ratings. The growth runs as this component's task, so
// it stops when the chart's object (or its page) becomes inactive.
class MenuScreenResultsQuintara : public Engine::Behaviour {
public:
    using Type = InfluenceClass;
    // The chart's corners: the first this many chosen stressors are drawn.
    static constexpr std::size_t Corners = 5;

    // Authored: one label object per position of the selection, the drawing, and the class
    // whose labels show.
    void SetStressors(std::vector<Engine::Handle<Engine::GameObject>> labels) {
        m_Stressors = std::move(labels);
    }
    const std::vector<Engine::Handle<Engine::GameObject>>& Stressors() const { return m_Stressors; }
    void SetQuintaraDraw(Engine::Handle<MenuScreenResultsQuintaraDraw> draw) { m_QuintaraDraw = draw; }
    void SetType(Type type) { m_Type = type; }
    Type GetType() const { return m_Type; }

    // Builds the five ratings (0 for a corner without a chosen stressor) and runs the drawing.
    Engine::Task SetPentagons();

protected:
    void OnEnable() override;

private:
    void ShowLabels() const;

    std::vector<Engine::Handle<Engine::GameObject>> m_Stressors;
    Engine::Handle<MenuScreenResultsQuintaraDraw> m_QuintaraDraw;
    Type m_Type = Type::MAIOR_INFLUENCIA;
};

} // namespace Corvane::Quintara::Screen::Results
