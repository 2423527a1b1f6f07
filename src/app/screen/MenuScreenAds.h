#pragma once

#include "app/screen/MenuScreen.h"

namespace Corvane::Quintara::Screen {

// The closing page, with its links (the addresses come from LinkSettings).
class MenuScreenAds : public MenuScreen {
public:
    // Opens the maker's blog.
    void OpenBlog();
    // Opens the companion app's page on the store's web site.
    void OpenCalmera();
};

} // namespace Corvane::Quintara::Screen
