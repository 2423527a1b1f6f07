#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

#include <string>

namespace Corvane::Quintara::History {

class HistoryLink;

// The closing page's question "keep this result on this device?": two buttons, yes and no, the
// chosen one shown filled, and a line that says what became of the result. Each opening keeps the
// assessment's result when the remembered answer is yes; a tap changes the answer.
class KeepResultChoice : public Engine::Behaviour {
public:
    struct Look {
        Engine::Color fill;
        Engine::Color label;
    };
    struct Words {
        std::string unasked; // before any answer
        std::string kept;
        std::string notKept;
    };

    // Authored: the two buttons, how a chosen and an unchosen one look, the status line and its
    // words, and the link to the kept results (shown once something is kept).
    void SetButtons(Engine::Handle<Engine::Button> yes, Engine::Handle<Engine::Button> no) {
        m_Yes = yes;
        m_No = no;
    }
    void SetLooks(Look chosen, Look unchosen) {
        m_Chosen = chosen;
        m_Unchosen = unchosen;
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
    void Show(Engine::Button* button, bool chosen) const;

    Engine::Handle<Engine::Button> m_Yes;
    Engine::Handle<Engine::Button> m_No;
    Look m_Chosen;
    Look m_Unchosen;
    Engine::Handle<Engine::Text> m_Status;
    Words m_Words;
    Engine::Handle<HistoryLink> m_HistoryLink;
};

} // namespace Corvane::Quintara::History
