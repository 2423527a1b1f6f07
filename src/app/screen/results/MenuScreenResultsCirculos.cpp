/*
 * Pairs selected stressors with the page's objects by position, labels each object and hands it to
 * the tab of its type. Closing reverses the move through GatherStressors, which again follows the
 * order of m_Stressors, so that order governs both directions.
 */
#include "app/screen/results/MenuScreenResultsCirculos.h"

#include "app/LinkSettings.h"
#include "app/Player.h"
#include "app/screen/results/MenuScreenResultsTab.h"
#include "platform/core/TextCase.h"
#include "platform/ui/widgets/Text.h"

namespace Corvane::Quintara::Screen::Results {

void MenuScreenResultsCirculos::OnEnable() {
    const auto selected = Player::SelectedStressors();
    // Stops at the shorter list: with 5 stressors and 4 objects, the fifth stressor gets no
    // object.
    for (std::size_t i = 0; i < selected.size() && i < m_Stressors.size(); ++i) {
        Engine::GameObject* object = m_Stressors[i].Get();
        if (!object)
            continue;
        if (auto* text = object->GetComponentInChildren<Engine::Text>(true))
            text->SetText(Engine::TextCase::ToUpper(selected[i]->Keyword()));
        if (const MenuScreenResultsTab* tab = TabOf(*selected[i]))
            tab->AddStressor(*object);
    }
}

const MenuScreenResultsTab*
MenuScreenResultsCirculos::TabOf(const Quintara::Stressors::Stressor& stressor) const {
    for (const Engine::Handle<MenuScreenResultsTab>& tab : m_Tabs)
        if (tab && tab->StressType() == stressor.Type())
            return tab.Get();
    return nullptr;
}

void MenuScreenResultsCirculos::GatherStressors() const {
    // Without a container the objects stay in whatever tabs they were moved to.
    if (!m_StressorsParent)
        return;
    // Objects that never left the container line up behind the others too, so that all of them
    // stand in array order.
    for (const Engine::Handle<Engine::GameObject>& object : m_Stressors) {
        if (!object)
            continue;
        object->GetTransform().SetParent(m_StressorsParent.Get());
        // Sending each object to the end in turn leaves them in array order, whatever their order
        // was before.
        object->GetTransform().SetAsLastSibling();
    }
}

Engine::Task MenuScreenResultsCirculos::Close() {
    // Runs before the base Close first suspends, so the objects are already back when the "out"
    // trigger is set.
    GatherStressors();
    co_await MenuScreen::Close();
}

void MenuScreenResultsCirculos::OpenBlog() {
    LinkSettings::Current().OpenBlog();
}

} // namespace Corvane::Quintara::Screen::Results
