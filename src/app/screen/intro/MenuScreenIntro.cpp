/*
 * Rewinds the content on activation, while Reset empties the selection held by Player, which other
 * pages read, and leaves the scroll position alone.
 */
#include "app/screen/intro/MenuScreenIntro.h"

#include "app/LinkSettings.h"
#include "app/Player.h"
#include "platform/core/Log.h"

namespace Corvane::Quintara::Screen {

void MenuScreenIntro::Reset() {
    Engine::Log::Info("RESET!");
    Player::ClearStressorsSelected();
}

void MenuScreenIntro::OpenBlog() {
    LinkSettings::Current().OpenBlog();
}

void MenuScreenIntro::OnEnable() {
    ShowContentFromStart(m_Content);
}

} // namespace Corvane::Quintara::Screen
