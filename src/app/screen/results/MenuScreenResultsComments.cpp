/*
 * Rebuilds both comments from scratch on activation: hide them, then let each selected stressor
 * switch one on.
 */
#include "app/screen/results/MenuScreenResultsComments.h"

#include "app/Player.h"

namespace Corvane::Quintara::Screen::Results {

namespace {

void SetShown(const Engine::Handle<Engine::GameObject>& comment, bool shown) {
    if (comment)
        comment->SetActive(shown);
}

} // namespace

void MenuScreenResultsComments::OnEnable() {
    // The loop only ever shows, so a comment left from an earlier activation must go first.
    // Ratings 0.8/0.3 and 0.2/0.6 together show both.
    SetShown(m_InfluentComment, false);
    SetShown(m_MyInfluenceComment, false);
    for (const Stressors::Stressor* stressor : Player::SelectedStressors()) {
        if (stressor->Influent() > stressor->MyInfluence())
            SetShown(m_InfluentComment, true);
        if (stressor->MyInfluence() > stressor->Influent())
            SetShown(m_MyInfluenceComment, true);
    }
}

} // namespace Corvane::Quintara::Screen::Results
