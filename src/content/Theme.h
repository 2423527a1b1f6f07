#pragma once

#include "platform/core/Color.h"

#include <string>

namespace Corvane::Quintara::Content {

// The app's visual identity as authored: colours, the font family, text sizes and layout
// measures, all in pixels of the 1080 x 1920 reference canvas.
struct Theme {
    struct Palette {
        Engine::Color background;
        Engine::Color surface;
        Engine::Color primary;
        Engine::Color onPrimary;
        Engine::Color secondary;
        Engine::Color onSecondary;
        Engine::Color title;
        Engine::Color text;
        Engine::Color heading;
        Engine::Color accent;
    };
    struct TextSizes {
        int title = 76;
        int lead = 46;
        int heading = 46;
        int body = 42;
        int button = 44;
    };
    struct Layout {
        float margin = 84;
        float headerHeight = 300;
        float footerHeight = 260;
        float buttonHeight = 150;
        float buttonGap = 36;
        float sectionGap = 44;
        float paragraphGap = 18;
        float illustrationSize = 380;
        float buttonCorner = 48;
    };

    std::string font;
    Palette palette;
    TextSizes sizes;
    Layout layout;
};

} // namespace Corvane::Quintara::Content
