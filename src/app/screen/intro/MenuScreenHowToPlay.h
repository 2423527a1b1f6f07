#pragma once

#include "app/screen/MenuScreen.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"

namespace Corvane::Quintara::Screen {

// The how-to page: each time it becomes active it shows its scrolled content from the start.
class MenuScreenHowToPlay : public MenuScreen {
public:
    // Authored: the rectangle holding the page's scrollable content.
    void SetContent(Engine::Handle<Engine::RectTransform> content) { m_Content = content; }
    const Engine::Handle<Engine::RectTransform>& Content() const { return m_Content; }

protected:
    void OnEnable() override;

private:
    Engine::Handle<Engine::RectTransform> m_Content;
};

} // namespace Corvane::Quintara::Screen
