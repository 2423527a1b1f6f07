#pragma once

#include "platform/sdl/FramePixels.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Corvane::Quintara::Runner {

// Reads one page as a person would meet it: the scene says where every text, picture and control
// lies, and the drawn frame what colour is under each text. It reports, per page:
// - a text off the screen, cut by a clip that does not scroll, or spilling its own rect;
// - a text covered by anything drawn after it, or lying partly over a picture drawn before it
//   (a text wholly on a picture is on its background);
// - two controls that overlap, or a control lying partly over a picture;
// - a text whose contrast with what is drawn under it is below 4.5:1 (3:1 from 24 px);
// - a text under 12 px on a page at least 320 px wide (a phone's width; a smaller frame is a
//   phone shown whole in a short window, read up close);
// - a control whose hit area is under 48 x 48 (screen pixels, the density-independent pixels of
//   a headless frame).
// What a scroll view has moved out of its viewport is not judged: a person scrolls to it. Markers
// that a person drags onto a picture (pins) may lie over pictures and each other; texts may not
// be covered by them. Texts of controls that are switched off are exempt from the contrast rule,
// as inactive components are.
class LayoutChecker {
public:
    struct Report {
        int texts = 0;
        int targets = 0;
        std::vector<std::string> faults;
    };

    static constexpr float MinimumTarget = 48.0f;
    static constexpr float MinimumTextSize = 12.0f;
    static constexpr float PhoneWidth = 320.0f;

    static Report Check(const Engine::GameObject& page, const Engine::FramePixels& frame);
};

} // namespace Corvane::Quintara::Runner
