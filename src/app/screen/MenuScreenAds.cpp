/*
 * Sends the page's link handlers on to the current link settings and keeps no state.
 */
#include "app/screen/MenuScreenAds.h"

#include "app/LinkSettings.h"

namespace Corvane::Quintara::Screen {

void MenuScreenAds::OpenBlog() {
    LinkSettings::Current().OpenBlog();
}

void MenuScreenAds::OpenCalmera() {
    LinkSettings::Current().OpenStorePage();
}

} // namespace Corvane::Quintara::Screen
