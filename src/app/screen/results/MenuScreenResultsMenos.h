#pragma once

#include "app/screen/results/MenuScreenResults.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Corvane::Quintara::Screen::Results {

// The page of the stressors the person has less influence on (screen MENOS). Its way back to the
// other list page shows only when that page exists in this assessment.
class MenuScreenResultsMenos : public MenuScreenResults {
public:
    // Authored: the page's scrolling content, the object holding its pentagon chart and its back
    // control.
    void SetContent(Engine::Handle<Engine::RectTransform> content) { m_Content = content; }
    const Engine::Handle<Engine::RectTransform>& Content() const { return m_Content; }
    void SetQuintara(Engine::Handle<Engine::GameObject> quintara) { m_Quintara = quintara; }
    const Engine::Handle<Engine::GameObject>& Quintara() const { return m_Quintara; }
    void SetPrevButton(Engine::Handle<Engine::GameObject> prevButton) { m_PrevButton = prevButton; }
    const Engine::Handle<Engine::GameObject>& PrevButton() const { return m_PrevButton; }

    // Switches the chart off until the page next opens.
    void Reset() override;

protected:
    void OnEnable() override;

private:
    Engine::Handle<Engine::RectTransform> m_Content;
    Engine::Handle<Engine::GameObject> m_Quintara;
    Engine::Handle<Engine::GameObject> m_PrevButton;
};

} // namespace Corvane::Quintara::Screen::Results
