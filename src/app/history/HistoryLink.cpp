#include "app/history/HistoryLink.h"

#include "app/MenuController.h"
#include "app/history/ResultArchive.h"
#include "app/screen/history/MenuScreenHistory.h"

namespace Corvane::Quintara::History {

void HistoryLink::Open() {
    if (!m_Controller)
        return;
    const auto& screens = m_Controller->Screens();
    if (m_HistoryScreen < 0 || m_HistoryScreen >= static_cast<int>(screens.size()))
        return;
    if (auto* history = dynamic_cast<Screen::MenuScreenHistory*>(screens[m_HistoryScreen].Get()))
        history->SetReturnScreen(m_Controller->CurrentScreen());
    m_Controller->ChangeScreen(m_HistoryScreen, true);
}

void HistoryLink::Refresh() {
    if (m_Control)
        m_Control->SetActive(!ResultArchive::Current().Results().empty());
}

} // namespace Corvane::Quintara::History
