#pragma once

#include "app/screen/MenuScreen.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"

namespace Corvane::Quintara::Screen {

// The first page. Each time it becomes active it shows its scrolled content from the start; its
// reset starts a new assessment by emptying the selection.
class MenuScreenIntro : public MenuScreen {
public:
    // Authored: the rectangle holding the page's scrollable content.
    void SetContent(Engine::Handle<Engine::RectTransform> content) { m_Content = content; }
    const Engine::Handle<Engine::RectTransform>& Content() const { return m_Content; }

    // Logs "RESET!" and clears the selection.
    void Reset() override;
    // Opens the maker's blog.
    void OpenBlog();

protected:
    void OnEnable() override;

private:
    Engine::Handle<Engine::RectTransform> m_Content;
};

} // namespace Corvane::Quintara::Screen
