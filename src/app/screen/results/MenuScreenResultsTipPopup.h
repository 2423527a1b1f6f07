#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/Task.h"
#include "platform/ui/widgets/Text.h"

#include <string>

namespace Corvane::Quintara::Screen::Results {

// The popup that shows one tip. Its own animator brings it in on "In" and takes it away on "Out";
// the code never switches the popup's object on or off. The keyboard's focus goes into it once it
// shows (its controls take focus only then) and back where it was when it goes.
class MenuScreenResultsTipPopup : public Engine::Behaviour {
public:
    // Authored: the texts for the tip's title and its text, and the popup's scrolling content.
    void SetTitle(Engine::Handle<Engine::Text> title) { m_Title = title; }
    const Engine::Handle<Engine::Text>& Title() const { return m_Title; }
    void SetDescription(Engine::Handle<Engine::Text> description) { m_Description = description; }
    const Engine::Handle<Engine::Text>& Description() const { return m_Description; }
    void SetContent(Engine::Handle<Engine::RectTransform> content) { m_Content = content; }
    const Engine::Handle<Engine::RectTransform>& Content() const { return m_Content; }

    // Shows the texts from the top of the content and sets "In".
    void Show(const std::string& title, const std::string& tip);
    // Sets "Out"; the popup's close control calls it.
    void Hide();

private:
    void SetTrigger(const char* trigger);
    Engine::Task TakeFocus();

    Engine::Handle<Engine::Text> m_Title;
    Engine::Handle<Engine::Text> m_Description;
    Engine::Handle<Engine::RectTransform> m_Content;
    Engine::Handle<Engine::GameObject> m_FocusBefore;
};

} // namespace Corvane::Quintara::Screen::Results
