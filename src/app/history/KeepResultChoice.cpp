#include "app/history/KeepResultChoice.h"

#include "app/history/HistoryLink.h"
#include "app/history/ResultArchive.h"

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

void KeepResultChoice::Refresh() {
    ResultArchive& archive = ResultArchive::Current();
    const ResultArchive::Consent consent = archive.GetConsent();
    if (UI::ChoiceButton* yes = m_Yes.Get())
        yes->SetChosen(consent == ResultArchive::Consent::Keep);
    if (UI::ChoiceButton* no = m_No.Get())
        no->SetChosen(consent == ResultArchive::Consent::DontKeep);
    if (m_Status)
        m_Status->SetText(archive.IsThisAssessmentKept()               ? m_Words.kept
                          : consent == ResultArchive::Consent::Unasked ? m_Words.unasked
                                                                       : m_Words.notKept);
    if (m_HistoryLink)
        m_HistoryLink->Refresh();
}

} // namespace Corvane::Quintara::History
