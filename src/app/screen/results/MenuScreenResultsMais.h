#pragma once

#include "app/screen/results/MenuScreenResults.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Corvane::Quintara::Screen::Results {

// The page of the stressors the person has more influence on (screen MAIS).
class MenuScreenResultsMais : public MenuScreenResults {
public:
    // Authored: the page's scrolling content and the object holding its pentagon chart.
    void SetContent(Engine::Handle<Engine::RectTransform> content) { m_Content = content; }
    const Engine::Handle<Engine::RectTransform>& Content() const { return m_Content; }
    void SetQuintara(Engine::Handle<Engine::GameObject> quintara) { m_Quintara = quintara; }
    const Engine::Handle<Engine::GameObject>& Quintara() const { return m_Quintara; }

    // Switches the chart off until the page next opens.
    void Reset() override;

protected:
    void OnEnable() override;

private:
    Engine::Handle<Engine::RectTransform> m_Content;
    Engine::Handle<Engine::GameObject> m_Quintara;
};

} // namespace Corvane::Quintara::Screen::Results
