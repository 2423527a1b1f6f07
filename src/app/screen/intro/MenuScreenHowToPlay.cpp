/*
 * Rewinds the page's content on each activation; without content nothing happens.
 */
#include "app/screen/intro/MenuScreenHowToPlay.h"

namespace Corvane::Quintara::Screen {

void MenuScreenHowToPlay::OnEnable() {
    ShowContentFromStart(m_Content);
}

} // namespace Corvane::Quintara::Screen
