/*
 * Writes a tip into the popup and drives its animation through triggers, skipping a text, content
 * or animator that is not there.
 */
#include "app/screen/results/MenuScreenResultsTipPopup.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace Corvane::Quintara::Screen::Results {

void MenuScreenResultsTipPopup::Show(const std::string& title, const std::string& tip) {
    if (m_Title)
        m_Title->SetText(title);
    if (m_Description)
        m_Description->SetText(tip);
    // Undoes the scrolling left over from the previous tip.
    if (m_Content)
        m_Content->SetLocalPosition({0.0f, 0.0f, 0.0f});
    SetTrigger("In");
}

void MenuScreenResultsTipPopup::Hide() {
    SetTrigger("Out");
}

void MenuScreenResultsTipPopup::SetTrigger(const char* trigger) {
    // The animator is looked up on the popup's own object at each call.
    if (auto* animator = GetComponent<Engine::Animator>())
        animator->SetTrigger(trigger);
}

} // namespace Corvane::Quintara::Screen::Results
