#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/ui/widgets/Text.h"
#include "ui/ChoiceButton.h"

#include <string>

namespace Corvane::Quintara::History {

class HistoryLink;

// The closing page's question "keep this result on this device?": two buttons, yes and no, the
// chosen one shown filled (and read as on), and a line that says what became of the result. Each opening
// keeps the assessment's result when the remembered answer is yes; a tap changes the answer.
class KeepResultChoice : public Engine::Behaviour {
public:
    struct Words {
        std::string unasked; // before any answer
        std::string kept;
        std::string notKept;
    };

    // Authored: the two answers, the status line and its words, and the link to the kept results
    // (shown once something is kept).
    void SetAnswers(Engine::Handle<UI::ChoiceButton> yes, Engine::Handle<UI::ChoiceButton> no) {
        m_Yes = yes;
        m_No = no;
    }
    void SetStatus(Engine::Handle<Engine::Text> status, Words words) {
        m_Status = status;
        m_Words = std::move(words);
    }
    void SetHistoryLink(Engine::Handle<HistoryLink> link) { m_HistoryLink = link; }

    void ChooseKeep();
    void ChooseDontKeep();

protected:
    void OnEnable() override;

private:
    void Refresh();

    Engine::Handle<UI::ChoiceButton> m_Yes;
    Engine::Handle<UI::ChoiceButton> m_No;
    Engine::Handle<Engine::Text> m_Status;
    Words m_Words;
    Engine::Handle<HistoryLink> m_HistoryLink;
};

} // namespace Corvane::Quintara::History
