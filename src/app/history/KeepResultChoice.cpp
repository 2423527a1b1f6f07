#include "app/history/KeepResultChoice.h"

#include "app/history/HistoryLink.h"
#include "app/history/ResultArchive.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Image.h"

namespace Corvane::Quintara::History {

void KeepResultChoice::OnEnable() {
    ResultArchive::Current().KeepIfAgreed();
    Refresh();
}

void KeepResultChoice::ChooseKeep() {
    ResultArchive::Current().SetConsent(true);
    Refresh();
}

void KeepResultChoice::ChooseDontKeep() {
    ResultArchive::Current().SetConsent(false);
    Refresh();
}

void KeepResultChoice::Show(Engine::Button* button, bool chosen) const {
    if (!button)
        return;
    const Look& look = chosen ? m_Chosen : m_Unchosen;
    if (auto* image = button->GetGameObject().GetComponent<Engine::Image>())
        image->SetColor(look.fill);
    if (auto* label = button->GetGameObject().GetComponentInChildren<Engine::Text>())
        label->SetColor(look.label);
}

void KeepResultChoice::Refresh() {
    ResultArchive& archive = ResultArchive::Current();
    const ResultArchive::Consent consent = archive.GetConsent();
    Show(m_Yes.Get(), consent == ResultArchive::Consent::Keep);
    Show(m_No.Get(), consent == ResultArchive::Consent::DontKeep);
    if (m_Status)
        m_Status->SetText(archive.IsThisAssessmentKept()               ? m_Words.kept
                          : consent == ResultArchive::Consent::Unasked ? m_Words.unasked
                                                                       : m_Words.notKept);
    if (m_HistoryLink)
        m_HistoryLink->Refresh();
}

} // namespace Corvane::Quintara::History
