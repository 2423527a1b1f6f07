#pragma once

#include "app/stressors/Stressor.h"
#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace Engine {
class Text;
class Toggle;
} // namespace Engine

namespace Corvane::Quintara::Screen {

// One entry of the selection list: shows a catalogue entry's full name and adds it to or removes
// it from the selection when its toggle (on this object or below it) changes. The toggle's
// value-changed notification is bound to OnSelectChanged by the content.
class SelectStressor : public Engine::Behaviour {
public:
    // Authored: the label that shows the full name, and its colours while on and while off.
    void SetLabel(Engine::Handle<Engine::Text> label) { m_Label = label; }
    const Engine::Handle<Engine::Text>& Label() const { return m_Label; }
    void SetSelectedColor(const Engine::Color& color) { m_SelectedColor = color; }
    const Engine::Color& SelectedColor() const { return m_SelectedColor; }
    void SetUnselectedColor(const Engine::Color& color) { m_UnselectedColor = color; }
    const Engine::Color& UnselectedColor() const { return m_UnselectedColor; }

    // The entry shown from now on; the label takes its full name and keeps its colour.
    void SetStressor(Stressors::Stressor& stressor);
    Stressors::Stressor* GetStressor() const { return m_Stressor; }

    // Colours the label first, so every handler of the selection's notifications sees the new
    // colour, then selects or unselects the entry. An entry shown before any stressor was set
    // only changes colour.
    void OnSelectChanged(bool isSelected);

    // The toggle on this object or below it, none when the entry has lost it.
    Engine::Toggle* GetToggle() const;

private:
    Engine::Handle<Engine::Text> m_Label;
    Engine::Color m_SelectedColor;
    Engine::Color m_UnselectedColor;
    // Catalogue entries live for the whole run (the content owns them).
    Stressors::Stressor* m_Stressor = nullptr;
};

} // namespace Corvane::Quintara::Screen
